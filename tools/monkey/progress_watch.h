#pragma once

#include <map>
#include <string>

#include "game/controller/observer.h"
#include "support/game/game.h"

namespace monkey {

/// Tells a game that goes on from one that is stuck. During a round only the controller's notifications are progress,
/// since the table's dialogs still open when the round is stuck; elsewhere any change of screen or buttons is.
class ProgressWatch : public Mahjong::GameControllerObserver {
public:
    explicit ProgressWatch(const support::Game& game) : game_(game) {}

    void onNotificationWithFunction(unsigned type, const Mahjong::Parameters& parameters,
                                    const Mahjong::Completion& completion) override;

    /// Compares the screen with the one it saw last.
    void look();

    bool isInRound() const;
    double secondsWithoutProgress() const;
    int roundsFinished() const { return roundsFinished_; }
    /// How often each scene has been entered.
    const std::map<std::string, int>& visits() const { return visits_; }
    /// The scene, the dialog and the buttons on show.
    const std::string& screen() const { return screen_; }

private:
    const support::Game& game_;
    std::string scene_;
    std::map<std::string, int> visits_;
    std::string screen_;
    double lastProgress_ = 0;
    int roundsFinished_ = 0;
};

}  // namespace monkey
