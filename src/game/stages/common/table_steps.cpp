/*
 * Handles the table before and after a round. Dice and banker are only written to the model, where
 * the opening of a round reads them, so they must be set before it begins. Joining, leaving and
 * getting ready also post a notification that carries the completion, and the result steps do
 * nothing but post.
 */
#include "game/stages/common/table_steps.h"

#include <algorithm>

#include "framework/runtime/async_call.h"
#include "game/controller/director.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

/// Unlike seatedPlayer, this finds the local player who waits for a seat.
PlayerPtr playerAt(int seat) {
    const auto game = currentGame();
    return game ? game->playerAtSeat(seat) : nullptr;
}

void announceSeat(NotificationType type, int seat, Completion completion) {
    const PlayerPtr player = playerAt(seat);
    if (!player) return Quillmere::callFunctionAsync(std::move(completion));
    if (const auto local = std::dynamic_pointer_cast<LocalPlayerInfo>(player)) {
        // Only the local player has this flag: joining sets it and leaving clears it.
        local->loginRestored = type == NotificationType_PlayerJoinIn;
    }
    postNotification(type, {key::kPlayerSeat(seat)}, std::move(completion));
}

}  // namespace

void WaitingSteps::setDice(int first, int second) {
    const auto game = currentGame();
    if (!game) return;
    game->startNewRound();
    game->setDices({first, second});
}

void WaitingSteps::setBanker(int seat, int first, int second) {
    const PlayerPtr banker = seatedPlayer(seat);
    if (!banker) return;
    // The first die ends up as the local player's. For throws of 2 and 5 the dice become (5, 2)
    // when the local player is banker and (2, 5) when the opponent is.
    const auto [low, high] = std::minmax(first, second);
    currentGame()->setBankerSeat(seat);
    currentGame()->setBankerDices(banker->isSamePlayer(localPlayer()) ? Dices(high, low) : Dices(low, high));
}

void WaitingSteps::onPlayJoinIn(int seat, Completion completion) {
    announceSeat(NotificationType_PlayerJoinIn, seat, std::move(completion));
}

void WaitingSteps::onPlayLeft(int seat, Completion completion) {
    announceSeat(NotificationType_PlayerLeft, seat, std::move(completion));
}

void WaitingSteps::onPlayGetReady(int seat, Completion completion) {
    const PlayerPtr player = playerAt(seat);
    if (!player) return Quillmere::callFunctionAsync(std::move(completion));
    player->isReady = true;
    // Trust mode does not carry over: getting ready ends it for that player.
    player->gameData->inTrustMode = false;
    postNotification(NotificationType_PlayerGetReady, {key::kIsLocalPlayer(player->isLocalPlayer)},
                     std::move(completion), OnStageSwitch::Keep);
}

void ResultSteps::showResult(Completion completion) {
    postNotification(NotificationType_ShowResult, {}, std::move(completion));
}

void ResultSteps::showContinueView(Completion completion) {
    postNotification(NotificationType_NeedConfirmContinue, {}, std::move(completion));
}

}  // namespace Mahjong
