#pragma once

#include <functional>

#include "game/controller/game_controller.h"
#include "game/model/game_context.h"
#include "support/harness/harness.h"
#include "support/recording_shell/recording_shell.h"

namespace Mahjong {
class SingleGameStageController;
}

namespace support {

/// The real controller and offline stages without any screen. It starts in the single-player lobby,
/// and asks of the stages what the screens would.
class OfflineGame : public Harness {
public:
    static constexpr int kStartingCoins = 100'000;
    using Listener = std::function<void(unsigned notification, const Mahjong::Parameters&)>;

    explicit OfflineGame(const std::string& dataFolder = {});
    ~OfflineGame() override;

    /// Stores a new player's profile unless there is one; the constructor has done so.
    static void ensureProfile();

    /// Hears every notification, before it is completed in the next frame.
    void listen(Listener listener) { listener_ = std::move(listener); }

    /// Restores the profile and loads the rooms. False, here and below, when the game does not get there.
    [[nodiscard]] bool openLobby();
    [[nodiscard]] bool enterRoom(int room);
    /// Starts a round from the waiting or the result stage; the tiles are dealt but nothing is drawn yet.
    [[nodiscard]] bool startRound();

    /// The offer that the local player has been shown and has not answered, or null.
    const Mahjong::OfferPtr& offer() const { return offer_; }
    /// Runs until there is such an offer or the result stage is reached.
    [[nodiscard]] bool awaitTurn();
    static void answer(Mahjong::ServerRequestType type, Mahjong::Parameters choice = {});

    const std::string& stage() const { return Mahjong::getstGameController()->currentStageName(); }
    bool isAtResult() const { return stage() == "singleResult"; }
    /// Null outside a round.
    const Mahjong::SingleGameStageController* round() const;

    RecordingShell shell;

private:
    class Observer;
    void hear(unsigned notification, const Mahjong::Parameters& parameters);

    Listener listener_;
    Mahjong::OfferPtr offer_;
    bool roomsLoaded_ = false;
};

}  // namespace support
