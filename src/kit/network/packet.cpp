/*
 * Turns protobuf messages into packet bodies and back through protobuf's partial calls, so a
 * missing required field makes neither direction fail.
 */
#include "kit/network/packet.h"

#include <google/protobuf/message_lite.h>

namespace Quillmere::Network {

PacketHeader makePacket(std::uint32_t messageId, const google::protobuf::MessageLite* message, std::uint32_t extra) {
    return {.messageId = messageId, .extra = extra, .body = message ? message->SerializePartialAsString() : ""};
}

bool parsePacketBody(const PacketHeader& packet, google::protobuf::MessageLite& message) {
    return message.ParsePartialFromString(packet.body);
}

}  // namespace Quillmere::Network
