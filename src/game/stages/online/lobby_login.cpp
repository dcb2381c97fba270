// The lobby stage's choice of a server, and its login there.

#include <optional>
#include <utility>

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "framework/runtime/async_call.h"
#include "framework/runtime/update_manager.h"
#include "game/account.h"
#include "game/chance.h"
#include "game/model/game_context.h"
#include "game/stages/commands/lobby_commands.h"
#include "game/stages/online/lobby_stage.h"
#include "game/stages/online/read_message.h"
#include "kit/common/stored_settings.h"
#include "shell/settings.h"

namespace Mahjong {
namespace {

constexpr char kLoginTimer[] = "ackLoginOuttime";

/// The lobby server at which the player last entered a channel.
constexpr char kLastRoomIpKey[] = "BreakPlay.lastRoomIP";

/// The lobby server last chosen. It outlives the stages.
std::string global_roomIp;
std::string global_roomPort;

// The first rule that fits wins. The lower bound is included and the upper is not: a rule from
// 1000 to 5000 takes 1000 and 4999, while 5000 falls to a rule that starts there.
std::optional<RoomServer> serverByRule(const AccountLogin& login, Coins coins) {
    for (const RoomInfo_rule& rule : login.lobbyRules) {
        if (rule.minCoins <= coins && coins < rule.maxCoins) return RoomServer{rule.address, rule.port};
    }
    return std::nullopt;
}

// A rule for the balance takes precedence over the general list. The empty check must precede the
// pick, which indexes the list. Having no server at all becomes a failed login in
// connectToLobbyServer.
std::optional<RoomServer> chooseServer(Coins coins) {
    const AccountLogin login = sharedAccount().lastLogin();
    if (auto server = serverByRule(login, coins)) return server;
    if (login.roomServers.empty()) return std::nullopt;
    return login.roomServers[pickByClock(login.roomServers.size())];
}

// With no matching rule, the comparison is with the address of a default RoomServer, not with the
// general list.
bool isChosenServerMeantFor(Coins coins) {
    return serverByRule(sharedAccount().lastLogin(), coins).value_or(RoomServer()).address == global_roomIp;
}

// A player still in a game or able to resume one is logged in too. The result itself goes to the
// screens unchanged, so they can tell the cases apart.
bool isLoggedIn(int result) {
    return result == errorCode::kSuccess || result == errorCode::kLoginStillInGame ||
           result == errorCode::kLoginCanResume;
}

void reportLogin(int result, Completion completion = {}) {
    postNotification(NotificationType_LoginFinished, {key::kErrorCode(result)}, std::move(completion),
                     OnStageSwitch::Keep);
}

}  // namespace

void LobbyStageController::login() {
    // A login asked for here may follow one redirect of its own. An open lobby connection is
    // reused, whereas reconnect closes it first.
    redirected_ = false;
    if (director()->isConnection(connectionName::kLobby)) return postLoginRequest(true);
    connectToLobbyServer();
}

void LobbyStageController::reconnect(void (LobbyStageController::*connect)()) {
    // The old attempt must end before a new one starts, or its time-out or late connection would
    // report into the new login. An open connection is closed first, and the new one is begun from
    // the completion of that close.
    stopLoginTimer();
    connectAttempt_.cancelAll();
    if (!director()->isConnection(connectionName::kLobby)) return (this->*connect)();
    director()->closeConnectionWithCompletion(connectionName::kLobby,
                                              whileCurrent([this, connect] { (this->*connect)(); }));
}

void LobbyStageController::connectToLobbyServer() {
    const auto server = chooseServer(localPlayer()->coins);
    if (!server) return reportLogin(errorCode::kFailed);
    global_roomIp = server->address;
    global_roomPort = server->port;
    connectToChosenServer();
}

void LobbyStageController::connectToLastLobbyServer() {
    const std::string address = xyr::middleware::CXyrDBQueryCommand::queryStringForKey(kLastRoomIpKey);
    if (address.empty()) return postLoginRequest(false);
    // Only the address is stored, so the port stays that of the server last chosen.
    global_roomIp = address;
    connectToChosenServer();
}

void LobbyStageController::connectToChosenServer() {
    const auto port = shell::parsePort(global_roomPort);
    if (!port) return postLoginRequest(false);
    const auto logIn = whileCurrent([this](bool connected) { postLoginRequest(connected); });
    director()->connectToServerWithCompletion(connectionName::kLobby, global_roomIp, *port,
                                              connectAttempt_.guard(logIn));
}

void LobbyStageController::postLoginRequest(bool connected) {
    // Whatever was asked before is not waited for any more: the screens start afresh from the login's outcome.
    answerWait_.cancelAll();
    if (!connected) return reportLogin(errorCode::kFailed);
    // Cleared for the new request, so that its answer is read; after a time-out the flag makes
    // processAckLoginMessageFunc drop an answer that comes late.
    loginTimedOut_ = false;
    // A login that the lobby never answers would otherwise keep the screen that asked for it waiting for good.
    Quillmere::UpdateManager::GetMe().RegisterUpdateFunc(
        kLoginTimer, whileCurrent([this](float) { ackLoginOuttime(); }), kAnswerTimeOut);
    sendToLobby(LoginCommand(*localPlayer()));
}

void LobbyStageController::ackLoginOuttime() {
    stopLoginTimer();
    loginTimedOut_ = true;
    reportLogin(errorCode::kFailed);
}

void LobbyStageController::stopLoginTimer() {
    Quillmere::UpdateManager::GetMe().UnRegisterUpdateFunc(kLoginTimer);
}

// Each path passes the completion on once, either with the notification or to callFunctionAsync; a
// path without it would hold up the packets that follow.
void LobbyStageController::processAckLoginMessageFunc(const Packet& packet, const Completion& completion) {
    if (loginTimedOut_) return Quillmere::callFunctionAsync(completion);
    stopLoginTimer();

    const auto answer = readIntactMessage<AckLogin>(packet);
    if (!answer) return reportLogin(errorCode::kFailed, completion);

    if (answer->result() == errorCode::kLoginRedirect) {
        // The exchange returns the old value: the first redirect finds false and is followed, a
        // second finds true and fails, which stops two servers from sending the player back and
        // forth.
        if (std::exchange(redirected_, true)) return reportLogin(errorCode::kFailed, completion);
        // Not at once: the next packet would be read inside the call, and could switch the stage under it.
        Quillmere::callFunctionAsync(completion);
        return reconnect(&LobbyStageController::connectToLastLobbyServer);
    }

    if (isLoggedIn(answer->result())) {
        const Coins oldCoins = localPlayer()->coins;
        localPlayer()->restoreInformationFromPacket(answer);
        if (localPlayer()->coins != oldCoins && !isChosenServerMeantFor(oldCoins)) {
            Quillmere::callFunctionAsync(completion);
            return reconnect(&LobbyStageController::connectToLobbyServer);
        }
    }
    reportLogin(answer->result(), completion);
}

void LobbyStageController::saveRoomIP() {
    xyr::middleware::CXyrDBSaveCommand::saveStringForKey(kLastRoomIpKey, global_roomIp);
}

}  // namespace Mahjong
