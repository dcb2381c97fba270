/*
 * Runs the player's time in the lobby: it turns requests from the screens into commands to the
 * lobby server, and the server's packets into notifications and changes to the shared player and
 * game context. Between entering and leaving, a timer keeps the connection alive. A request sent
 * through askLobby starts a wait that its answer ends; if none comes, the connection is treated as
 * lost. Packet handlers pass their completion on, usually with a notification, since the next
 * packet waits for it. Entering a channel or resuming a round creates the game before the stage
 * switches.
 */
#include "game/stages/online/lobby_stage.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "engine/http/http_client.h"
#include "framework/bridge/shell_text.h"
#include "framework/config/config_tree.h"
#include "framework/runtime/async_call.h"
#include "framework/runtime/update_manager.h"
#include "game/account.h"
#include "game/model/coin_arithmetic.h"
#include "game/model/game_context.h"
#include "game/stages/commands/lobby_commands.h"
#include "game/stages/online/message_checks.h"
#include "game/stages/online/notice_request.h"
#include "game/stages/online/read_message.h"
#include "shell/web_address.h"

namespace Mahjong {
namespace {

// The values are the indices given to switchToNextStage, so their order carries meaning and a new
// entry must not shift the old ones.
enum NextStage { kWaitingStartStage, kSingleLobbyStage, kBreakPlayStage, kMiniGameStage };

constexpr char kKeepAliveTimer[] = "sendLobbyKeepAliveMessage";
constexpr float kKeepAliveInterval = 15.0f;
constexpr char kNoticeCountTag[] = "LobbyGetNewNoticeCount";
/// The settlement after a game always names this seat, wherever the player sat.
constexpr int kSettlementSeat = 1;

/// The lobby server counts levels from 1.
int levelFromServer(int level) {
    // Level 1 becomes 0 and level 5 becomes 4, while 0 and anything negative become -1. Clamping
    // before the subtraction also keeps the lowest int from overflowing.
    return std::max(level, 0) - 1;
}

/// Opens the table of a channel that the server has let the player into, and answers the error code.
int enterRoom(const VLAckEnterRoom& answer) {
    // A refusal passes through with the server's own code; kFailed below means that the game could
    // not be created locally.
    if (answer.result() != errorCode::kSuccess) return answer.result();
    if (!gameContext().createNewGameInfo(answer.roomid())) return errorCode::kFailed;
    return errorCode::kSuccess;
}

}  // namespace

REGISTER_CLASS(LobbyStageController);

bool LobbyStageController::initializeWithProperties(const Quillmere::ConfigTree& properties) {
    switchToNextStageAfterEnterChannel_ = properties.get("switchToNextStageAfterEnterChannel", false);
    return true;
}

void LobbyStageController::willEnterStage(IGameDirector* director) {
    // The base gets the director first, because hookTimer sends a keep-alive through it at once.
    MahjongStageController::willEnterStage(director);
    engine::HttpClient::shared().setDiscardResponses(false);
    hookTimer();
}

// Undoes willEnterStage before the base leaves, as unHookTimer still sends a message through the
// director. The notice request has to be cancelled because it was given this stage as its
// receiver.
void LobbyStageController::willLeaveStage() {
    unHookTimer();
    engine::HttpClient::shared().cancel(kNoticeCountTag);
    engine::HttpClient::shared().setDiscardResponses(true);
    stopLoginTimer();
    MahjongStageController::willLeaveStage();
}

void LobbyStageController::hookTimer() {
    // Removing an earlier registration first leaves a single timer however often this is called.
    unHookTimer();
    sendLobbyKeepAliveMessage();
    Quillmere::UpdateManager::GetMe().RegisterUpdateFunc(
        kKeepAliveTimer, whileCurrent([this](float) { sendLobbyKeepAliveMessage(); }), kKeepAliveInterval);
}

void LobbyStageController::unHookTimer() {
    sendLobbyKeepAliveMessage();
    Quillmere::UpdateManager::GetMe().UnRegisterUpdateFunc(kKeepAliveTimer);
}

int LobbyStageController::breakPlayStageIndex() const {
    return kBreakPlayStage;
}

void LobbyStageController::announce(NotificationType type, const Parameters& parameters, Completion completion) {
    // Kept across a stage switch, since handlers such as processAckEnterRoomFunc announce and then
    // may switch right away.
    postNotification(type, parameters, std::move(completion), OnStageSwitch::Keep);
}

void LobbyStageController::sendToLobby(const Quillmere::Network::INetworkCommandPacket& command) {
    director()->sendCommand(connectionName::kLobby, command);
}

void LobbyStageController::askLobby(const Quillmere::Network::INetworkCommandPacket& command) {
    sendToLobby(command);
    // An answer's id is the request's id with ACK_FLAG set, and processMessageFromConnectionFunc
    // compares it with each lobby packet. There is one wait at a time: asking for the channel list
    // and then to enter a channel leaves only the second answer waited for, with a full time-out
    // of its own.
    awaitedAnswer_ = ACK_FLAG | command.messageId();
    answerWait_.cancelAll();
    afterDelay(kAnswerTimeOut, answerWait_.guard([this] {
        director()->closeConnectionWithCompletion(connectionName::kLobby, {});
        // The loss is handled by a direct call, which is virtual and so reaches a derived stage's
        // override.
        onConnectionDisconnected(connectionName::kLobby);
    }));
}

void LobbyStageController::sendLobbyKeepAliveMessage() {
    sendToLobby(KeepAliveCommand());
}

bool LobbyStageController::processRequest(const RequestPtr& request) {
    const LocalPlayerInfo& player = *localPlayer();
    const Parameters& parameters = request->parameters();
    switch (request->requestID()) {
    case RequestType_EnterSingleGame:
    case RequestType_EnterZarloGame:
        director()->closeConnectionWithCompletion(connectionName::kLobby, {});
        switchToNextStage(request->requestID() == RequestType_EnterSingleGame ? kSingleLobbyStage : kMiniGameStage);
        break;
    case RequestType_LoginXyranBegin: announce(NotificationType_LoginXyranBegin, parameters); break;
    case RequestType_LoginXyranFinished: announce(NotificationType_LoginXyranFinished, parameters); break;
    case RequestType_ReLogin:
        // Unlike Login, this drops an open connection and chooses the server anew, again with one
        // redirect allowed.
        redirected_ = false;
        reconnect(&LobbyStageController::connectToLobbyServer);
        break;
    case RequestType_Login: login(); break;
    case RequestType_RefreshChannelList: askLobby(GetMobileCanEnterChannelsCommand(player.roleName)); break;
    case RequestType_EnterChannel: askLobby(EnterRoomCommand(player, key::kChannelId.in(parameters))); break;
    case RequestType_RequestHelpBox: askLobby(RequestHelpBoxCommand(player.roleName)); break;
    // Sent without a wait, so a missing answer does not cost the connection.
    case RequestType_RequestHelpBoxTimer: sendToLobby(RequestHelpBoxTimerCommand(player.roleName)); break;
    case RequestType_BreakPlay: askLobby(RequestBreakPlayCommand(player.roleName)); break;
    case RequestType_RequestNewNoticeCount: requestNewNoticeCount(); break;
    case RequestType_LeaveGame:
        director()->closeConnectionWithCompletion(connectionName::kGame, completionAfterCloseGameConnection);
        break;
    default: return MahjongStageController::processRequest(request);
    }
    return true;
}

// The round may have moved on while the connection was closing, so it is the stage current by now that leaves.
void LobbyStageController::completionAfterCloseGameConnection() {
    auto* const stage = dynamic_cast<LobbyStageController*>(sharedGameDirector()->currentStageControler());
    if (!stage) return;
    // The command below is built after the game is released, so its channel comes from
    // lastCreateChannelID rather than from the current game.
    localPlayer()->resetGameData();
    gameContext().releaseCurrentGameInfo();
    stage->sendToLobby(ReturnLobbyCommand(gameContext().lastCreateChannelID(), localPlayer()->roleName));
    stage->returnToLobbyStage(
        [] { announce(NotificationType_ReadyBackToLobby, {key::kReturnTarget(ReturnTarget::Lobby)}); });
}

void LobbyStageController::requestNewNoticeCount() {
    const AccountLogin login = sharedAccount().lastLogin();
    // Without a usable address the count is announced as 0 at once, so that the screen gets an
    // answer either way.
    if (!shell::isHttpAddress(login.noticeUrl)) {
        return announce(NotificationType_RequestNewNoticeCount, {key::kNewNoticeCount(0)});
    }
    const std::string roleName = Quillmere::convertStringFromGB2312ToUTF8(login.roleName);
    engine::HttpClient::shared().send(
        HttpGetNewNoticeRequest::createRequestWithRoleName(login.noticeUrl, roleName, kNoticeCountTag, this));
}

void LobbyStageController::onResponseReceive(const engine::HttpRequest& request, const engine::HttpResponse& response) {
    if (request.tag != kNoticeCountTag) return;
    // A response of another type gives a null pointer here and counts as 0 notices.
    const auto* notices = dynamic_cast<const HttpGetNewNoticeResponse*>(&response);
    announce(NotificationType_RequestNewNoticeCount, {key::kNewNoticeCount(notices ? notices->count : 0)});
}

void LobbyStageController::onConnectionDisconnected(const std::string& connection) {
    if (connection != connectionName::kLobby) return;
    // Otherwise the wait could run out afterwards and announce the same loss again.
    answerWait_.cancelAll();
    announce(NotificationType_LostConnection, {key::kConnectionName(connection)});
}

bool LobbyStageController::processMessageFromConnectionFunc(const std::string& connection, const Packet& packet,
                                                            const Completion& completion) {
    // Returning false leaves both the packet and its completion to the caller.
    if (connection != connectionName::kLobby) return false;
    // Done before the handlers run, so that a new wait begun by one of them would not be
    // cancelled.
    if (packet.messageId == awaitedAnswer_) answerWait_.cancelAll();
    switch (packet.messageId) {
    case LobbyCommand::kLoginAck: processAckLoginMessageFunc(packet, completion); break;
    case LobbyCommand::kEnterRoomAck: processAckEnterRoomFunc(packet, completion); break;
    case LobbyCommand::kHelpBoxAck: processAckHelpBoxFunc(packet, completion); break;
    case LobbyCommand::kFreeChargeInfoAck: processAckHelpBoxTimerFunc(packet, completion); break;
    case LobbyCommand::kBreakPlayAck: processAckBreakPlayCompletionFunc(packet, completion); break;
    case LobbyCommand::kChannelListAck: processAckGetMobileCanEnterChannelMessageFunc(packet, completion); break;
    case LobbyCommand::kUserCoins: processReqGameResultCompletionFunc(packet, completion); break;
    case LobbyCommand::kReturnAck: Quillmere::callFunctionAsync(completion); break;
    // These hold nothing for the player, and so do not keep the next packet waiting.
    case LobbyCommand::kIgnoredAck:
    case LobbyCommand::kIgnoredNotice: completion(); break;
    default: return false;
    }
    return true;
}

void LobbyStageController::processAckEnterRoomFunc(const Packet& packet, const Completion& completion) {
    const int error = enterRoom(*readMessage<VLAckEnterRoom>(packet));
    // Stored on success only, so that a later login redirect leads to a server where the player
    // really got a table.
    if (error == errorCode::kSuccess) saveRoomIP();
    announce(NotificationType_EnterChannelFinished, {key::kErrorCode(error)}, completion);
    if (error == errorCode::kSuccess && switchToNextStageAfterEnterChannel_) switchToNextStage(kWaitingStartStage);
}

void LobbyStageController::processAckBreakPlayCompletionFunc(const Packet& packet, const Completion& completion) {
    const auto answer = readMessage<VLAckBreakPlay>(packet);
    // A successful answer still fails if it does not seat both players. enterRoom is then not
    // called, so no game is created for a round that cannot be resumed.
    const bool isUnusable =
        answer->enterroom().result() == errorCode::kSuccess && !seatsBothPlayers(answer->teluserstartgame());
    const int error = isUnusable ? errorCode::kFailed : enterRoom(answer->enterroom());
    if (error != errorCode::kSuccess) {
        // The lobby's most common refusal is the number that the screens read as "resumed".
        const int reported = error == errorCode::kResumed ? errorCode::kFailed : error;
        return announce(NotificationType_BreakPlay, {key::kErrorCode(reported)}, completion);
    }
    // Success is not announced here: BreakPlayStartStageController reports it once the saved round
    // itself has arrived.
    gameContext().setGameParameters(std::make_shared<VLTellUserStartGame>(answer->teluserstartgame()));
    switchToNextStage(breakPlayStageIndex(), completion);
}

void LobbyStageController::processAckHelpBoxFunc(const Packet& packet, const Completion& completion) {
    const auto answer = readIntactMessage<VLAckHelpBox>(packet);
    const int error = answer ? answer->nresult() : errorCode::kFailed;
    if (error == errorCode::kSuccess) {
        LocalPlayerInfo& player = *localPlayer();
        // The answer carries an amount to add, not a balance, and the sum is saturated so that a
        // large one cannot overflow.
        player.setCoins(saturatedSum(player.coins, answer->nmoney()));
        player.level = levelFromServer(answer->nlevel());
        // Goes out before the result below; the completion travels with the last notification
        // alone.
        announce(NotificationType_PlayerInfoChanged, {key::kPlayerSeat(player.seat)});
    }
    announce(NotificationType_GetHelpBoxFinished, {key::kErrorCode(error)}, completion);
}

void LobbyStageController::processAckHelpBoxTimerFunc(const Packet& packet, const Completion& completion) {
    const auto answer = readMessage<VLAckQueryFreeChargeInfo>(packet);
    announce(NotificationType_HelpBoxTimerUpdated,
             {key::kHelpBoxTimer(answer->nintervaltime()), key::kHelpBoxCount(answer->nfreechargecnt()),
              key::kHelpBoxLeftCount(answer->nleftcount())},
             completion);
}

void LobbyStageController::processAckGetMobileCanEnterChannelMessageFunc(const Packet& packet,
                                                                         const Completion& completion) {
    const auto answer = readMessage<VLMJAckMobileCanEnterChannel>(packet);
    Channels channels;
    for (const VLMJMobileChannelInfo& entry : answer->mobilechannellist()) {
        auto channel = std::make_shared<ChannelInfo>();
        // Entries that cannot be read are left out: of three with one refused, two remain and the
        // update counts as successful. If none remains, the empty list still replaces the old one
        // and the update is reported as unsuccessful.
        if (channel->initWithProtobuf(&entry)) channels.push_back(std::move(channel));
    }
    gameContext().releaseCurrentGameInfo();
    gameContext().setChannels(channels);
    announce(NotificationType_ChannelListUpdated, {key::kIsSuccessful(!channels.empty())}, completion);
}

void LobbyStageController::processReqGameResultCompletionFunc(const Packet& packet, const Completion& completion) {
    const auto balance = readIntactMessage<VLUserCoins>(packet);
    if (!balance) return Quillmere::callFunctionAsync(completion);
    // This is the whole new balance, so it replaces the coins, unlike the amount from the help
    // box.
    localPlayer()->setCoins(balance->ncoins());
    localPlayer()->level = levelFromServer(balance->nlevel());
    announce(NotificationType_LobbyGameResult, {key::kPlayerSeat(kSettlementSeat)}, completion);
}

}  // namespace Mahjong
