#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/network/packet.h"
#include "support/loopback/loopback_server.h"

namespace support {

using Packet = Quillmere::Network::PacketHeader;

enum class Framing { SMsg, ZArlo };

/// A packet's bytes on the wire. Written apart from the client's framing, so that each checks the other.
std::string framed(Framing framing, const Packet& packet);

/// A loopback server that speaks packets. It records all that it receives and answers as it is scripted to:
///
///     server.on<ReqLogin>(kLogin, [&](const PeerPtr& peer, const ReqLogin&) { server.send(peer, kLoginAck, ack); });
class PacketServer : public LoopbackServer {
public:
    using Handler = std::function<void(const PeerPtr&, const Packet&)>;

    explicit PacketServer(Framing framing = Framing::SMsg) : framing_(framing) {}

    /// Replaces the handler of a message id; with null, such packets are only recorded.
    void onPacket(std::uint32_t messageId, Handler handler) { handlers_[messageId] = std::move(handler); }

    template <class Message>
    void on(std::uint32_t messageId, std::function<void(const PeerPtr&, const Message&)> handler) {
        onPacket(messageId,
                 [handler](const PeerPtr& peer, const Packet& packet) { handler(peer, parsed<Message>(packet)); });
    }

    void send(const PeerPtr& peer, const Packet& packet) const { peer->sendBytes(framed(framing_, packet)); }
    void send(const PeerPtr& peer, std::uint32_t messageId, const google::protobuf::MessageLite& message) const;
    /// Sends to every connected client.
    void broadcast(std::uint32_t messageId, const google::protobuf::MessageLite& message) const;

    const std::vector<Packet>& received() const { return received_; }
    std::size_t count(std::uint32_t messageId) const;
    void forgetReceived() { received_.clear(); }

    /// The latest message received under the id; an empty one if there was none.
    template <class Message>
    Message last(std::uint32_t messageId) const {
        return parsed<Message>(lastPacket(messageId));
    }
    Packet lastPacket(std::uint32_t messageId) const;

private:
    template <class Message>
    static Message parsed(const Packet& packet) {
        Message message;
        Quillmere::Network::parsePacketBody(packet, message);
        return message;
    }

    void serve(const PeerPtr& peer) override;

    Framing framing_;
    std::map<std::uint32_t, Handler> handlers_;
    std::vector<Packet> received_;
};

}  // namespace support
