#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "XKit/XyranProtocol/protocol/XyranConn.pb.h"
#include "XKit/XyranProtocol/protocol/XyranPay.pb.h"
#include "kit/common/device.h"
#include "support/loopback/packet_server.h"

namespace support {

/// A stand-in for the account and payment platform. Guests and open ids always get in, own accounts with their
/// password; it registers accounts, takes orders and reports them as they are settled. Any of its answers can be
/// replaced through `on`, `onPacket` or `alwaysAnswer`.
class PlatformServer : public PacketServer {
public:
    enum class OrderState { Paid = 0, Pending = 1, Failed = 2 };

    static constexpr const char* kGuestName = "guest";
    static constexpr std::int64_t kStartingCoins = 50000;
    static constexpr std::int64_t kCoinsPerOrder = 1000;

    /// Its login reply names no lobby server until one is added.
    PlatformServer();

    /// Names a loopback port as a lobby server, for players with coins in [minCoins, maxCoins); -1 is no upper bound.
    void addLobby(std::uint16_t port, std::int64_t minCoins = 0, std::int64_t maxCoins = -1);
    void addAccount(const std::string& userName, const std::string& password) { passwords_[userName] = password; }
    /// What the verify picture with this id shows.
    static std::string verifyText(int verifyId);

    /// A paid order is also reported to the next poll.
    void settle(const std::string& statement, OrderState state);

    void alwaysAnswer(std::uint32_t requestId, const google::protobuf::MessageLite& reply);

    /// What every successful login is answered with: set `MsgUrl`, coins or bulletins here. The user name, and the
    /// role name unless it is set, are those of the login.
    ACKQuickConn loginReply;
    /// Polls are told to come again after so many seconds; 0 ends them.
    int nextPollTime = 0;
    /// How the client encrypts a password. By default the installed shell is asked, as the client asks it.
    std::function<std::string(const std::string&)> passwordCipher = xyr::common::encryptionString;

private:
    template <class Request, class Reply>
    void answerWith(std::uint32_t requestId, Reply (PlatformServer::*answer)(const Request&));

    ACKQuickConn logIn(const REQQuickConn& request);
    ACKXyranReg registerAccount(const REQXyranReg& request);
    ACKXyranNewVerify issueVerifyCode(const REQXyranNewVerify& request);
    ACKXyranPayConn takePayOrder(const REQXyranPayConn& request);
    ACKProductConn takeProductOrder(const REQProductConn& request);
    ACKXyranPayTrack trackOrder(const REQXyranPayTrack& request);
    ACKXyranPayTrack4User reportPayments(const REQXyranPayTrack4User& request);

    /// Answers its statement: "order-1", "order-2" and so on.
    std::string openOrder(const std::string& roleName, const std::string& payType);

    std::map<std::string, std::string> passwords_;
    int lastVerifyId_ = 0;
    std::map<std::string, ACKXyranPayTrack> orders_;
    std::vector<std::string> unreportedPayments_;
};

}  // namespace support
