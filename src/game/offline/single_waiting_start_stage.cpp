/*
 * On entry a seat without coins is provided for before the stage's completion is passed on. A
 * StartGame request then brings in the opponent and makes it ready, drawing a banker if no round
 * has been played. If the request carries kStartReady, the chain goes on to ask for the player's
 * readiness, which casts the dice and leads to the next step.
 */
#include "framework/bridge/progress.h"
#include "framework/runtime/async_call.h"
#include "game/chance.h"
#include "game/controller/controller.h"
#include "game/model/game_context.h"
#include "game/offline/single_table_stage.h"
#include "game/stages/common/table_steps.h"
#include "kit/text/string_buffer.h"

namespace Mahjong {
namespace {

constexpr double kTopUpNoticeSeconds = 3.0;

/// Each shows 0 to 5.
Dices castDice() {
    constexpr int kDieFaces = 6;
    seedFromClock();
    // lrand48 gives no negative numbers, so the remainder stays within 0 to 5; a draw of 15 gives
    // 3.
    const auto first = static_cast<int>(lrand48() % kDieFaces);
    return {first, static_cast<int>(lrand48() % kDieFaces)};
}

void giveRoomStake(PlayerInfo& player) {
    player.setCoins(currentGame()->channel()->aiScore);
    player.gameCoins = player.coins;
}

}  // namespace

/// Before each offline round: sees to it that both seats have coins, seats the opponent and casts the dice.
class SingleWaitingStartStageController final : public SingleTableStageController {
public:
    void afterEnterStage(Completion completion) override {
        // With no opponent seated neither check applies, and the entry completes at once.
        const PlayerPtr opponent = seatedPlayer(kOfflineOpponentSeat);
        if (opponent && opponent->coins <= 0) return onAINoCoin(std::move(completion));
        if (opponent && localPlayer()->coins <= 0) return onPlayerNoCoint(std::move(completion));
        Quillmere::callFunctionAsync(std::move(completion));
    }

    bool processRequest(const RequestPtr& request) override {
        switch (request->requestID()) {
        case RequestType_StartGame: gameReadyStart(whenSeated(*request)); break;
        case RequestType_GetReady:
            WaitingSteps::onPlayGetReady(localPlayer()->seat, whileCurrent([this] { afterPlayerGetReady(); }));
            break;
        case RequestType_LeaveGame: leaveTable(); break;
        case RequestType_SingleToLink: goOnline(Table::Release); break;
        default: MahjongStageController::processRequest(request); break;
        }
        // The base stage's answer is dropped, so every request counts as handled here.
        return true;
    }

private:
    static void onAINoCoin(Completion completion) {
        WaitingSteps::onPlayLeft(kOfflineOpponentSeat,
                                 [completion = std::move(completion)] { afterAINoCoin(completion); });
    }

    static void afterAINoCoin(const Completion& completion) {
        // The opponent is looked up after the table is opened again, so the stake goes to whoever
        // sits there now. If opening fails no stake is given, but the completion still runs and
        // the entry is not left hanging.
        if (openOfflineTable(currentGame()->channel()->id)) giveRoomStake(*opponentPlayer());
        Quillmere::callFunctionAsync(completion);
    }

    static void onPlayerNoCoint(Completion completion) {
        LocalPlayerInfo& player = *localPlayer();
        giveRoomStake(player);
        // Saved before the notice and the notification, so the new coins are in the profile by the
        // time they are announced.
        player.saveInformationToLocal();
        // The text quotes the coins after the stake was given, which is why giveRoomStake comes
        // first.
        Quillmere::progressDismissWithSuccessAfterDelay(xyr::localized("selfNoCoin", player.coins),
                                                        kTopUpNoticeSeconds);
        postNotification(NotificationType_PlayerInfoChanged, {key::kPlayerSeat(kOfflinePlayerSeat)},
                         std::move(completion));
    }

    Completion whenSeated(const IRequest& start) {
        // Without the flag the completion is empty: the opponent gets ready, but nothing asks the
        // player to.
        if (!key::kStartReady.in(start.parameters())) return {};
        return whileCurrent([] { postGameRequest(RequestType_GetReady); });
    }

    static void gameReadyStart(const Completion& completion) {
        const GameInfoPtr game = currentGame();
        if (!game) return;
        const auto afterAIJoinIn = [completion] { WaitingSteps::onPlayGetReady(kOfflineOpponentSeat, completion); };
        // After the first round the opponent is already seated and the banker is known, so only
        // its readiness is repeated.
        if (game->playCount() > 0) return afterAIJoinIn();

        const auto [first, second] = castDice();
        // The banker's seat is drawn after castDice, so it follows on from the two numbers of that
        // cast. These dice go with the choice of banker; afterPlayerGetReady casts new ones for
        // the round.
        WaitingSteps::setBanker(static_cast<int>(lrand48() % kSeatCount), first, second);
        WaitingSteps::onPlayJoinIn(kOfflineOpponentSeat, afterAIJoinIn);
        // The player's own arrival has an empty completion, so the chain to readiness hangs on the
        // opponent's arrival alone.
        if (!localPlayer()->loginRestored) WaitingSteps::onPlayJoinIn(kOfflinePlayerSeat, {});
    }

    void afterPlayerGetReady() {
        // There is no round before both seats are taken and the banker is drawn.
        const GameInfoPtr game = currentGame();
        if (!game || !seatedPlayer(game->bankerSeat())) return;
        const auto [first, second] = castDice();
        WaitingSteps::setDice(first, second);
        switchToNextStage(kNextStep);
    }
};

REGISTER_CLASS(SingleWaitingStartStageController);

}  // namespace Mahjong
