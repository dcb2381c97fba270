/*
 * On entry the winner's and loser's coins, experience and counts are written into the seated
 * profiles, and only then is the result shown. The continuation of that display looks the result
 * up again, hands the bank to the winner, refreshes both seats and announces a gained level. The
 * requests then lead to the next round, back to a lobby or on to an online table.
 */
#include "game/account.h"
#include "game/controller/controller.h"
#include "game/model/game_context.h"
#include "game/offline/single_table_stage.h"
#include "game/stages/common/table_steps.h"

namespace Mahjong {
namespace {

/// Null after a drawn round.
GameResultPtr decidedResult() {
    // Without a game, a last result or a winner this is null, so callers need a single check
    // before they use the winner.
    const GameInfoPtr game = currentGame();
    const GameResultPtr result = game ? game->lastGameResult() : nullptr;
    return result && result->winner ? result : nullptr;
}

void bookSeat(LocalPlayerInfo& player, const GameResultInfo& result, const ChannelInfo& channel) {
    const bool won = player.isSamePlayer(result.winner);
    // The result holds totals after the round, so they replace the coins and are not added to
    // them.
    player.setCoins(won ? result.winnerTotalScore : result.loserTotalScore);
    player.gameCoins = player.coins;
    // With 100 experience, a winner's score of 16 and a playerExp of 2, the winner ends at 100 +
    // 16 * 2 = 132. The cast back to an integer drops any fraction. The loser's gain is the flat
    // playerLostExp, whatever the score.
    const float winnersExp =
        static_cast<float>(player.exp) + static_cast<float>(result.winnerScore) * channel.playerExp;
    player.setExp(won ? static_cast<std::int64_t>(winnersExp) : player.exp + channel.playerLostExp);
    ++(won ? player.winCount : player.loseCount);
    player.saveInformationToLocal();
}

void book(const GameResultInfo& result) {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // An empty seat, or one whose player is not a LocalPlayerInfo, gives null here and is
        // passed over.
        const auto player = std::dynamic_pointer_cast<LocalPlayerInfo>(seatedPlayer(seat));
        if (player) bookSeat(*player, result, *currentGame()->channel());
    }
    // Reported once a round, from the local player's side, and not once for each seat.
    sharedAccount().reportUsage(result.winner->isLocalPlayer ? UsageEvent::OfflineRoundWon
                                                             : UsageEvent::OfflineRoundLost);
}

}  // namespace

/// After each offline round: books it into both profiles before anything is shown, then shows the result.
class SingleGameResultStageController final : public SingleTableStageController {
public:
    void willEnterStage(IGameDirector* director) override {
        MahjongStageController::willEnterStage(director);
        // Must be read before the booking: afterShowResult compares the level with this value to
        // decide whether it rose.
        levelBeforeResult_ = localPlayer()->level;
        if (const GameResultPtr result = decidedResult()) book(*result);
        ResultSteps::showResult(whileCurrent([this] { afterShowResult(); }));
    }

    bool processRequest(const RequestPtr& request) override {
        switch (request->requestID()) {
        case RequestType_StartGame:
            // The request is posted from the switch's callback. Posted directly, it could come
            // back to this stage, which answers StartGame with another switch.
            switchToNextStage(kNextStep, [] { postGameRequest(RequestType_StartGame, {key::kStartReady(true)}); });
            return true;
        case RequestType_LeaveGame: leave(key::kLeaveGameType.in(request->parameters())); return true;
        case RequestType_SingleToLink: goOnline(Table::Keep); return true;
        // A purchase can end while the result shows, and its result must reach the player.
        default: return MahjongStageController::processRequest(request);
        }
    }

private:
    void afterShowResult() const {
        const GameResultPtr result = decidedResult();
        if (!result) return;
        // The winner deals the next round. A round without a winner returns above and leaves the
        // banker as it was.
        currentGame()->setBankerSeat(result->winner->seat);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            postNotification(NotificationType_PlayerInfoChanged, {key::kPlayerSeat(seat)}, {}, OnStageSwitch::Keep);
        }
        if (localPlayer()->level > levelBeforeResult_) {
            postNotification(NotificationType_LevelChange,
                             {key::kPlayerSeat(kOfflinePlayerSeat), key::kPreviousLevel(levelBeforeResult_)}, {},
                             OnStageSwitch::Keep);
        }
        ResultSteps::showContinueView({});
    }

    void leave(LeaveGameType type) {
        // Only GoOnline leads to the home page; other leave types end in the single-player lobby.
        if (type == LeaveGameType::GoOnline) return leaveTo(kHomePage, ReturnTarget::HomePage);
        leaveTo(kSingleLobby, ReturnTarget::SingleLobby);
    }

    int levelBeforeResult_ = 0;
};

REGISTER_CLASS(SingleGameResultStageController);

}  // namespace Mahjong
