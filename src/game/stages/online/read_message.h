#pragma once

#include "game/controller/stage.h"

namespace Mahjong {

/// The packet's message. A damaged body gives the fields before the damage.
template <class Message>
std::shared_ptr<Message> readMessage(const Packet& packet) {
    std::shared_ptr<Message> message;
    Quillmere::Network::readMessageFromNetworkPacket(message, &packet);
    return message;
}

/// Null for a damaged body: for the messages whose defaults would overwrite the player's profile.
template <class Message>
std::shared_ptr<Message> readIntactMessage(const Packet& packet) {
    std::shared_ptr<Message> message;
    bool wellFormed = false;
    Quillmere::Network::readMessageFromNetworkPacket(message, &packet, &wellFormed);
    return wellFormed ? message : nullptr;
}

}  // namespace Mahjong
