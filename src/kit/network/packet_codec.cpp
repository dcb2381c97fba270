/*
 * Cuts packets out of a byte chain and frames them into one, for both header layouts. `readHead`
 * moves a reader from header to body to complete as bytes arrive, and `readBody` takes the body
 * and starts over. A header leaves the chain as soon as it is whole, so its values wait in the
 * reader's fields until the body has come.
 */
#include "kit/network/packet_codec.h"

#include <array>

#include <endian.h>
#include <google/protobuf/io/coded_stream.h>

#include "kit/buffers/streams.h"

namespace Quillmere::Network {
namespace {

using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;

/// The words of the longest header; a shorter one has only the first of them on the wire.
using Words = std::array<std::uint32_t, SMsgHeader::kWords>;

template <class Header>
constexpr int kHeaderSize = Header::kWords * sizeof(std::uint32_t);

/// From the wire's byte order to this machine's, or back: it is the same swap.
template <class Header>
Words reordered(Words words) {
    for (std::uint32_t& word : words) word = Header::kByteOrder == std::endian::big ? be32toh(word) : le32toh(word);
    return words;
}

}  // namespace

template <class Header>
bool InternalReader<Header>::readHead() {
    // Still complete means that `readBody` was not called, so the old body lies at the front of
    // the chain and must go first.
    if (state_ == State::Complete) {
        chain_.completeSend(length_);
        state_ = State::AwaitingHeader;
    }
    if (state_ == State::AwaitingHeader) readHeader();
    if (state_ == State::AwaitingBody && chain_.readable() >= length_) state_ = State::Complete;
    return state_ == State::Complete;
}

template <class Header>
PacketHeader InternalReader<Header>::readBody() {
    state_ = State::AwaitingHeader;
    PacketHeader packet{.messageId = messageId_, .extra = extra_, .body = std::string(length_, '\0')};
    xyr::common::InputStream stream(chain_);
    if (length_ > 0) CodedInputStream(&stream).ReadRaw(packet.body.data(), static_cast<int>(length_));
    return packet;
}

template <class Header>
void InternalReader<Header>::readHeader() {
    if (chain_.readable() < kHeaderSize<Header>) return;
    xyr::common::InputStream stream(chain_);
    Words words{};
    CodedInputStream(&stream).ReadRaw(words.data(), kHeaderSize<Header>);
    // With two words on the wire the third stays 0 from the initialisation, so `extra` is 0 for
    // `ZArloHeader`.
    const auto [messageId, length, extra] = reordered<Header>(words);
    // Checked before the length is stored, so `readBody` allocates at most 10485760 bytes and its
    // cast to `int` cannot overflow.
    if (length > kLongestBody) {
        stream.rollback();
        state_ = State::Failed;
        return;
    }
    messageId_ = messageId;
    length_ = length;
    extra_ = extra;
    state_ = State::AwaitingBody;
}

template <class Header>
void InternalWriter<Header>::write(const PacketHeader& packet) {
    const Words words =
        reordered<Header>({packet.messageId, static_cast<std::uint32_t>(packet.body.size()), packet.extra});
    xyr::common::OutputStream stream(chain_);
    CodedOutputStream output(&stream);
    output.WriteRaw(words.data(), kHeaderSize<Header>);
    output.WriteString(packet.body);
}

// The member templates are defined in this source, so another header type needs its own pair of
// instantiations here.
template class InternalReader<SMsgHeader>;
template class InternalReader<ZArloHeader>;
template class InternalWriter<SMsgHeader>;
template class InternalWriter<ZArloHeader>;

}  // namespace Quillmere::Network
