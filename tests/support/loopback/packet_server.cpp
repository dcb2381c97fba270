/*
 * Turns the byte stream of each loopback client into packets and back. What has gathered in a
 * peer's input is cut into whole packets, recorded in order of arrival and handed to the handler
 * of its message id, while replies take the opposite way through framed. Both directions get their
 * byte order from shiftOfByte, so reading and writing cannot disagree on it.
 */
#include "support/loopback/packet_server.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace support {
namespace {

constexpr std::size_t kWordSize = 4;

// SMsg sends the lowest byte first, the other framing the highest: byte 0 is shifted by 0 bits in
// the first and by 8 * 3 = 24 in the second.
std::size_t shiftOfByte(Framing framing, std::size_t index) {
    return CHAR_BIT * (framing == Framing::SMsg ? index : kWordSize - 1 - index);
}

std::string wordBytes(Framing framing, std::size_t word) {
    std::string bytes;
    for (std::size_t i = 0; i < kWordSize; ++i) bytes += static_cast<char>(word >> shiftOfByte(framing, i));
    return bytes;
}

std::uint32_t wordAt(Framing framing, const std::string& bytes, std::size_t index) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < kWordSize; ++i) {
        word |= std::uint32_t{static_cast<unsigned char>(bytes[index * kWordSize + i])} << shiftOfByte(framing, i);
    }
    return word;
}

// Leaves the input untouched until a whole packet is there, so one that is split over several
// reads is taken by a later call. With SMsg a body of 5 bytes needs 12 + 5 = 17, and what follows
// them stays for the next packet.
std::optional<Packet> takePacket(Framing framing, std::string& input) {
    // An empty packet is nothing but its header: three words for SMsg, two otherwise.
    const std::size_t headerSize = framed(framing, {}).size();
    if (input.size() < headerSize) return std::nullopt;
    const std::size_t length = wordAt(framing, input, 1);
    if (input.size() < headerSize + length) return std::nullopt;
    Packet packet{.messageId = wordAt(framing, input, 0),
                  .extra = framing == Framing::SMsg ? wordAt(framing, input, 2) : 0,
                  .body = input.substr(headerSize, length)};
    input.erase(0, headerSize + length);
    return packet;
}

}  // namespace

std::string framed(Framing framing, const Packet& packet) {
    const std::string extra = framing == Framing::SMsg ? wordBytes(framing, packet.extra) : "";
    return wordBytes(framing, packet.messageId) + wordBytes(framing, packet.body.size()) + extra + packet.body;
}

void PacketServer::send(const PeerPtr& peer, std::uint32_t messageId,
                        const google::protobuf::MessageLite& message) const {
    send(peer, Quillmere::Network::makePacket(messageId, &message));
}

void PacketServer::broadcast(std::uint32_t messageId, const google::protobuf::MessageLite& message) const {
    for (const PeerPtr& peer : peers()) send(peer, messageId, message);
}

std::size_t PacketServer::count(std::uint32_t messageId) const {
    return std::ranges::count(received_, messageId, &Packet::messageId);
}

Packet PacketServer::lastPacket(std::uint32_t messageId) const {
    const auto found = std::ranges::find(received_.rbegin(), received_.rend(), messageId, &Packet::messageId);
    return found == received_.rend() ? Packet{} : *found;
}

void PacketServer::serve(const PeerPtr& peer) {
    // One read may bring several packets, so this goes on until the rest is too short.
    while (const std::optional<Packet> packet = takePacket(framing_, peer->input)) {
        // Recorded before the handler runs, so a handler that asks for the count already finds
        // this packet in it.
        received_.push_back(*packet);
        // A copy, because a handler may replace itself.
        if (const Handler handler = handlers_[packet->messageId]) handler(peer, *packet);
    }
}

}  // namespace support
