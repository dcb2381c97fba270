#pragma once

#include "frontend/common/sliding_layer.h"
#include "game/model/types.h"
#include "platform/types.h"

namespace Mahjong {

// What the player panel shows besides the platform's login kinds.
inline constexpr auto kOfflinePlayer = static_cast<ELoginType>(-1);
inline constexpr auto kNotLoggedIn = static_cast<ELoginType>(6);

/// A balance cut to whole ten thousands or hundred millions, so that it fits the panel.
Coins roundedForDisplay(Coins coins);

/// The home page's panel that shows who is playing, with the buttons that lead into the game.
class HomePagePlayerLoginLayer final : public Sliding<Quillmere::Layer> {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    void updataPlayerInfo(ELoginType kind);

private:
    engine::Point awayFrom(engine::Point home) const override;
    float slideTime() const override;

    void showPlayerInfo(ELoginType kind);
    void showNobody();
};

}  // namespace Mahjong
