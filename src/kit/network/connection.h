#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "kit/network/packet.h"
#include "kit/network/wire_headers.h"

namespace Quillmere::Network {

/// A stream of packets to and from one server.
class IConnection {
public:
    virtual ~IConnection() = default;

    /// Starts to connect to a numeric IPv4 host, for at most `timeout` seconds if that is above 0. When it answers
    /// false, the delegate has been told of a disconnect already. A connection that has a socket refuses.
    virtual bool connectToHost(const std::string& host, std::uint16_t port, float timeout) = 0;
    /// Asks to close; the delegate hears of it from the network pump, never inside this call.
    virtual void disconnect() = 0;
    /// A packet sent before the connect has finished leaves when it has. No message gives an empty body.
    virtual void sendPacket(std::uint32_t messageId, std::uint32_t extra, const MessagePtr& message) = 0;

    /// While a connection is not responsable, received packets wait in it.
    virtual void setResponsable(bool responsable) = 0;
    virtual bool responsable() const = 0;

    virtual const std::string& connectedHost() const = 0;
};

/// Hears what happens to a connection. It may let go of the connection inside any of these calls.
class ConnectionDelegate {
public:
    virtual ~ConnectionDelegate() = default;

    virtual void connectionDidConnectToHost(IConnection* connection, const std::string& host, std::uint16_t port) = 0;
    /// The packet is valid only during the call.
    virtual void connectionDidReadPacket(IConnection* connection, const PacketHeader* packet) = 0;
    /// Every end, and every connect that fails or times out.
    virtual void connectionDidDisconnected(IConnection* connection) = 0;
};

/// Received packets that may wait while a connection is not responsable, by count and by the bytes of their bodies.
/// A round keeps a few dozen waiting at most; a server that sends more than this while the game waits is taken as lost.
inline constexpr std::size_t kMostWaitingPackets = 20000;
inline constexpr std::size_t kMostWaitingBytes = std::size_t{64} << 20;

/// A new connection that speaks `SMsgHeader` or `ZArloHeader`; null without a delegate. When the last pointer to it
/// goes, it closes its socket, stops its timer, drops its packets and never calls the delegate again.
template <class Header>
std::shared_ptr<IConnection> connectionWithDelegate(ConnectionDelegate* delegate);

}  // namespace Quillmere::Network
