/*
 * Runs the mini-game's conversation with its server. Requests from the screens become commands on
 * the kZarlo connection, and packets from that connection become notifications with typed
 * parameters. Logging in comes first, because its answer brings the session id that spins,
 * double-ups and collecting send along. Two named timers run beside this: one keeps the connection
 * alive for as long as the stage lasts, the other limits the wait for a login answer. Closing,
 * whether the player or the server starts it, ends in closeGame, which returns to the lobby.
 */
#include "minigame/stage/zarlo_stage.h"

#include "XKit/XyranProtocol/protocol/ZarloServerMessage.pb.h"
#include "framework/bridge/device.h"
#include "framework/runtime/update_manager.h"
#include "game/controller/director.h"
#include "game/controller/parameter_keys.h"
#include "game/model/game_context.h"
#include "game/stages/online/read_message.h"
#include "kit/text/string_buffer.h"
#include "minigame/stage/zarlo_commands.h"
#include "minigame/stage/zarlo_keys.h"

namespace Mahjong {
namespace {

namespace wire = com::veloran::zarlo::msg;
using namespace zarloKey;
using Quillmere::UpdateManager;

constexpr int kLobbyStage = 0;

constexpr char kKeepAliveTimer[] = "sendLobbyKeepAliveMessage";
constexpr float kKeepAliveInterval = 15;
constexpr char kLoginTimer[] = "ackLoginOuttime";
// Counted from sending the login request, so the time spent connecting is not included.
constexpr float kLoginTimeout = 40;

constexpr int kLoginRefused = 0;
constexpr int kLoginAccepted = 1;
constexpr int kClosedByPlayer = 1;

void stopLoginTimer() {
    UpdateManager::GetMe().UnRegisterUpdateFunc(kLoginTimer);
}

// Serves both a failed connect and a login that got no answer in time. The timer is removed first,
// since a registered function is called again at every interval and would report the failure
// repeatedly.
void failLogin() {
    stopLoginTimer();
    postNotification(NotificationType_ZarloLoginFinished,
                     {kLoginSuccess(false), kLoginFailReason(xyr::localized("LoginZarloError"))});
}

/// An answer that names no balance leaves the coins as they are, not at the 0 that the missing field reads as.
void updateUserMoney(const auto& answer) {
    LocalPlayerInfo& player = *localPlayer();
    // A balance that has not changed is not announced either: with 500 coins, an answer of 500
    // returns here, while one of 450 sets the coins and tells the screens.
    if (!answer.has_usermoney() || answer.usermoney() == player.coins) return;
    player.setCoins(answer.usermoney());
    postNotification(NotificationType_PlayerInfoChanged, {key::kPlayerSeat(player.seat)});
}

void processAckOpenZarloMessageFunc(const Packet& packet, const Completion& completion) {
    const auto answer = readMessage<wire::AckOpenZarlo>(packet);
    postNotification(
        NotificationType_ZarloOpenZarlo,
        {kOpenResult(answer->result()), kFreeMoney(answer->freemoney()), kExchangeMoney(answer->exchangemoney())},
        completion, OnStageSwitch::Keep);
}

void processAckChipInMessageFunc(const Packet& packet, const Completion& completion) {
    const auto answer = readMessage<wire::AckChipInResult>(packet);
    // The balance is updated before the result is posted, so whoever handles the result already
    // finds the new coins in the local player. The double-up and collecting answers keep the same
    // order.
    updateUserMoney(*answer);
    postNotification(
        NotificationType_ZarloChipInResult,
        {kPatterns(answer->patterns()), kAwardMoney(answer->awardmoney()), kAwardIndex(answer->awardindex()),
         kPlayTimes(answer->playtimes()), kDoubleTimes(answer->doubletimes()), kCanBet(answer->canbet()),
         kCanDoubleBet(answer->candoublebet())},
        completion);
}

void processAckBetMessageFunc(const Packet& packet, const Completion& completion) {
    const auto answer = readMessage<wire::AckBet>(packet);
    updateUserMoney(*answer);
    postNotification(NotificationType_ZarloBetResult,
                     {kBetResult(answer->betresult()), kAwardMoney(answer->awardmoney()), kBaseAnte(answer->baseante()),
                      kBetTimes(answer->bettimes()), kNextMultiple(answer->nextmultiple()), kCanBet(answer->canbet()),
                      kCanDoubleBet(answer->candoublebet()), kTipMessage(answer->tipmessage())},
                     completion);
}

void processAckChargeMessageFunc(const Packet& packet, const Completion& completion) {
    const auto answer = readMessage<wire::AckCharge>(packet);
    updateUserMoney(*answer);
    postNotification(
        NotificationType_ZarloChargeResult,
        {kChargeSuccess(answer->success()), kExtraAward(answer->extraaward()), kPersent(answer->persent())},
        completion);
}

void processAckTipMessageFunc(const Packet& packet, const Completion& completion) {
    const auto tip = readMessage<wire::AckTipMessage>(packet);
    postNotification(NotificationType_ZarloTipMessage, {kMsgType(tip->msgtype()), kTxtMsg(tip->txtmsg())}, completion);
}

void processAckDoubleChanceAwardMessageFunc(const Packet& packet, const Completion& completion) {
    const auto award = readMessage<wire::AckDoubleChanceAward>(packet);
    postNotification(NotificationType_ZarloDoubleChanceAward,
                     {kChance(award->chance()), kTotalChance(award->totalchance())}, completion);
}

void processAckHugeAwardMessageFunc(const Packet& packet, const Completion& completion) {
    const auto award = readMessage<wire::AckHugeAward>(packet);
    postNotification(NotificationType_ZarloHugeAward,
                     {kUserName(award->username()), kAwardMoney(award->awardmoney()), kAwardTime(award->awardtime())},
                     completion);
}

void processAckEntityAwardHistoryMessageFunc(const Packet& packet, const Completion& completion) {
    const auto answer = readMessage<wire::AckEntityAwardHistory>(packet);
    // Shared, so that the parameters carry a pointer to the page rather than the page itself. It
    // is created even for an empty list, so receivers get an empty page and not null.
    const auto history = std::make_shared<stEntityAwardHistoryRecords>();
    for (const wire::EntityAward& award : answer->awardlist()) {
        history->records.push_back({award.date(), static_cast<Coins>(award.amount())});
    }
    postNotification(NotificationType_ZarloEntityAwardHistory, {kAwardRecords(history)}, completion);
}

}  // namespace

REGISTER_CLASS(ZarloStageController);

// The base class receives the director first, because hookTimer sends a tick through it straight
// away.
void ZarloStageController::willEnterStage(IGameDirector* director) {
    MahjongStageController::willEnterStage(director);
    hookTimer();
}

// Both timers are registered by name outside this object and have to be removed here. The login
// timer matters most: its callback is not wrapped in whileCurrent, so left running it would still
// post a failed login after the player has gone. The base class comes last, as unHookTimer still
// sends through the director.
void ZarloStageController::willLeaveStage() {
    unHookTimer();
    stopLoginTimer();
    MahjongStageController::willLeaveStage();
}

void ZarloStageController::send(const Quillmere::Network::INetworkCommandPacket& command) {
    director()->sendCommand(connectionName::kZarlo, command);
}

void ZarloStageController::hookTimer() {
    // The timer first fires after a full interval, so the first tick is sent by hand.
    sendZarloKeepAliveMessage();
    UpdateManager::GetMe().RegisterUpdateFunc(
        kKeepAliveTimer, whileCurrent([this](float) { sendZarloKeepAliveMessage(); }), kKeepAliveInterval);
}

void ZarloStageController::unHookTimer() {
    // One last tick goes out before the timer is removed.
    sendZarloKeepAliveMessage();
    UpdateManager::GetMe().UnRegisterUpdateFunc(kKeepAliveTimer);
}

void ZarloStageController::sendZarloKeepAliveMessage() {
    send(DuxLiveTickCommand());
}

// Answers true once a request has been turned into a command or an action. Requests that are not
// the mini-game's go to the base class, and a stage that is no longer current takes none.
bool ZarloStageController::processRequest(const RequestPtr& request) {
    if (!isCurrent()) return false;
    const Parameters& parameters = request->parameters();
    switch (request->requestID()) {
    case RequestType_ZarloLogin: login(); break;
    case RequestType_ZarloReLogin: reLogin(); break;
    case RequestType_ZarloOpen: send(ReqOpenZarloCommand()); break;
    case RequestType_ZarloChipIn:
        // The session id is added here, so the screens never handle it. It is the one from the
        // latest login answer that was not a refusal.
        send(ReqChipInCommand(sessionId_, kAnte.in(parameters), kUseDouble.in(parameters)));
        break;
    case RequestType_ZarloBet: send(ReqBetCommand(sessionId_, kBetMultiple.in(parameters))); break;
    case RequestType_ZarloCharge: send(ReqChargeCommand(sessionId_)); break;
    case RequestType_ZarloEntityAwardHistory:
        send(ReqEntityAwardHistory(kPageNum.in(parameters), kPageSize.in(parameters)));
        break;
    case RequestType_ZarloClose: closeGame(kClosedByPlayer, {}); break;
    default: return MahjongStageController::processRequest(request);
    }
    return true;
}

// Answers false, leaving the completion unused, for another connection's packet, an unknown
// message or a stage that is not current. In every handled case the completion is passed on with
// the notification, so a new case must pass it on too.
bool ZarloStageController::processMessageFromConnectionFunc(const std::string& connection, const Packet& packet,
                                                            const Completion& completion) {
    using namespace ZarloCommand;
    if (!isCurrent() || connection != connectionName::kZarlo) return false;
    switch (packet.messageId) {
    case kAckLogin: processAckLoginMessageFunc(packet, completion); break;
    case kAckOpenZarlo: processAckOpenZarloMessageFunc(packet, completion); break;
    case kAckChipInResult: processAckChipInMessageFunc(packet, completion); break;
    case kAckBet: processAckBetMessageFunc(packet, completion); break;
    case kAckCharge: processAckChargeMessageFunc(packet, completion); break;
    case kAckEntityAwardHistory: processAckEntityAwardHistoryMessageFunc(packet, completion); break;
    case kAckTipMessage: processAckTipMessageFunc(packet, completion); break;
    case kAckDoubleChanceAward: processAckDoubleChanceAwardMessageFunc(packet, completion); break;
    case kAckHugeAward: processAckHugeAwardMessageFunc(packet, completion); break;
    case kAckLoseTooMuch: postNotification(NotificationType_ZarloLoseTooMuch, {}, completion); break;
    case kAckServerInMaintaining: postNotification(NotificationType_ZarloServerInMaintaining, {}, completion); break;
    case kAckCloseConnection: postNotification(NotificationType_ZarloCloseConnection, {}, completion); break;
    case kAckCloseZarlo: closeGame(readMessage<wire::AckCloseZarlo>(packet)->result(), completion); break;
    default: return false;
    }
    return true;
}

// The pending login timer is stopped so that a lost connection is not followed by a login failure
// as well. Screens get the same notification as when the server announces that it is closing the
// connection.
void ZarloStageController::onConnectionDisconnected(const std::string&) {
    stopLoginTimer();
    postNotification(NotificationType_ZarloCloseConnection);
}

void ZarloStageController::login() {
    // An open connection is reused, and only the login request is sent again.
    if (director()->isConnection(connectionName::kZarlo)) return postLoginRequest(true);
    connectToZarloServer();
}

void ZarloStageController::reLogin() {
    // Stopped before the connection closes, or the deadline of the earlier attempt could run out
    // during the reconnect and fail the new one. The next timer starts only when the new request
    // is sent.
    stopLoginTimer();
    // Connecting waits for the close to complete, because both connections go by the same name.
    director()->closeConnectionWithCompletion(connectionName::kZarlo, whileCurrent([this] { connectToZarloServer(); }));
}

// The director fails the connect for an address or a port that is not valid.
void ZarloStageController::connectToZarloServer() {
    director()->connectToZarloServerWithCompletion(
        connectionName::kZarlo, Quillmere::getZarloServerAddr(), Quillmere::getZarloServerPort(),
        whileCurrent([this](bool connected) { postLoginRequest(connected); }));
}

// Both ways of logging in meet here, with a fresh connection or one that was already open. The
// timer is registered before the request is sent, so it is in place for the answer to stop.
void ZarloStageController::postLoginRequest(bool connected) {
    if (!connected) return failLogin();
    UpdateManager::GetMe().RegisterUpdateFunc(
        kLoginTimer, [](float) { failLogin(); }, kLoginTimeout);
    send(ReqLoginCommand(*localPlayer()));
}

void ZarloStageController::processAckLoginMessageFunc(const Packet& packet, const Completion& completion) {
    stopLoginTimer();
    const auto answer = readMessage<wire::AckLogin>(packet);
    // Taking over the session and reporting success are separate tests. Any value but 0 stores the
    // session id and the balance, while only 1 is posted as a successful login.
    if (answer->success() != kLoginRefused) {
        sessionId_ = answer->sessionid();
        updateUserMoney(*answer);
    }
    postNotification(NotificationType_ZarloLoginFinished,
                     {kLoginSuccess(answer->success() == kLoginAccepted), kLoginFailReason(answer->failreason()),
                      kPlayTimes(answer->playtimes()), kDoubleTimes(answer->doubletimes())},
                     completion, OnStageSwitch::Keep);
}

// The notification goes first, with Keep, because the stage is switched right after it. The
// connection is closed before the switch, while this stage still has its director at hand.
void ZarloStageController::closeGame(int result, const Completion& completion) {
    postNotification(NotificationType_ZarloCloseZarlo, {kCloseResult(result)}, completion, OnStageSwitch::Keep);
    director()->closeConnectionWithCompletion(connectionName::kZarlo, {});
    switchToNextStage(kLobbyStage);
}

}  // namespace Mahjong
