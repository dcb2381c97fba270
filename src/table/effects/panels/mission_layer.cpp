/*
 * Keeps the mission panel in step with the round through three notifications. The panel waits
 * beside its place, is filled and slides in when a mission arrives, celebrates when a player
 * completes it, and slides out when the round finishes. Each handler owes its sender a completion:
 * it is called at once when there is nothing to show, otherwise as the last step of the animation.
 */
#include "table/effects/panels/mission_layer.h"

#include "framework/audio/audio_manager.h"
#include "framework/runtime/format_text.h"
#include "framework/ui/actions.h"
#include "framework/ui/frame_animation.h"
#include "game/missions/condition.h"
#include "game/missions/task_manager.h"
#include "table/effects/common/face_frame.h"
#include "table/effects/common/nodes.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

constexpr float kSlideTime = 0.3f;
constexpr float kMarkFadeTime = 0.5f;
constexpr char kInProgressFrame[] = "gamePlay/mission/rw_putong";
constexpr char kCompletedFrame[] = "gamePlay/mission/rw_success";

// The names are keys under "conditionOrNumbers"; a type that is neither sequence, triplet nor kong
// gives "none".
std::string claimName(TileGroupType type) {
    if (type == TileGroupType::Sequence) return "chi";
    if (type == TileGroupType::Triplet) return "peng";
    return isKong(type) ? "gang" : "none";
}

/// A resumed game replays its mission, which is no news.
void playUnlessResumed(const char* effect) {
    // Without a current game nothing counts as resumed, so the effect plays.
    const GameInfoPtr game = currentGame();
    if (!game || !game->isBreakPlay()) Quillmere::playEffect(effect);
}

}  // namespace

REGISTER_CLASS(MissionLayer);

bool MissionLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!ObservingLayer::initWithConfiguration(configuration)) return false;
    observe(NotificationType_RoundFinish, &MissionLayer::onRoundFinishedFunc);
    observe(NotificationType_NewMissionReceived, &MissionLayer::onMissionReceivedFunc);
    observe(NotificationType_MissionCompleted, &MissionLayer::onMissionCompletedFunc);
    return true;
}

void MissionLayer::onEnter() {
    ObservingLayer::onEnter();
    shownPosition_ = position();
    // With the configured place at x = 500 and a width of 300, the panel waits at x = 800. Without
    // a width both points are equal and the slide moves nothing.
    hiddenPosition_ = shownPosition_ + engine::Point{constants().get("width", 0), 0};
    setPosition(hiddenPosition_);
}

void MissionLayer::onMissionReceivedFunc(const Parameters&, const Completion& completion) {
    const auto mission = sharedTaskManager()->activeMission();
    if (!gameContext().isPlaying() || !mission || !mission->condition) return completion();

    // The pictures are set before the slide starts, so the panel never comes in with those of the
    // last mission.
    showMission(*mission);
    slideTo(shownPosition_, completion);
    playUnlessResumed("mission_create");
}

void MissionLayer::showMission(const Mission& mission) {
    const Parameters& facts = mission.condition->informations();
    const Quillmere::ConfigTree& objects = constants().child("objectSprites");
    // The facts present decide the kind of task, and their order matters: a group type wins over a
    // count, and a condition with neither is shown as ting. A count of 3, for example, takes the
    // text at "conditionOrNumbers.3".
    if (facts.contains(key::kInfoTileGroupType.text())) {
        showTask(claimName(key::kInfoTileGroupType.in(facts)), "tile",
                 faceFrame(objects.child("tile"), key::kInfoTile.in(facts)));
    } else if (facts.contains(key::kInfoCount.text())) {
        showTask(std::to_string(key::kInfoCount.in(facts)), "double", objects.text("double"));
    } else {
        showTask("ting", "ting", objects.text("ting"));
    }
    // A reward of 4 looks up "count.4"; an empty text there hides the sprite.
    showPicture("action_count", constants().text(Quillmere::formatText("count.%1%", mission.rewardMultiplier)));
    showPicture("background", kInProgressFrame);
}

void MissionLayer::showTask(const std::string& condition, const std::string& kind, const std::string& objectFrame) {
    showPicture("condition", constants().text("conditionOrNumbers." + condition));
    showPicture("object", objectFrame);
    if (auto* object = objectByName("object")) object->setPosition(constants().point("objectPositions." + kind));
}

void MissionLayer::showPicture(const std::string& spriteName, const std::string& frame) {
    setObjectVisible(spriteName, !frame.empty());
    if (!frame.empty()) setSpriteFrame(spriteName, frame);
}

void MissionLayer::onMissionCompletedFunc(const Parameters& parameters, const Completion& completion) {
    const PlayerPtr player = playerConcerned(parameters);
    auto* celebration = objectByName<Quillmere::IFrameAnimation>("successAnimation");
    auto* stage = objectByName("successfulAnimationSprite");
    if (!gameContext().isPlaying() || !player || !celebration || !stage) return completion();

    // The animation is not to put the old frame back; the stage stays visible until the end of the
    // round hides it.
    celebration->setRestoreOriginalFrame(false);
    stage->setVisible(true);
    // The completion waits for the celebration alone. The background, the mark and the sound start
    // alongside it and hold nobody up.
    restart(*stage, engine::sequence(celebration->animateAction(), Quillmere::callNextFrame(completion)));
    showPicture("background", kCompletedFrame);
    if (auto* mark = objectByName(player->isLocalPlayer ? "down" : "up")) {
        // Made transparent before it becomes visible, or the mark would flash up in full before
        // fading in.
        mark->setOpacity(0);
        mark->setVisible(true);
        restart(*mark, engine::fadeIn(kMarkFadeTime));
    }
    playUnlessResumed("mission_complete");
}

void MissionLayer::onRoundFinishedFunc(const Parameters&, const Completion& completion) {
    slideTo(hiddenPosition_, completion);
    // These go at once rather than after the slide. Otherwise the next mission would come in
    // already marked as done.
    for (const char* mark : {"successfulAnimationSprite", "down", "up"}) setObjectVisible(mark, false);
}

void MissionLayer::slideTo(engine::Point position, const Completion& completion) {
    restart(*this, engine::sequence(engine::moveTo(kSlideTime, position), Quillmere::callNextFrame(completion)));
}

}  // namespace Mahjong
