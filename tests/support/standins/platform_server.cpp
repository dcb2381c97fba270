/*
 * Registers a handler for each request in the constructor and works out the reply from state held
 * in memory. Logins and registrations share the password map, and orders stay in one map from
 * opening to tracking. A payment runs from takePayOrder or takeProductOrder through settle to
 * reportPayments, which hands over what settle has queued. The state is read when a request
 * arrives, so a change to loginReply or nextPollTime counts from the next request on.
 */
#include "support/standins/platform_server.h"

#include <utility>

#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "support/standins/verify_picture.h"

namespace support {
namespace {

namespace Command = Mahjong::PlatformCommand;

constexpr int kAccepted = 0;
constexpr int kRefused = 1;
// Lies outside the OrderState values 0 to 2, since trackOrder reports both through ackresult.
constexpr int kUnknownOrder = -1;
constexpr int kOwnAccountLogin = 1;
constexpr int kWrongPassword = 1;

// GB2312, as the platform's texts are.
constexpr const char* kWrongCodeText = "\xD1\xE9\xD6\xA4\xC2\xEB\xB4\xED\xCE\xF3";  // 验证码错误
constexpr const char* kNameTakenText = "\xD5\xCB\xBA\xC5\xD2\xD1\xB4\xE6\xD4\xDA";  // 账号已存在

}  // namespace

// The handler keeps `this` and calls the member for each request; the reply goes out under the
// request's own id with ACK_FLAG set.
template <class Request, class Reply>
void PlatformServer::answerWith(std::uint32_t requestId, Reply (PlatformServer::*answer)(const Request&)) {
    on<Request>(requestId, [=, this](const PeerPtr& peer, const Request& request) {
        send(peer, ACK_FLAG | requestId, (this->*answer)(request));
    });
}

PlatformServer::PlatformServer() {
    loginReply.set_ackresult(kAccepted);
    loginReply.set_coincnt(kStartingCoins);
    loginReply.set_dremlincoin(kStartingCoins);
    loginReply.set_cert("stand-in certificate");

    answerWith(Command::kLogin, &PlatformServer::logIn);
    answerWith(Command::kRegister, &PlatformServer::registerAccount);
    answerWith(Command::kVerify, &PlatformServer::issueVerifyCode);
    answerWith(Command::kPay, &PlatformServer::takePayOrder);
    answerWith(Command::kProductOrder, &PlatformServer::takeProductOrder);
    answerWith(Command::kPayTrack, &PlatformServer::trackOrder);
    answerWith(Command::kPayTrackForUser, &PlatformServer::reportPayments);
}

// The room's id is the list size after the entry was added, so the first lobby is "1". The entry
// must be complete before it is copied to the second list.
void PlatformServer::addLobby(std::uint16_t port, std::int64_t minCoins, std::int64_t maxCoins) {
    VLRoomInfo& room = *loginReply.add_roomlist();
    room.set_roomid(std::to_string(loginReply.roomlist_size()));
    room.set_roomip(kLoopbackHost);
    room.set_roomport(std::to_string(port));
    room.set_roommingold(std::to_string(minCoins));
    room.set_roommaxgold(std::to_string(maxCoins));
    *loginReply.add_roomsvrlist() = room;
}

// Derives the code from the id alone, so issued codes need no storage. Id 1 gives 1000 + 3617 =
// 4617, id 3 gives 1000 + 10851 % 9000 = 2851. Ids from 0 up stay within 1000 to 9999, hence four
// digits.
std::string PlatformServer::verifyText(int verifyId) {
    constexpr int kLeast = 1000;
    constexpr int kCodes = 9000;
    constexpr long kStride = 3617;
    return std::to_string(kLeast + verifyId * kStride % kCodes);
}

// The statement must come from openOrder, as `at` throws for an unknown one. Each call with Paid
// queues a report, so settling an order as paid twice reports it twice.
void PlatformServer::settle(const std::string& statement, OrderState state) {
    orders_.at(statement).set_ackresult(static_cast<int>(state));
    if (state == OrderState::Paid) unreportedPayments_.push_back(statement);
}

void PlatformServer::alwaysAnswer(std::uint32_t requestId, const google::protobuf::MessageLite& reply) {
    const Packet packet = Quillmere::Network::makePacket(ACK_FLAG | requestId, &reply);
    onPacket(requestId, [this, packet](const PeerPtr& peer, const Packet&) { send(peer, packet); });
}

// Only own-account logins can be refused. The stored password goes through passwordCipher at
// login, so the cipher may be replaced after accounts were added.
ACKQuickConn PlatformServer::logIn(const REQQuickConn& request) {
    const auto account = passwords_.find(request.username());
    const bool passwordFits = account != passwords_.end() && passwordCipher(account->second) == request.pwd();
    ACKQuickConn reply;
    if (request.logintype() == kOwnAccountLogin && !passwordFits) {
        reply.set_ackresult(kRefused);
        reply.set_errorcode(kWrongPassword);
        return reply;
    }
    reply = loginReply;
    reply.set_username(request.username().empty() ? kGuestName : request.username());
    if (!reply.has_rolename()) reply.set_rolename(reply.username());
    return reply;
}

// The code is checked first, so a wrong one registers nothing. For a name already taken, emplace
// leaves the existing password as it is.
ACKXyranReg PlatformServer::registerAccount(const REQXyranReg& request) {
    ACKXyranReg reply;
    if (request.verifystr() != verifyText(request.verifyid())) {
        reply.set_errorstr(kWrongCodeText);
    } else if (!passwords_.emplace(request.username(), request.pwd()).second) {
        reply.set_errorstr(kNameTakenText);
    }
    reply.set_ackresult(reply.has_errorstr() ? kRefused : kAccepted);
    return reply;
}

ACKXyranNewVerify PlatformServer::issueVerifyCode(const REQXyranNewVerify&) {
    ACKXyranNewVerify reply;
    reply.set_ackresult(kAccepted);
    reply.set_verifyid(++lastVerifyId_);
    reply.set_verify(verifyPicture(verifyText(lastVerifyId_)));
    return reply;
}

ACKXyranPayConn PlatformServer::takePayOrder(const REQXyranPayConn& request) {
    ACKXyranPayConn reply;
    reply.set_ackresult(kAccepted);
    reply.set_statement(openOrder(request.rolename(), request.paytype()));
    reply.set_paytype(request.paytype());
    reply.set_coins(kCoinsPerOrder);
    return reply;
}

ACKProductConn PlatformServer::takeProductOrder(const REQProductConn& request) {
    ACKProductConn reply;
    reply.set_productid(request.productid());
    reply.set_statement(openOrder(request.rolename(), request.paytype()));
    reply.set_paycode("code of " + reply.statement());
    reply.set_paytype(request.paytype());
    reply.set_coins(kCoinsPerOrder);
    return reply;
}

ACKXyranPayTrack PlatformServer::trackOrder(const REQXyranPayTrack& request) {
    if (orders_.contains(request.statement())) return orders_.at(request.statement());
    ACKXyranPayTrack reply;
    reply.set_ackresult(kUnknownOrder);
    reply.set_statement(request.statement());
    return reply;
}

ACKXyranPayTrack4User PlatformServer::reportPayments(const REQXyranPayTrack4User& request) {
    ACKXyranPayTrack4User reply;
    reply.set_ackresult(kAccepted);
    reply.set_rolename(request.rolename());
    reply.set_nexttime(nextPollTime);
    // The exchange empties the queue as it is read, so a payment is reported to one poll only,
    // whichever role asks.
    for (const std::string& statement : std::exchange(unreportedPayments_, {})) {
        XyranPayInfo& payment = *reply.add_xyranpayinfolist();
        payment.set_statement(statement);
        payment.set_paytype(orders_.at(statement).paytype());
        payment.set_coins(orders_.at(statement).coins());
    }
    return reply;
}

std::string PlatformServer::openOrder(const std::string& roleName, const std::string& payType) {
    // Counted before the insertion below; orders are not erased, so the number stays unique.
    const std::string statement = "order-" + std::to_string(orders_.size() + 1);
    ACKXyranPayTrack& order = orders_[statement];
    order.set_ackresult(static_cast<int>(OrderState::Pending));
    order.set_statement(statement);
    order.set_rolename(roleName);
    order.set_paytype(payType);
    order.set_coins(kCoinsPerOrder);
    return statement;
}

}  // namespace support
