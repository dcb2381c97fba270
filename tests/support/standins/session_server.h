#pragma once

#include "support/loopback/packet_server.h"

namespace support {

/// A packet server that serves one player at a time: the one who last introduced themselves.
class SessionServer : public PacketServer {
public:
    using PacketServer::PacketServer;

    /// Sends to the player, through `beforeSending`.
    void say(std::uint32_t messageId, const google::protobuf::MessageLite& message) {
        Packet packet = Quillmere::Network::makePacket(messageId, &message);
        if (beforeSending) beforeSending(packet);
        if (player_) send(player_, packet);
    }

    bool isPlayerConnected() const { return player_ && player_->isOpen(); }

    /// Hangs up on the player, as a failing network would.
    virtual void cutConnection() {
        if (player_) player_->close();
    }

    /// Sees, and may change, every packet that the server says.
    std::function<void(Packet&)> beforeSending;

protected:
    void adopt(const PeerPtr& peer) { player_ = peer; }

    /// Binds a message id to a function that takes the player's message.
    template <class Message, class Function>
    void hear(std::uint32_t messageId, Function function) {
        on<Message>(messageId, [this, function](const PeerPtr& peer, const Message& message) {
            if (peer == player_) function(message);
        });
    }

private:
    PeerPtr player_;
};

}  // namespace support
