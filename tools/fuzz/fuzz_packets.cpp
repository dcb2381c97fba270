// Feeds arbitrary bytes, in reads of arbitrary sizes, to the packet readers and to the deepest messages that servers
// send. Besides not crashing, the packets that come out must frame back to the very bytes that went in.

#include <cstdlib>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/XyranConn.pb.h"
#include "XKit/XyranProtocol/protocol/ZarloServerMessage.pb.h"
#include "kit/network/packet_codec.h"

namespace {

using namespace Quillmere::Network;
using xyr::common::BufferArray;

constexpr std::size_t kLongestRead = 512;

template <class... Messages>
void parseAsEach(const PacketHeader& packet) {
    const auto parse = [&](auto message) { parsePacketBody(packet, message); };
    (parse(Messages()), ...);
}

/// Uses up most of the first buffer, so that short inputs cross into the second.
void spendAllBut(BufferArray& chain, std::size_t room) {
    chain.completeRecv(BufferArray::kBufferSize - room);
    chain.completeSend(chain.readable());
}

std::string contentsOf(const BufferArray& chain) {
    std::string bytes;
    for (std::size_t i = 0; i < chain.bufferCount(); ++i) bytes += chain.readableIn(i);
    return bytes;
}

template <class Header>
void receive(FuzzedDataProvider& input) {
    BufferArray received;
    BufferArray reframed;
    spendAllBut(received, input.ConsumeIntegralInRange<std::size_t>(0, kLongestRead));
    spendAllBut(reframed, input.ConsumeIntegralInRange<std::size_t>(0, kLongestRead));
    InternalReader<Header> reader(received);
    InternalWriter<Header> writer(reframed);

    std::string stream;
    while (input.remaining_bytes() > 0 && !reader.failed()) {
        const std::string read = input.ConsumeBytesAsString(input.ConsumeIntegralInRange<std::size_t>(1, kLongestRead));
        stream += read;
        received.append(read.data(), read.size());
        while (reader.readHead()) {
            const PacketHeader packet = reader.readBody();
            writer.write(packet);
            parseAsEach<VLReqMahJongResult, VLDulpAckEnterChannelBreakPlay, VLAckBreakPlay, ACKQuickConn,
                        com::veloran::zarlo::msg::AckEntityAwardHistory>(packet);
        }
    }

    // Only the header of a packet whose body is still awaited is in neither chain.
    const std::size_t awaited = stream.size() - reframed.readable() - received.readable();
    const bool sound = stream.starts_with(contentsOf(reframed)) && stream.ends_with(contentsOf(received)) &&
                       (awaited == 0 || awaited == Header::kWords * sizeof(std::uint32_t));
    if (!sound) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    input.ConsumeBool() ? receive<SMsgHeader>(input) : receive<ZArloHeader>(input);
    return 0;
}
