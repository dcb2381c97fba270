#pragma once

#include <cstdint>

#include "kit/buffers/buffer_array.h"
#include "kit/network/packet.h"
#include "kit/network/wire_headers.h"

namespace Quillmere::Network {

/// Cuts the bytes of a receive chain into packets.
template <class Header>
class InternalReader {
public:
    explicit InternalReader(xyr::common::BufferArray& chain) : chain_(chain) {}

    /// Whether a whole packet has arrived. Passes over the one before it if that was not read.
    bool readHead();
    /// Takes the packet that `readHead` has found out of the chain.
    PacketHeader readBody();

    /// A header has announced a body over the limit, and nothing can be read after it.
    bool failed() const { return state_ == State::Failed; }

private:
    enum class State { AwaitingHeader, AwaitingBody, Complete, Failed };

    void readHeader();

    xyr::common::BufferArray& chain_;
    State state_ = State::AwaitingHeader;
    std::uint32_t messageId_ = 0;
    std::uint32_t length_ = 0;
    std::uint32_t extra_ = 0;
};

/// Frames packets into a send chain.
template <class Header>
class InternalWriter {
public:
    explicit InternalWriter(xyr::common::BufferArray& chain) : chain_(chain) {}

    void write(const PacketHeader& packet);

private:
    xyr::common::BufferArray& chain_;
};

}  // namespace Quillmere::Network
