/*
 * Each way off the table ends in switchToNextStage with a callback that posts the matching
 * notification, so the announcement belongs to the switch and does not run ahead of it.
 */
#include "game/offline/single_table_stage.h"

#include "game/model/game_context.h"
#include "game/stages/common/table_steps.h"

namespace Mahjong {

void SingleTableStageController::leaveTo(NextStage stage, ReturnTarget target) {
    switchToNextStage(stage, [target] {
        postNotification(NotificationType_ReadyBackToLobby, {key::kReturnTarget(target)}, {}, OnStageSwitch::Keep);
    });
}

void SingleTableStageController::leaveTable() {
    gameContext().releaseCurrentGameInfo();
    leaveTo(kSingleLobby, ReturnTarget::SingleLobby);
}

void SingleTableStageController::goOnline(Table table) {
    // The opponent leaves while the game info is still held; a release comes only afterwards.
    WaitingSteps::onPlayLeft(kOfflineOpponentSeat, {});
    if (table == Table::Release) gameContext().releaseCurrentGameInfo();
    switchToNextStage(kOnlineTable,
                      [] { postNotification(NotificationType_SingleToLink, {}, {}, OnStageSwitch::Keep); });
}

}  // namespace Mahjong
