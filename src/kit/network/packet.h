#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace google::protobuf {
class MessageLite;
}

namespace Quillmere::Network {

using MessagePtr = std::shared_ptr<google::protobuf::MessageLite>;

/// One packet: the words of its header, and its body.
struct PacketHeader {
    std::uint32_t messageId = 0;
    std::uint32_t extra = 0;
    std::string body;
};

/// Serialises without asking for required fields. No message gives an empty body.
PacketHeader makePacket(std::uint32_t messageId, const google::protobuf::MessageLite* message, std::uint32_t extra = 0);

/// Fills `message` with every field that can be read, and answers whether the body was well formed on the wire.
/// One that only lacks required fields is.
bool parsePacketBody(const PacketHeader& packet, google::protobuf::MessageLite& message);

/// Makes a message of the packet's body. A damaged body still gives one, with the fields before the damage, so the
/// answer is always true; a caller that must not act on half a message passes `wellFormed`.
template <class Message>
bool readMessageFromNetworkPacket(std::shared_ptr<Message>& message, const PacketHeader* packet,
                                  bool* wellFormed = nullptr) {
    message = std::make_shared<Message>();
    const bool parsed = parsePacketBody(*packet, *message);
    if (wellFormed) *wellFormed = parsed;
    return true;
}

/// An outgoing command.
class INetworkCommandPacket {
public:
    virtual ~INetworkCommandPacket() = default;

    virtual std::uint32_t messageId() const = 0;
    /// Null for a command without a body.
    virtual MessagePtr getPacket() const = 0;
};

/// The base of the command that travels under `Id`.
template <std::uint32_t Id>
class NetworkCommandPacket : public INetworkCommandPacket {
public:
    std::uint32_t messageId() const final { return Id; }
};

}  // namespace Quillmere::Network
