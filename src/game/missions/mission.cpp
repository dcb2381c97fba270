/*
 * Loads a mission from its configuration and follows it through a round. active creates the
 * condition, processNotification passes on the notifications whose event name equals the
 * configured one, and deactive clears the outcome. eventOf does the translation from notification
 * to event name, so a new kind of event has to be added there.
 */
#include "game/missions/mission.h"

#include <string_view>

#include "game/globals.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

std::string_view eventOfMeld(const TileGroupPtr& meld) {
    if (!meld) return {};
    if (meld->type() == TileGroupType::Sequence) return "GAME_GROUP_CHI";
    if (meld->type() == TileGroupType::Triplet) return "GAME_GROUP_PENG";
    return isKong(meld->type()) ? "GAME_GROUP_GANG" : "";
}

/// The mission event that a notification stands for; empty for none.
std::string_view eventOf(unsigned type, const Parameters& parameters) {
    // Handled before the seat check, so another player's ting also passes online;
    // CheckTingCondition looks at the player itself.
    if (type == NotificationType_EventOccur) {
        return key::kEventType.in(parameters) == GameEventType::Ting ? "GAME_TING" : "";
    }
    // A notification without kPlayerSeat reads as seat 0.
    if (isOnlineMode() && key::kPlayerSeat.in(parameters) != localPlayer()->seat) return {};
    if (type == NotificationType_Double) return "GAME_DOUBLE";
    return type == NotificationType_TakeDownGroup ? eventOfMeld(key::kTileGroup.in(parameters)) : "";
}

}  // namespace

bool Mission::initWithConfig(const Quillmere::ConfigTree& tree) {
    name = tree.text("name");
    title = tree.text("title");
    event_ = tree.text("event");
    conditionTree_ = tree.child("condition");
    // Without an action the multiplier is 1, which leaves the fans of a win unchanged.
    rewardMultiplier = tree.get("action.Double", 1);
    return !name.empty() && !title.empty() && !event_.empty() && !conditionTree_.empty();
}

void Mission::active() {
    // A new object each time, because a condition has no way to reset what it has already judged.
    // The outcome fields are not touched here, so deactive must run between two rounds.
    condition = conditionFromConfiguration(conditionTree_);
}

void Mission::deactive() {
    completed = false;
    completedBy = nullptr;
    condition = nullptr;
}

bool Mission::needHandleEvent(unsigned type, const Parameters& parameters) const {
    // An unrelated notification yields an empty name, which never matches, since initWithConfig
    // rejects an empty event.
    return eventOf(type, parameters) == event_;
}

bool Mission::processNotification(unsigned type, const Parameters& parameters) {
    if (!condition || !needHandleEvent(type, parameters)) return false;
    condition->processNotification(type, parameters);
    completed = condition->isMet();
    return completed;
}

std::shared_ptr<Mission> missionFromConfig(const Quillmere::ConfigTree& tree) {
    auto mission = std::make_shared<Mission>();
    return mission->initWithConfig(tree) ? mission : nullptr;
}

}  // namespace Mahjong
