#include "game/controller/connection_info.h"

#include "framework/runtime/async_call.h"
#include "framework/runtime/lifetime.h"
#include "kit/sockets/address.h"

namespace Mahjong {
namespace {

constexpr float kConnectTimeOut = 20.0f;

}  // namespace

using Quillmere::callFunctionAsync;
using Quillmere::whileAlive;

void ConnectionInfo::connectToServer(ConnectionFactory makeConnection, const std::string& host, int port,
                                     ConnectCompletion completion) {
    if (connection_) return;
    connectCompletion_ = completion ? std::move(completion) : [](bool) {};
    if (!xyr::net::isServerAddress(host, port)) return connectionDidDisconnected(nullptr);

    const auto connection = connection_ = makeConnection(this);
    connection->connectToHost(host, static_cast<std::uint16_t>(port), kConnectTimeOut);
}

// A drop reported just before the close is still the stage's to hear of.
void ConnectionInfo::close(Completion completion) {
    if (!connection_) return callFunctionAsync(std::move(completion));

    closeCompletions_.push_back(std::move(completion));
    connection_->disconnect();
}

void ConnectionInfo::connectionDidConnectToHost(Connection*, const std::string&, std::uint16_t) {
    const auto self = shared_from_this();
    if (connectCompletion_ && !isClosing()) std::exchange(connectCompletion_, nullptr)(true);
}

void ConnectionInfo::connectionDidDisconnected(Connection*) {
    const auto self = shared_from_this();
    // The name is free from here on, but the connection that is calling lives until the next frame.
    callFunctionAsync([ended = std::exchange(connection_, nullptr)] {});

    dropPending_ = !connectCompletion_ && !isClosing();
    if (dropPending_) {
        callFunctionAsync(whileAlive(self, [this] {
            if (std::exchange(dropPending_, false)) disconnected_();
        }));
    }
    // The close is done in the next frame, and its caller hears of it in the frame after.
    for (Completion& closed : std::exchange(closeCompletions_, {})) {
        callFunctionAsync([closed = std::move(closed)]() mutable { callFunctionAsync(std::move(closed)); });
    }
    if (connectCompletion_) std::exchange(connectCompletion_, nullptr)(false);
}

void ConnectionInfo::connectionDidReadPacket(Connection* connection, const Quillmere::Network::PacketHeader* packet) {
    const auto self = shared_from_this();
    // Packets that were waiting when a close began are still delivered until the socket has closed.
    connection->setResponsable(false);
    const auto ticket = std::make_shared<const std::uint64_t>(++packetsRead_);
    dataArrived_(*packet, whileAlive(self, [this, ticket] { readPacketCompletion(*ticket); }));
    releaseWhenAbandoned(ticket, *ticket);
}

void ConnectionInfo::readPacketCompletion(std::uint64_t packetNumber) {
    if (!isHolding(packetNumber)) return;
    const auto connection = connection_;
    connection->setResponsable(true);
}

// A completion can be dropped on its way: by a stage switch, or by a step of a round that is over. Every copy of it
// holds the ticket, so a ticket that has expired means that nobody is left to release the packet.
void ConnectionInfo::releaseWhenAbandoned(std::weak_ptr<const std::uint64_t> ticket, std::uint64_t packetNumber) {
    if (!isHolding(packetNumber)) return;
    if (ticket.expired()) return readPacketCompletion(packetNumber);
    callFunctionAsync(whileAlive(weak_from_this(), [=, this] { releaseWhenAbandoned(ticket, packetNumber); }));
}

bool ConnectionInfo::isHolding(std::uint64_t packetNumber) const {
    return connection_ && !connection_->responsable() && packetNumber == packetsRead_;
}

}  // namespace Mahjong
