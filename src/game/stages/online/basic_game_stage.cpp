/*
 * Adds the game server to what a lobby stage does: keeping its connection alive, connecting to it,
 * sending smileys and titles, and applying the messages about coins, status, titles and smileys.
 * Whatever does not concern the game connection goes on to LobbyStageController. A handler updates
 * the seated players first, then gives the completion to a notification or to callFunctionAsync,
 * so it is passed on whether or not the message could be used.
 */
#include "game/stages/online/basic_game_stage.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "framework/runtime/async_call.h"
#include "framework/runtime/update_manager.h"
#include "game/model/game_context.h"
#include "game/stages/commands/game_commands.h"
#include "game/stages/online/read_message.h"

namespace Mahjong {
namespace {

using Quillmere::callFunctionAsync;

/// Every table stage lists the lobby here.
constexpr int kLobbyStage = 1;

// The timer is registered and unregistered by this name, so both places must use the same one.
constexpr char kKeepAliveTimer[] = "sendGameServerKeepAliveMessage";
constexpr float kKeepAliveInterval = 21.0f;

}  // namespace

void BasicGameStageController::hookTimer() {
    LobbyStageController::hookTimer();
    // The first message goes out at once, as the timer is registered only after it.
    sendGameServerKeepAliveMessage();
    Quillmere::UpdateManager::GetMe().RegisterUpdateFunc(
        kKeepAliveTimer, whileCurrent([this](float) { sendGameServerKeepAliveMessage(); }), kKeepAliveInterval);
}

void BasicGameStageController::unHookTimer() {
    LobbyStageController::unHookTimer();
    // One more message on the way out, so the pause until another stage sends its own is counted
    // from here and not from the last tick.
    sendGameServerKeepAliveMessage();
    Quillmere::UpdateManager::GetMe().UnRegisterUpdateFunc(kKeepAliveTimer);
}

void BasicGameStageController::returnToLobbyStage(Completion completion) {
    switchToNextStage(kLobbyStage, std::move(completion));
}

void BasicGameStageController::sendToGame(const Quillmere::Network::INetworkCommandPacket& command) {
    director()->sendCommand(connectionName::kGame, command);
}

void BasicGameStageController::sendGameServerKeepAliveMessage() {
    sendToGame(GameKeepAliveCommand());
}

void BasicGameStageController::tryConnectToGameServer(ConnectCompletion completion) {
    // An open connection is closed first, and the new one is started only from the completion of
    // the closing. The completion is captured by value because this function has returned by then.
    if (!isGameConnected()) return connectToGameServer(completion);
    director()->closeConnectionWithCompletion(connectionName::kGame,
                                              whileCurrent([this, completion] { connectToGameServer(completion); }));
}

void BasicGameStageController::connectToGameServer(const ConnectCompletion& completion) {
    // Looked up here and not by the caller, since the game may have gone while the old connection
    // was closing. In that case the failure is reported directly, without a connection attempt.
    const auto game = currentGame();
    if (!game) return completion(false);
    // A connection counts as a success only if there is still a game when it is made; otherwise
    // the caller is told false.
    director()->connectToServerWithCompletion(
        connectionName::kGame, game->gameServerAddress(), game->gameServerPort(),
        whileCurrent([completion](bool connected) { completion(connected && currentGame()); }));
}

void BasicGameStageController::onConnectionDisconnected(const std::string& connection) {
    if (connection == connectionName::kGame) return onGameConnectionLost();
    LobbyStageController::onConnectionDisconnected(connection);
}

void BasicGameStageController::announceLostGameConnection() {
    announce(NotificationType_LostConnection, {key::kConnectionName(connectionName::kGame)});
}

// A smiley and a title are shown only when the server has echoed them.
bool BasicGameStageController::processRequest(const RequestPtr& request) {
    switch (request->requestID()) {
    case RequestType_SendSmile: sendToGame(SmileCommand(key::kSmileId.in(request->parameters()))); return true;
    case RequestType_ChangeTitle:
        // The comparison is with the title the model holds, which changes only with the echo for a
        // request made here. Choosing the same new title twice before the echo arrives therefore
        // sends it twice.
        if (const int title = key::kTitleId.in(request->parameters()); title != localPlayer()->currentTitle) {
            sendToGame(ChangeTitleCommand(title));
        }
        // Unlike a smiley, a title request goes on to the lobby stage in either case, sent or not.
        return LobbyStageController::processRequest(request);
    default: return LobbyStageController::processRequest(request);
    }
}

bool BasicGameStageController::processMessageFromConnectionFunc(const std::string& connection, const Packet& packet,
                                                                const Completion& completion) {
    if (connection == connectionName::kGame) return processGameMessage(packet, completion);
    return LobbyStageController::processMessageFromConnectionFunc(connection, packet, completion);
}

// True means that a handler has taken over the completion. False means that the id is not one of
// these and the completion is untouched, so the caller still has to deal with it.
bool BasicGameStageController::processGameMessage(const Packet& packet, const Completion& completion) {
    switch (packet.messageId) {
    case GameCommand::kPlayerCoin: processReqPlayerCoinChangedFunc(packet, completion); break;
    case GameCommand::kGameStatus: processReqGameStatusFunc(packet, completion); break;
    case GameCommand::kTitleAck: processAckTitleChangedFunc(packet, completion); break;
    case GameCommand::kSmilieAck: processAckSmileFunc(packet, completion); break;
    default: return false;
    }
    return true;
}

void BasicGameStageController::processReqPlayerCoinChangedFunc(const Packet& packet, const Completion& completion) {
    const auto message = readIntactMessage<VLReqMahJongPlayerCoin>(packet);
    if (!message || !currentGame()) return callFunctionAsync(completion);

    // The shortest of the three bounds keeps each index valid in both lists. With two entries in
    // one list and one in the other, only seat 0 is updated.
    const int seats = std::min({message->ngoldcoin_size(), message->nallgoldcoin_size(), kSeatCount});
    for (int seat = 0; seat < seats; ++seat) {
        if (const PlayerPtr player = seatedPlayer(seat)) {
            player->setCoins(message->nallgoldcoin(seat));
            player->gameCoins = message->ngoldcoin(seat);
        }
    }
    // Both seats are announced, whatever the message held; the packet waits for the last.
    announce(NotificationType_PlayerInfoChanged, {key::kPlayerSeat(1)});
    postNotification(NotificationType_PlayerInfoChanged, {key::kPlayerSeat(0)}, completion);
}

void BasicGameStageController::processReqGameStatusFunc(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLDuLpGameStatus>(packet);
    for (const VLDuLpPlayer& entry : message->player()) {
        if (const PlayerPtr player = seatedPlayer(entry.nseat())) {
            // Zero means at the table and any other value means gone. A player whom the message
            // does not list keeps the old status, and nothing is posted about the change.
            player->gameData->exitStatus = entry.nstatus() == 0 ? PlayerExitStatus::AtTable : PlayerExitStatus::Gone;
        }
    }
    callFunctionAsync(completion);
}

void BasicGameStageController::processAckTitleChangedFunc(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLMahJongPlayerTitle>(packet);
    const PlayerPtr player = seatedPlayer(message->nseat());
    if (!player) return callFunctionAsync(completion);
    player->currentTitle = message->ntitle();
    postNotification(NotificationType_TitleChanged, {key::kPlayerSeat(player->seat)}, completion);
}

void BasicGameStageController::processAckSmileFunc(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLMahJongPlayerSmilie>(packet);
    // The seat only has to be a valid one, not an occupied one, since nothing in the model
    // changes. Other kinds of smiley are completed without being shown.
    if (message->nsmillietype() != kPictureSmileType || !isSeat(message->nseat())) return callFunctionAsync(completion);
    postNotification(NotificationType_PlayerSendSmile,
                     {key::kPlayerSeat(message->nseat()), key::kSmileId(message->nsmillieid())}, completion);
}

}  // namespace Mahjong
