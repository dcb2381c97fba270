/*
 * Runs one question and answer over a connection of its own. `send` puts the request in a shared
 * list, starts a timer and connects; the message goes out once the connection stands, and the
 * first packet back ends the request. Success, failure and cancelling all pass through `stop`,
 * which clears `sending_`, so later events stay silent. The list lets go of the request only when
 * the disconnect is reported.
 */
#include "kit/network/probuf_request.h"

#include <utility>
#include <vector>

#include "kit/common/device.h"
#include "kit/common/log.h"

namespace Quillmere::Network {
namespace {

/// The requests whose connections have not closed yet.
std::vector<std::shared_ptr<NetworkProbufRequest>>& liveRequests() {
    static std::vector<std::shared_ptr<NetworkProbufRequest>> requests;
    return requests;
}

}  // namespace

std::shared_ptr<NetworkProbufRequest> NetworkProbufRequest::RequestFromProbufMessage(std::uint32_t requestId,
                                                                                     MessagePtr message) {
    return std::make_shared<NetworkProbufRequest>(requestId, std::move(message));
}

// A request must be owned by a `shared_ptr`, as `make_shared` arranges: `send` calls
// `shared_from_this`, which throws without such an owner.
NetworkProbufRequest::NetworkProbufRequest(std::uint32_t requestId, MessagePtr message)
    : requestId_(requestId), message_(std::move(message)) {}

bool NetworkProbufRequest::send(const std::string& host, std::uint16_t port, NetworkProbufRequestDelegate& delegate,
                                float timeout) {
    if (sending_) {
        xyr::core::FLog(xyr::core::LogType::Error, "网络正在发送中,再次调用发送，不做处理");
        return false;
    }
    delegate_ = &delegate;
    if (!xyr::common::hasNetwork()) {
        delegate.onReequestError(NetErrorCode_NoNetwork, *this);
        return false;
    }
    delegate.onRequestBegin(*this);

    // Under way before the connect starts, so that one which fails at once ends the request like any other.
    const auto self = shared_from_this();
    sending_ = true;
    liveRequests().push_back(self);
    // This timer covers the connect and the wait for the answer together; the same number given to
    // `connectToHost` limits the connect alone.
    if (timeout > 0) timeout_.once(timeout, [this] { fail(NetErrorCode_Timeout); });
    // Stored before connecting, because a connect that fails at once calls back into `fail`, and
    // `stop` then uses this pointer.
    connection_ = connectionWithDelegate<SMsgHeader>(this);
    return connection_->connectToHost(host, port, timeout);
}

void NetworkProbufRequest::cancel() {
    if (sending_) stop();
}

void NetworkProbufRequest::cancelByRequestID(std::uint32_t requestId) {
    // `cancel` only asks the connection to close. The erase comes with the later disconnect
    // report, so the list does not change during this loop.
    for (const auto& request : liveRequests()) {
        if (request->requestId_ == requestId) request->cancel();
    }
}

void NetworkProbufRequest::cancelByDelegate(const NetworkProbufRequestDelegate* delegate) {
    for (const auto& request : liveRequests()) {
        if (request->delegate_ == delegate) request->cancel();
    }
}

bool NetworkProbufRequest::parseMessage(const PacketHeader* packet, google::protobuf::MessageLite& message) {
    return parsePacketBody(*packet, message);
}

void NetworkProbufRequest::connectionDidConnectToHost(IConnection* connection, const std::string&, std::uint16_t) {
    if (message_) connection->sendPacket(requestId_, 0, message_);
}

// The first packet is the answer, whatever its id; others may follow it in the same read.
void NetworkProbufRequest::connectionDidReadPacket(IConnection*, const PacketHeader* packet) {
    if (!sending_) return;
    stop();
    delegate_->onRequestSuccess(*this, packet);
}

void NetworkProbufRequest::connectionDidDisconnected(IConnection*) {
    // The list may hold the last pointer to this request, so `self` keeps it alive past the erase
    // and through the delegate's call.
    const auto self = shared_from_this();
    std::erase(liveRequests(), self);
    if (sending_) fail(NetErrorCode_ConnectFailed);
}

void NetworkProbufRequest::fail(NetErrorCode error) {
    stop();
    delegate_->onReequestError(error, *this);
}

void NetworkProbufRequest::stop() {
    sending_ = false;
    timeout_.stop();
    connection_->disconnect();
}

}  // namespace Quillmere::Network
