#pragma once

#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "kit/network/packet.h"

namespace Mahjong {

/// A command whose message is made, from its arguments and the model, when the command is.
template <std::uint32_t Id>
class Command : public Quillmere::Network::NetworkCommandPacket<Id> {
public:
    /// A command without a body.
    Command() = default;

    Quillmere::Network::MessagePtr getPacket() const final { return message_; }

protected:
    /// Makes the command's message, for the constructor to fill.
    template <class Message>
    Message& makeMessage() {
        const auto message = std::make_shared<Message>();
        message_ = message;
        return *message;
    }

private:
    Quillmere::Network::MessagePtr message_;
};

}  // namespace Mahjong
