#pragma once

#include <optional>

#include "minigame/scene/zarlo_scene.h"
#include "support/online_player/online_player.h"

namespace support {

/// Plays the coin mini-game by touches. Each step answers whether it got there.
class MachinePlayer : public OnlinePlayer {
public:
    static constexpr char kScene[] = "zarloCoinsGame";
    /// In the ladder's lowest bracket, whose least stake and step are `kStake`.
    static constexpr Mahjong::Coins kCoins = 3'000'000;
    static constexpr Mahjong::Coins kStake = 20'000;
    static constexpr char kStoneLion[] = "zarloGrayButton";
    static constexpr char kFestiveLion[] = "zarloColorfulButton";

    /// The game has not been launched yet.
    explicit MachinePlayer(Game& game, Mahjong::Coins coins = kCoins);

    /// Launches the game and presses the home page's way in.
    [[nodiscard]] bool knock();
    /// Waits until the game is open and nothing covers it.
    [[nodiscard]] bool waitUntilOpen();
    [[nodiscard]] bool enter() { return knock() && waitUntilOpen(); }

    /// Presses Go for a spin with this award, and waits for the reels to turn.
    [[nodiscard]] bool startSpin(std::optional<int> awardIndex);
    /// Spins, and waits for the double-up.
    [[nodiscard]] bool winSpin(int awardIndex = MiniGameServer::kLeastLine);
    /// Picks a lion with this outcome, and waits for the banner.
    [[nodiscard]] bool pick(bool wins, const char* lion = kFestiveLion);
    [[nodiscard]] bool waitForPanel(Mahjong::ZarloPanel panel);
    [[nodiscard]] bool waitForRest();

    /// Only while the mini-game's scene is current.
    Mahjong::ZarloCoinsGameScene& scene() const;
    Mahjong::ZarloCoinsGameMainUILayer& controls() const { return *scene().getMainUILayer(); }

private:
    bool waitInScene(const std::function<bool()>& condition);

    Game& game_;
};

}  // namespace support
