/*
 * Exercises the chained buffers that hold bytes on their way to and from a socket, and the
 * protobuf streams laid over them. Patterned data longer than one buffer is pushed through append,
 * receive and send, and the readable contents are compared with the source, so lost, doubled or
 * reordered bytes show up.
 */
#include <array>

#include <google/protobuf/io/coded_stream.h>

#include "kit/buffers/streams.h"
#include "kit/network/network_fixture.h"

namespace xyr::common {
namespace {

using support::patternedBytes;
constexpr std::size_t kSize = BufferArray::kBufferSize;

// Joins the readable part of each buffer in chain order and consumes nothing.
std::string contentsOf(const BufferArray& chain) {
    std::string bytes;
    for (std::size_t i = 0; i < chain.bufferCount(); ++i) bytes += chain.readableIn(i);
    return bytes;
}

TEST(BufferArray, AlwaysOffersAReadEnoughRoom) {
    BufferArray chain;
    std::array<iovec, 5> pieces;
    EXPECT_EQ(chain.prepareRecv(pieces).bytes, kSize);

    // Leaves part of the first buffer free. That rest is offered first and a second piece follows
    // it.
    chain.completeRecv(50000);
    ASSERT_EQ(chain.prepareRecv(pieces).count, 2u);
    EXPECT_EQ(pieces[0].iov_len, kSize - 50000);

    chain.completeRecv(kSize - 50000);
    ASSERT_EQ(chain.prepareRecv(pieces).count, 1u) << "a buffer that was filled exactly is passed over";
    EXPECT_EQ(pieces[0].iov_len, kSize);
}

TEST(BufferArray, KeepsBytesInOrderAndFreesWhatIsSpent) {
    const std::string bytes = patternedBytes(3 * kSize + 7);
    BufferArray chain;
    chain.append(bytes.data(), kSize);
    // Spends the first buffer completely, so the real data is appended to a chain that has already
    // been used.
    chain.completeSend(kSize);
    chain.append(bytes.data(), bytes.size());
    EXPECT_EQ(contentsOf(chain), bytes);

    // Of 3 * kSize + 7 bytes this leaves 6, which fit in the one buffer still held.
    chain.completeSend(3 * kSize + 1);
    EXPECT_EQ(contentsOf(chain), bytes.substr(3 * kSize + 1));
    EXPECT_EQ(chain.bufferCount(), 1u);
}

TEST(BufferArray, CopiesASmallBufferAndTakesALargeOneOver) {
    // Tests both sides of the limit: at kLargestCopy the bytes join the "<" in its buffer, and one
    // byte more makes the source a second buffer of the chain. The source ends up empty either
    // way.
    for (const std::size_t length : {BufferArray::kLargestCopy, BufferArray::kLargestCopy + 1}) {
        const std::string bytes = patternedBytes(length);
        Buffer buffer(length);
        buffer.append(bytes.data(), length);
        BufferArray chain;
        chain.append("<", 1);
        chain.append(buffer);
        EXPECT_EQ(chain.bufferCount(), length == BufferArray::kLargestCopy ? 1u : 2u);
        chain.append(">", 1);
        EXPECT_EQ(contentsOf(chain), "<" + bytes + ">");
        EXPECT_EQ(buffer.readable(), 0u);
    }
}

TEST(Streams, WriteAndReadAcrossBuffersAndCanPutEverythingBack) {
    const std::string bytes = patternedBytes(5 * kSize);
    BufferArray chain;
    {
        OutputStream stream(chain);
        // The temporary ends with this statement, and its destructor hands the unused tail of the
        // last buffer back to the stream.
        google::protobuf::io::CodedOutputStream(&stream).WriteString(bytes);
    }
    {
        InputStream stream(chain);
        // Asks for one byte more than exists, so the skip runs through the whole chain before
        // failing, and the rollback has everything to restore.
        EXPECT_FALSE(stream.Skip(5 * kSize + 1));
        stream.rollback();
    }
    EXPECT_EQ(contentsOf(chain), bytes);

    EXPECT_TRUE(InputStream(chain).Skip(4 * kSize + 12));
    EXPECT_EQ(contentsOf(chain), bytes.substr(4 * kSize + 12));
}

}  // namespace
}  // namespace xyr::common
