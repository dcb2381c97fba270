#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string_view>

#include <sys/uio.h>

#include "kit/buffers/buffer.h"

namespace xyr::common {

/// A queue of bytes in a chain of buffers. It lends its regions out for scatter/gather calls and never moves a byte.
class BufferArray {
public:
    static constexpr std::size_t kBufferSize = 0x10000;
    /// A read is always offered this much room.
    static constexpr std::size_t kLeastRoom = 0x4000;
    /// Up to this size, copying another buffer's bytes is cheaper than taking the buffer over.
    static constexpr std::size_t kLargestCopy = 4096;

    /// What a `prepare` call has filled in: the first `count` pieces, `bytes` in all.
    struct Regions {
        std::size_t count = 0;
        std::size_t bytes = 0;
    };

    BufferArray() { pushNew(); }

    /// Lends out the free regions; `completeRecv` then says how much of them was filled.
    Regions prepareRecv(std::span<iovec> pieces);
    void completeRecv(std::size_t length);

    /// Lends out the readable regions; `completeSend` then says how much of them has left.
    Regions prepareSend(std::span<iovec> pieces) const;
    void completeSend(std::size_t length);

    void append(const void* bytes, std::size_t length);
    /// Adds the readable bytes of `buffer`, which is left without any.
    void append(Buffer& buffer);

    /// Frees every buffer, and with them what was readable.
    void deallocate();

    std::size_t readable() const { return readable_; }
    std::size_t room() const { return room_; }
    std::size_t bufferCount() const { return buffers_.size(); }
    /// The readable bytes of one buffer, which may be none.
    std::string_view readableIn(std::size_t index) const;

    std::uint64_t consumedTotal() const { return consumedTotal_; }

private:
    void pushNew();
    void produce(std::size_t length);
    void consume(std::size_t length);
    void adopt(Buffer& buffer);

    /// Those before the tail take no more bytes; those after it are empty.
    std::deque<Buffer> buffers_;
    std::size_t tail_ = 0;
    std::size_t readable_ = 0;
    std::size_t room_ = 0;
    std::uint64_t consumedTotal_ = 0;
};

}  // namespace xyr::common
