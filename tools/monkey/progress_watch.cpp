/*
 * Measures how long the game has gone without progress, fed by controller notifications as they
 * arrive and by look(), which must be called regularly to notice a changed scene, dialog or set of
 * buttons.
 */
#include "monkey/progress_watch.h"

#include "engine/clock.h"
#include "game/controller/parameter_keys.h"
#include "game/model/game_context.h"

namespace monkey {

void ProgressWatch::onNotificationWithFunction(unsigned type, const Mahjong::Parameters& parameters,
                                               const Mahjong::Completion& completion) {
    roundsFinished_ += type == Mahjong::NotificationType_ShowResult;
    lastProgress_ = engine::Clock::monotonic();
    GameControllerObserver::onNotificationWithFunction(type, parameters, completion);
}

void ProgressWatch::look() {
    // The exchange stores the new name and yields the old, so a visit counts once, on arrival.
    if (std::exchange(scene_, game_.sceneName()) != game_.sceneName() && !scene_.empty()) ++visits_[scene_];
    std::string screen = "scene '" + scene_ + "', dialog '" + game_.dialogName() + "', buttons";
    for (const engine::MenuItem* button : game_.buttons()) screen += ' ' + button->name();
    // During a round changed buttons are no progress; only notifications are.
    if (screen != screen_ && !isInRound()) lastProgress_ = engine::Clock::monotonic();
    screen_ = std::move(screen);
}

bool ProgressWatch::isInRound() const {
    return game_.sceneName() == Mahjong::sceneName::kGamePlay && Mahjong::gameContext().isPlaying();
}

double ProgressWatch::secondsWithoutProgress() const {
    return engine::Clock::monotonic() - lastProgress_;
}

}  // namespace monkey
