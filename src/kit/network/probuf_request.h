#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scheduler.h"
#include "kit/network/connection.h"

namespace Quillmere::Network {

class NetworkProbufRequest;

enum NetErrorCode {
    NetErrorCode_NoNetwork = 0,
    /// The connection failed, or closed before an answer came.
    NetErrorCode_ConnectFailed = 1,
    NetErrorCode_Timeout = 2,
};

/// Hears how a request goes. One that has begun ends in one success or one error, unless it is cancelled.
class NetworkProbufRequestDelegate {
public:
    virtual void onRequestBegin(const NetworkProbufRequest& /*request*/) {}
    /// The answer is valid only during the call.
    virtual void onRequestSuccess(const NetworkProbufRequest& request, const PacketHeader* answer) = 0;
    virtual void onReequestError(NetErrorCode /*error*/, const NetworkProbufRequest& /*request*/) {}

protected:
    ~NetworkProbufRequestDelegate() = default;
};

/// One question and its answer on a connection of their own. Once sent, a request keeps itself alive until that
/// connection has closed; a delegate that goes before then calls `cancelByDelegate`.
class NetworkProbufRequest final : private ConnectionDelegate,
                                   public std::enable_shared_from_this<NetworkProbufRequest> {
public:
    static std::shared_ptr<NetworkProbufRequest> RequestFromProbufMessage(std::uint32_t requestId, MessagePtr message);

    NetworkProbufRequest(std::uint32_t requestId, MessagePtr message);

    /// Whether the request is under way. Unless it was so already, the delegate has been told why not.
    bool send(const std::string& host, std::uint16_t port, NetworkProbufRequestDelegate& delegate, float timeout);

    /// Ends the request without a word to the delegate.
    void cancel();
    static void cancelByRequestID(std::uint32_t requestId);
    static void cancelByDelegate(const NetworkProbufRequestDelegate* delegate);

    /// As `parsePacketBody`.
    static bool parseMessage(const PacketHeader* packet, google::protobuf::MessageLite& message);

    std::uint32_t requestId() const { return requestId_; }
    const MessagePtr& getRequestMessage() const { return message_; }

    /// The sender's own: set before `send`, read in the delegate's calls, and gone with the request.
    std::any userData;

private:
    void connectionDidConnectToHost(IConnection* connection, const std::string& host, std::uint16_t port) override;
    void connectionDidReadPacket(IConnection* connection, const PacketHeader* packet) override;
    void connectionDidDisconnected(IConnection* connection) override;

    void fail(NetErrorCode error);
    void stop();

    std::uint32_t requestId_;
    MessagePtr message_;
    bool sending_ = false;
    std::shared_ptr<IConnection> connection_;
    NetworkProbufRequestDelegate* delegate_ = nullptr;
    engine::Timer timeout_;
};

}  // namespace Quillmere::Network
