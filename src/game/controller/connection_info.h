#pragma once

#include <vector>

#include "game/controller/director.h"

namespace Mahjong {

/// The controller's record of one named connection. It hands packets over one at a time.
class ConnectionInfo final : public Quillmere::Network::ConnectionDelegate,
                             public std::enable_shared_from_this<ConnectionInfo> {
public:
    using Connection = Quillmere::Network::IConnection;
    using ConnectionFactory = std::shared_ptr<Connection> (*)(ConnectionDelegate*);
    using DataArrived = std::function<void(const Quillmere::Network::PacketHeader& packet, const Completion& done)>;

    /// `disconnected` runs in the frame after an end that nobody asked for.
    ConnectionInfo(DataArrived dataArrived, Completion disconnected)
        : dataArrived_(std::move(dataArrived)), disconnected_(std::move(disconnected)) {}

    void connectToServer(ConnectionFactory makeConnection, const std::string& host, int port,
                         ConnectCompletion completion);
    /// The completion runs in the frame after the connection has ended.
    void close(Completion completion);

    /// Null before the connect and after the end.
    const std::shared_ptr<Connection>& connection() const { return connection_; }

private:
    void connectionDidConnectToHost(Connection* connection, const std::string& host, std::uint16_t port) override;
    void connectionDidReadPacket(Connection* connection, const Quillmere::Network::PacketHeader* packet) override;
    void connectionDidDisconnected(Connection* connection) override;

    void readPacketCompletion(std::uint64_t packetNumber);
    void releaseWhenAbandoned(std::weak_ptr<const std::uint64_t> ticket, std::uint64_t packetNumber);
    bool isHolding(std::uint64_t packetNumber) const;
    bool isClosing() const { return !closeCompletions_.empty(); }

    DataArrived dataArrived_;
    Completion disconnected_;
    std::shared_ptr<Connection> connection_;
    ConnectCompletion connectCompletion_;
    std::vector<Completion> closeCompletions_;
    std::uint64_t packetsRead_ = 0;
    /// An end has been reported that the owner has not heard of yet.
    bool dropPending_ = false;
};

}  // namespace Mahjong
