// The opening of an offline round, and its ends.

#include "game/offline/single_game_stage.h"

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "framework/config/config_tree.h"
#include "game/missions/task_manager.h"
#include "game/model/game_context.h"
#include "game/offline/tile_kinds.h"
#include "game/stages/common/playing_steps.h"
#include "kit/common/log.h"

namespace Mahjong {

using Stage = SingleGameStageController;

REGISTER_CLASS(SingleGameStageController);

// The order matters: the deal needs the arranged wall and the banker, and the opponent counts the
// hand it was dealt. The rest runs through completions: the round opening, then the mission, then
// the banker's first draw.
void Stage::willEnterStage(IGameDirector* director) {
    MahjongStageController::willEnterStage(director);
    shuffle();
    deal();
    majongAIInit();
    PlayingSteps::onRoundBegin(then(&Stage::afterDispatchTiles));
}

bool Stage::processRequest(const RequestPtr& request) {
    switch (request->requestID()) {
    case RequestType_AnswerRequest: processAnswer(request->parameters()); return true;
    case RequestType_Double: processDouble(); return true;
    case RequestType_CheckMission: creditMission(); return true;
    case RequestType_LeaveGame: leaveTable(); return true;
    case RequestType_SingleToLink: abandonForOnlinePlay(); return true;
    // A purchase can end during a round, and its result must reach the player.
    default: return MahjongStageController::processRequest(request);
    }
}

void Stage::shuffle() {
    wall_.shuffle();
    const Quillmere::ConfigTree& fixed = nextTestDeal();
    if (const std::string description = fixed.text("description"); !description.empty()) {
        xyr::core::FLog(xyr::core::LogType::Progress, "fixed deal: %s", description.c_str());
    }
    // Comes after the shuffle, so that the tiles of a fixed deal replace the random order.
    wall_.arrange(fixed.child("handTiles"));
    // Without a banker in the configuration the default of -1 is no seat, and the current banker
    // stays. This must happen before deal, which reads the banker to hand out the tiles.
    if (const int banker = fixed.get("banker", kNoSeat); isSeat(banker)) currentGame()->setBankerSeat(banker);
}

void Stage::deal() {
    const GameInfoPtr game = currentGame();
    const int banker = game->bankerSeat();
    const auto hands = wall_.deal();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const PlayerPtr player = seatedPlayer(seat);
        // The data of the last round is cleared before the new tiles go in. The first hand goes to
        // the banker, whichever seat that is.
        player->gameData->clean();
        player->startNewRoundWithTileValues(seat == banker ? hands.front() : hands.back());
    }
    // No one has discarded yet, so the pao tile is set from the front of the wall, with the
    // banker's seat. The referee and the offers read this tile and its seat without a null check.
    game->setPaoTile(TileInfo::tileInfoWithID(static_cast<TileId>(wall_.tiles().front()), banker));
    game->setLastTakeTilePlayer(seatedPlayer(banker));
}

void Stage::majongAIInit() {
    // Needs the dealt hand. From here on the opponent keeps its own counts, and majongAIDiscard
    // compares them with the real hand.
    majongAI_.init(countKinds(opponentPlayer()->gameData->handTiles));
    majongAI_.setLevel(currentGame()->channel()->type);
}

void Stage::afterDispatchTiles() {
    PlayingSteps::onNewMissionReceived(sharedTaskManager()->randomMission(), then(&Stage::afterMissionReceived));
}

void Stage::afterMissionReceived() {
    const int banker = currentGame()->bankerSeat();
    // The banker takes the tile that makes its hand full, and only when that step completes does
    // the turn cycle start.
    playerTakeTile(banker, true, then(&Stage::scheduleNextPlayer, banker));
}

// Callers use the answer to choose their path: on true the round is ending and they must do
// nothing more, on false they continue the turn.
bool Stage::playerWin(int seat) {
    const auto result = referee_.scoreWin(seat);
    if (result) finishRound(result);
    return result != nullptr;
}

void Stage::finishRound(const std::shared_ptr<VLReqMahJongResult>& result) {
    // Both seats have played the round, whoever won it, so both counts go up before the result is
    // shown.
    for (int seat = 0; seat < kSeatCount; ++seat) ++seatedPlayer(seat)->playTimes;
    // The switch to the next stage waits for the finish step and is dropped if the round has been
    // left by then.
    PlayingSteps::onRoundFinish(GameResultInfo::infoWithMessage(result),
                                whileCurrent([this] { switchToNextStage(kNextStep); }));
}

void Stage::abandonForOnlinePlay() {
    // The round is closed and its finish posted only while one is in play. Going online follows in
    // either case.
    if (gameContext().isPlaying()) {
        gameContext().setIsPlaying(false);
        currentGame()->setBreakPlay(false);
        postNotification(NotificationType_RoundFinish, {}, {}, OnStageSwitch::Keep);
    }
    goOnline(Table::Release);
}

}  // namespace Mahjong
