/*
 * Shows the result of a round and settles the stake of the next one. After a win with doubling on
 * offer, the winner proposes a multiple, the server passes it to the loser, and the loser's answer
 * comes back as an outcome for both. Where no doubling is possible or it is declined, the continue
 * view appears instead. The packet that brought the result stays open until the result has been
 * shown or the stage is left.
 */
#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "framework/runtime/async_call.h"
#include "game/controller/controller.h"
#include "game/model/game_context.h"
#include "game/stages/commands/game_commands.h"
#include "game/stages/common/table_steps.h"
#include "game/stages/online/basic_game_stage.h"
#include "game/stages/online/read_message.h"

namespace Mahjong {
namespace {

using Quillmere::callFunctionAsync;

constexpr int kWaitingStartStage = 0;
/// A player whose multiple is above this cannot double it again.
constexpr int kMaxMultipleToDouble = 7;
/// The multiple with which a doubling is declined.
constexpr int kNoDoubling = 0;

/// Null after a drawn round.
PlayerPtr lastWinner() {
    // A missing game or result gives null as well, so a winner also proves that currentGame() can
    // be used.
    const GameResultPtr result = currentGame() ? currentGame()->lastGameResult() : nullptr;
    return result ? result->winner : nullptr;
}

/// After a round: shows the result, and lets the players agree on doubling the next round.
class GameResultStageController final : public BasicGameStageController {
public:
    void willEnterStage(IGameDirector* director) override {
        BasicGameStageController::willEnterStage(director);
        ResultSteps::showResult(whileCurrent([this] { afterShowResult(); }));
    }

    // Held back instead of run here; afterShowResult or willLeaveStage releases it.
    void afterEnterStage(Completion completion) override { enterCompletion_ = std::move(completion); }

    void willLeaveStage() override {
        // Leaving before the result has been fully shown must still complete the packet, or it
        // would go on holding the connection.
        releaseEnterCompletion();
        BasicGameStageController::willLeaveStage();
    }

    bool processRequest(const RequestPtr& request) override {
        const Parameters& parameters = request->parameters();
        switch (request->requestID()) {
        case RequestType_Double:
            if (key::kDoubleRequestType.in(parameters) == DoubleRequestType::NextRound) {
                proposeDoubling(key::kIsAgree.in(parameters));
            }
            break;
        case RequestType_AnswerDouble:
            // Agreeing sends back the amount that processReqDouble stored from the proposal.
            // Declining, or having no game, sends kNoDoubling.
            sendDoubling(key::kIsAgree.in(parameters) && currentGame() ? currentGame()->currentDoubleAmount()
                                                                       : kNoDoubling);
            break;
        case RequestType_StartGame: startNextRound(); break;
        default: return BasicGameStageController::processRequest(request);
        }
        return true;
    }

private:
    bool processGameMessage(const Packet& packet, const Completion& completion) override {
        switch (packet.messageId) {
        case GameCommand::kDouble: processReqDouble(packet, completion); break;
        case GameCommand::kDoubleAck: processAckDouble(packet, completion); break;
        default: return BasicGameStageController::processGameMessage(packet, completion);
        }
        return true;
    }

    // The player may go on reading the result, and hears of the loss on asking for another round.
    void onGameConnectionLost() override { showContinueView({}); }

    // The exchange empties the member first, so the stored completion is handed on once even
    // though two paths lead here.
    void releaseEnterCompletion() { callFunctionAsync(std::exchange(enterCompletion_, nullptr)); }

    void afterShowResult() {
        releaseEnterCompletion();
        const PlayerPtr winner = lastWinner();
        // A drawn round has no winner to propose a doubling. The continue view may already be up,
        // because a lost connection opens it while the result is still being shown.
        if (!winner || continueViewShown_) return;
        // A doubling needs a live connection, a player who decides for himself and a result that
        // permits it.
        if (!isGameConnected() || localPlayer()->gameData->inTrustMode ||
            currentGame()->lastGameResult()->choiceDouble < 1) {
            return showContinueView({});
        }
        announce(winner->isLocalPlayer ? NotificationType_NeedWinnerDouble : NotificationType_WaitOtherConfirm);
    }

    void showContinueView(const Completion& completion) {
        // The flag is set on the first call; later calls only complete their packet and do not
        // show the view twice.
        if (std::exchange(continueViewShown_, true)) return callFunctionAsync(completion);
        ResultSteps::showContinueView(completion);
    }

    void proposeDoubling(bool agree) {
        const int multiple = std::max(localPlayer()->gameData->roundMultiple, 0);
        // A multiple of 4 is proposed as 8 and one of 7 as 14, but 8 is above the limit and sends
        // kNoDoubling. A negative multiple counts as 0. The limit is tested before the product is
        // used.
        sendDoubling(agree && multiple <= kMaxMultipleToDouble ? 2 * multiple : kNoDoubling);
        if (agree) announce(NotificationType_WaitOtherConfirm);
    }

    void sendDoubling(int multiple) {
        sendToGame(ReqDoubleCommand(localPlayer()->seat, DoubleRequestType::NextRound, multiple));
    }

    static void processReqDouble(const Packet& packet, const Completion& completion) {
        const auto proposal = readMessage<VLReqMahJongPlayerDouble>(packet);
        const PlayerPtr proposer = seatedPlayer(proposal->nseat());
        if (!proposer || proposal->ndoubletype() == static_cast<int>(DoubleRequestType::InPlay)) {
            return callFunctionAsync(completion);
        }
        // Stored before the loser is asked, since the answer sends this amount. A proposal of the
        // local player's own is stored too but raises no question.
        currentGame()->setCurrentDoubleAmount(proposal->nmulti());
        if (proposer->isLocalPlayer) return callFunctionAsync(completion);
        postNotification(NotificationType_NeedLosterDouble, {}, completion);
    }

    void processAckDouble(const Packet& packet, const Completion& completion) {
        const auto outcome = readMessage<VLAckMahJongPlayerDouble>(packet);
        const bool agreed = outcome->nresult() != 0;
        if (const PlayerPtr winner = lastWinner()) {
            // With an agreed multiple of 4 the winner enters the next round with 4 and the loser
            // with 1; after a refusal both have 1. The winner becomes banker either way.
            winner->gameData->roundMultiple = agreed ? outcome->nbasemulti() : 1;
            if (const PlayerPtr loser = currentGame()->anotherPlayer(winner)) loser->gameData->roundMultiple = 1;
            currentGame()->setBankerSeat(winner->seat);
        }
        if (!agreed) return showContinueView(completion);
        postNotification(NotificationType_NeedStartNewRoundWithDouble, {}, completion);
    }

    void startNextRound() {
        // When the server has reported the table's end, the next stage finds another without this connection.
        const bool tableHasEnded = localPlayer()->gameData->exitStatus != PlayerExitStatus::None;
        if (!isGameConnected() && !tableHasEnded) return announceLostGameConnection();
        // The request to get ready is posted as the switch's completion, so that it reaches the
        // next stage and not this one.
        switchToNextStage(kWaitingStartStage, [] { postGameRequest(RequestType_GetReady); });
    }

    /// Completes the result's packet, which holds the connection until the result is on the screen.
    Completion enterCompletion_;
    bool continueViewShown_ = false;
};

REGISTER_CLASS(GameResultStageController);

}  // namespace
}  // namespace Mahjong
