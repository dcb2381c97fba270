#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "game/model/player_info.h"

namespace Mahjong {

/// The local player always sits at the bottom of the screen.
enum class Side { Bottom, Top };

inline constexpr std::array kSides{Side::Bottom, Side::Top};

constexpr Side sideOf(bool isLocalPlayer) {
    return isLocalPlayer ? Side::Bottom : Side::Top;
}

inline Side sideOf(const PlayerInfo& player) {
    return sideOf(player.isLocalPlayer);
}

/// The word for a side in configuration keys and object names.
inline std::string nameOf(Side side) {
    return side == Side::Bottom ? "bottom" : "top";
}

/// One `T` for each side of the table.
template <class T>
class BySide {
public:
    T& operator[](Side side) { return values_[static_cast<std::size_t>(side)]; }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }

private:
    std::array<T, kSides.size()> values_{};
};

}  // namespace Mahjong
