/*
 * Drives the time between being matched and being dealt a hand, answering requests from the screen
 * and messages from the lobby and the game server. Message handlers pass their completion on to
 * the step they start or run it asynchronously, so a dropped message is still completed. Flags
 * carry what has happened from one callback to the next. A valid deal leads on to the playing
 * stage, a break-up renews the game info and asks for the channel again, and a failed link ends at
 * an offline table.
 */
#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "framework/runtime/async_call.h"
#include "game/controller/controller.h"
#include "game/model/game_context.h"
#include "game/model/offline_channels.h"
#include "game/stages/commands/game_commands.h"
#include "game/stages/common/table_steps.h"
#include "game/stages/online/basic_game_stage.h"
#include "game/stages/online/message_checks.h"
#include "game/stages/online/read_message.h"

namespace Mahjong {
namespace {

using Quillmere::callFunctionAsync;

enum NextStage { kPlayingStage = 0, kSingleWaitingStartStage = 2, kBreakPlayStage = 3 };

constexpr int kDiceCount = 2;

/// From the lobby's match to the deal: connects to the game server, enters the table and exchanges the readies.
class WaitingStartStageController final : public BasicGameStageController {
public:
    bool processRequest(const RequestPtr& request) override {
        switch (request->requestID()) {
        case RequestType_StartGame: onStartRequested(); break;
        case RequestType_GetReady: getReady(); break;
        case RequestType_SingleToLinkFail: fallBackToSinglePlay(); break;
        default: return BasicGameStageController::processRequest(request);
        }
        return true;
    }

    bool processMessageFromConnectionFunc(const std::string& connection, const Packet& packet,
                                          const Completion& completion) override {
        if (connection != connectionName::kLobby || packet.messageId != LobbyCommand::kStartGame) {
            return BasicGameStageController::processMessageFromConnectionFunc(connection, packet, completion);
        }
        processAckStartGameFunc(readMessage<VLTellUserStartGame>(packet), completion);
        return true;
    }

private:
    int breakPlayStageIndex() const override { return kBreakPlayStage; }

    // Cases that return have passed the completion on; those that break do their work at once and
    // share the asynchronous call at the end. Leaving by neither way would keep the completion
    // from running.
    bool processGameMessage(const Packet& packet, const Completion& completion) override {
        switch (packet.messageId) {
        case GameCommand::kOpenDoor: processReqStartNewRoundFunc(packet, completion); return true;
        case GameCommand::kContinueAck: processAckContinueFunc(packet, completion); return true;
        case GameCommand::kGameStatus:
            // Comes first because processPlayerLeftEvent copies the exit status straight away and
            // then has the player's data reset.
            processReqGameStatusFunc(packet, completion);
            processPlayerLeftEvent();
            return true;
        case GameCommand::kRoomInfo: processReqRoomInfoFunc(packet); break;
        case GameCommand::kPlace: processReqPlaceFunc(packet); break;
        case GameCommand::kCastDice: processReqCastDiceFunc(packet); break;
        case GameCommand::kPlayerInfo: break;
        default: return BasicGameStageController::processGameMessage(packet, completion);
        }
        callFunctionAsync(completion);
        return true;
    }

    // The table is entered once the screen has asked to start and the lobby has named it, in either order.

    void onStartRequested() {
        startGameRequested_ = true;
        WaitingSteps::onPlayJoinIn(localPlayer()->seat, {});
        if (startGameMessageReceived_) enterTable({});
    }

    void processAckStartGameFunc(const std::shared_ptr<VLTellUserStartGame>& start, const Completion& completion) {
        if (!currentGame() || !seatsBothPlayers(*start)) return callFunctionAsync(completion);
        // Stored before the branch because enterTable takes no parameters and may run only later,
        // from onStartRequested.
        gameContext().setGameParameters(start);
        if (startGameRequested_) return enterTable(completion);
        startGameMessageReceived_ = true;
        callFunctionAsync(completion);
    }

    // The completion goes with the opponent's joining step alone and does not wait for the server
    // connection.
    void enterTable(const Completion& completion) {
        tryConnectToGameServer([this](bool connected) { postEnterChannelRequest(connected); });
        WaitingSteps::onPlayJoinIn(opponentSeat(), completion);
    }

    void postEnterChannelRequest(bool connected) {
        if (!connected || !isGameConnected()) return announceLostGameConnection();
        sendToGame(EnterChannelCommand());
    }

    void getReady() {
        const auto& player = localPlayer();
        if (player->gameData->exitStatus != PlayerExitStatus::None) return processPlayerLeftEvent();
        localPlayerSendReady();
        WaitingSteps::onPlayGetReady(player->seat, {});
        player->gameData->clean();
        if (const PlayerPtr opponent = opponentPlayer()) opponent->gameData->clean();
    }

    void localPlayerSendReady() { sendToGame(ContinueCommand(localPlayer()->seat)); }

    void processReqRoomInfoFunc(const Packet& packet) {
        gameContext().setRoomInfo(readMessage<VLReqMahJongRoomInfo>(packet));
        // A player who is already ready when the room info arrives has the ready sent here,
        // besides the one that getReady sends.
        if (localPlayer()->isReady) localPlayerSendReady();
    }

