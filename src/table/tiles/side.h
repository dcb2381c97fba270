#pragma once

#include <array>
#include <string>

#include "game/model/player_info.h"

namespace Mahjong {

/// Whatever the seats, the local player sits at the bottom of the screen.
enum class Side { Bottom, Top };

inline constexpr std::array kSides{Side::Bottom, Side::Top};

constexpr Side sideOf(bool isLocalPlayer) {
    return isLocalPlayer ? Side::Bottom : Side::Top;
}

inline Side sideOf(const PlayerInfo& player) {
    return sideOf(player.isLocalPlayer);
}

constexpr Side opposite(Side side) {
    return side == Side::Bottom ? Side::Top : Side::Bottom;
}

/// The side's place in a configured list.
constexpr std::size_t indexOf(Side side) {
    return static_cast<std::size_t>(side);
}

/// The word for a side in configuration keys and object names.
inline std::string nameOf(Side side) {
    return side == Side::Bottom ? "bottom" : "top";
}

/// One `T` for each side of the table.
template <class T>
struct BySide {
    constexpr T& operator[](Side side) { return values[indexOf(side)]; }
    constexpr const T& operator[](Side side) const { return values[indexOf(side)]; }
    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

    std::array<T, kSides.size()> values{};
};

}  // namespace Mahjong