    static void processAckContinueFunc(const Packet& packet, const Completion& completion) {
        const PlayerPtr player = seatedPlayer(readMessage<VLAckMahJongContinue>(packet)->nseat());
        // The local player's own ready was shown by getReady, and a seat that nobody holds has
        // none to show.
        if (!player || player->isLocalPlayer) return callFunctionAsync(completion);
        WaitingSteps::onPlayGetReady(player->seat, completion);
    }

    static void processReqPlaceFunc(const Packet& packet) {
        const auto place = readMessage<VLReqMahJongPlace>(packet);
        // Both dice are read by index below, which a shorter list does not allow; the message is
        // then ignored but still completed.
        if (place->dices_size() < kDiceCount) return;
        WaitingSteps::setBanker(place->nbanker(), place->dices(0), place->dices(1));
    }

    static void processReqCastDiceFunc(const Packet& packet) {
        const auto cast = readMessage<VLReqMahJongCastDice>(packet);
        if (cast->pndicepoint_size() < kDiceCount) return;
        WaitingSteps::setDice(cast->pndicepoint(0), cast->pndicepoint(1));
    }

    void processReqStartNewRoundFunc(const Packet& packet, const Completion& completion) {
        const TileIds hand = tileIdsOf(readMessage<VLReqMahJongOpenDoor>(packet)->pnhantileid());
        const PlayerPtr opponent = opponentPlayer();
        // A deal that arrives while the table is breaking up is completed but not played;
        // otherwise the stage could move on to play while the game info is being replaced.
        if (!opponent || !isDeal(hand) || leavingTable_) return callFunctionAsync(completion);

        const auto& player = localPlayer();
        // The message holds only the local hand, and its size tells the roles apart: with a full
        // hand the local player is banker and the opponent gets kHandSize hidden tiles, otherwise
        // the opponent gets kFullHandSize.
        const bool isBanker = hand.size() == kFullHandSize;
        player->gameData->clean();
        player->startNewRoundWithTileValues(hand);
        opponent->startNewRoundWithTileValues(
            TileIds(isBanker ? kHandSize : kFullHandSize, static_cast<int>(kHiddenTileId)));
        // Has to follow the deal above, since until then lastTakenTile is still what clean left
        // there.
        if (isBanker) currentGame()->setPaoTile(player->gameData->lastTakenTile);

        const auto play = whileCurrent([this, completion] { switchToNextStage(kPlayingStage, completion); });
        // If the opponent is not yet marked ready, the ready step runs first and play is its
        // completion.
        if (opponent->isReady) return play();
        WaitingSteps::onPlayGetReady(opponent->seat, play);
    }

    /// The table breaks up before the round: the player waits for another, unless the server has sent them away.
    void processPlayerLeftEvent() {
        // The flag is set only if there is a game. A second call finds it set and stops, so one
        // break-up runs at a time.
        if (!currentGame() || std::exchange(leavingTable_, true)) return;
        // Both values are copied now because resetGamePlayData resets the player and releases the
        // game before afterClose runs.
        const PlayerExitStatus status = localPlayer()->gameData->exitStatus;
        const int channelId = currentGame()->channel()->id;
        const auto afterClose = whileCurrent([=, this] { afterPlayerLeft(status, channelId); });
        WaitingSteps::onPlayLeft(opponentSeat(), whileCurrent([=, this] {
                                     resetGamePlayData(channelId);
                                     director()->closeConnectionWithCompletion(connectionName::kGame, afterClose);
                                 }));
    }

    static void resetGamePlayData(int channelId) {
        localPlayer()->resetGameData();
        if (const PlayerPtr opponent = opponentPlayer()) opponent->resetGameData();
        // Without the channel there is no table to wait at.
        gameContext().releaseCurrentGameInfo();
        gameContext().createNewGameInfo(channelId);
    }

    void afterPlayerLeft(PlayerExitStatus status, int channelId) {
        // Without this, later deals would be dropped and a later break-up ignored.
        leavingTable_ = false;
        if (status == PlayerExitStatus::Gone) {
            return returnToLobbyStage([] { announce(NotificationType_BeingKickedOut); });
        }
        // Stands in for the screen's request, so that the lobby's next start message enters the
        // table directly.
        startGameRequested_ = true;
        postGameRequest(RequestType_EnterChannel, {key::kChannelId(channelId)});
        postGameRequest(RequestType_GetReady);
    }

    /// Going online from the offline table has failed.
    void fallBackToSinglePlay() {
        director()->closeConnectionWithCompletion(connectionName::kLobby, {});
        IGameContext& context = gameContext();
        context.initSinglePlayerInfo();
        // By now the list may be the lobby server's, and the last channel one of its.
        context.setChannels(loadOfflineChannels());
        // The last channel may not open as an offline table, so the first in the list is tried
        // next; the empty check guards front().
        if (!openOfflineTable(context.lastCreateChannelID()) && !context.channels().empty()) {
            openOfflineTable(context.channels().front()->id);
        }
        switchToNextStage(kSingleWaitingStartStage);
    }

    /// A number that is no player's seat while there is no opponent.
    static int opponentSeat() {
        const PlayerPtr opponent = opponentPlayer();
        return opponent ? opponent->seat : kSeatCount;
    }

    // Set only if the lobby's message comes before the screen's request; in the other order the
    // table is entered at once and this stays false.
    bool startGameMessageReceived_ = false;
    bool startGameRequested_ = false;
    bool leavingTable_ = false;
};

REGISTER_CLASS(WaitingStartStageController);

}  // namespace
}  // namespace Mahjong
