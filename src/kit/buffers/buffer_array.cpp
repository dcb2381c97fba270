/*
 * Queues bytes across a chain of buffers, filled at the tail and drained at the front. The prepare
 * calls only lend regions; the positions move in produce and consume, which also keep the totals
 * in step with the chain. room_ counts the free bytes from the tail onwards.
 */
#include "kit/buffers/buffer_array.h"

#include <algorithm>

namespace xyr::common {
namespace {

void lend(std::span<iovec> pieces, BufferArray::Regions& regions, char* start, std::size_t length) {
    if (length == 0) return;
    pieces[regions.count++] = {start, length};
    regions.bytes += length;
}

}  // namespace

BufferArray::Regions BufferArray::prepareRecv(std::span<iovec> pieces) {
    // With 10,000 bytes left, a new buffer of 65,536 is added, and two pieces are offered 75,536
    // in all; a single piece gets just the 10,000.
    if (room_ < kLeastRoom) pushNew();
    Regions regions;
    for (std::size_t i = tail_; i < buffers_.size() && regions.count < pieces.size(); ++i) {
        lend(pieces, regions, buffers_[i].writePosition(), buffers_[i].room());
    }
    return regions;
}

void BufferArray::completeRecv(std::size_t length) {
    // The limit keeps produce from stepping past the last buffer.
    produce(std::min(length, room_));
}

BufferArray::Regions BufferArray::prepareSend(std::span<iovec> pieces) const {
    Regions regions;
    for (std::size_t i = 0; i < buffers_.size() && regions.count < pieces.size(); ++i) {
        lend(pieces, regions, buffers_[i].readPosition(), buffers_[i].readable());
    }
    return regions;
}

void BufferArray::completeSend(std::size_t length) {
    consume(std::min(length, readable_));
}

void BufferArray::append(const void* bytes, std::size_t length) {
    std::string_view rest(static_cast<const char*>(bytes), length);
    while (!rest.empty()) {
        iovec piece{};
        // At least kLeastRoom is free after this and lend skips empty regions, so each round
        // copies something and the loop ends.
        prepareRecv({&piece, 1});
        const std::size_t copied = rest.copy(static_cast<char*>(piece.iov_base), piece.iov_len);
        produce(copied);
        rest.remove_prefix(copied);
    }
}

void BufferArray::append(Buffer& buffer) {
    const std::size_t length = buffer.readable();
    if (length <= kLargestCopy && !buffers_.empty() && length <= buffers_[tail_].room()) {
        append(buffer.readPosition(), length);
        buffer.consume(length);
    } else {
        adopt(buffer);
    }
}

void BufferArray::deallocate() {
    // Bytes thrown away unread count as consumed too.
    consumedTotal_ += readable_;
    buffers_.clear();
    tail_ = readable_ = room_ = 0;
}

std::string_view BufferArray::readableIn(std::size_t index) const {
    return {buffers_[index].readPosition(), buffers_[index].readable()};
}

void BufferArray::pushNew() {
    buffers_.emplace_back(kBufferSize);
    room_ += kBufferSize;
}

void BufferArray::produce(std::size_t length) {
    readable_ += length;
    room_ -= length;
    while (length > 0) {
        // Filling 12,000 bytes when the tail has room for 10,000 moves to the next buffer for the
        // other 2,000.
        if (buffers_[tail_].room() == 0) ++tail_;
        const std::size_t part = std::min(length, buffers_[tail_].room());
        buffers_[tail_].produce(part);
        length -= part;
    }
}

void BufferArray::consume(std::size_t length) {
    readable_ -= length;
    consumedTotal_ += length;
    while (length > 0) {
        Buffer& head = buffers_.front();
        const std::size_t part = std::min(length, head.readable());
        head.consume(part);
        length -= part;
        // A drained tail stays, as its room may still be used. Removing an earlier buffer shifts
        // the indexes, so tail_ moves down with it.
        if (head.readable() == 0 && tail_ > 0) {
            buffers_.pop_front();
            --tail_;
        }
    }
}

// The adopted buffer becomes the tail, so whatever room lay before it is given up.
void BufferArray::adopt(Buffer& buffer) {
    while (!buffers_.empty() && buffers_.back().readable() == 0) buffers_.pop_back();
    tail_ = buffers_.size();
    // Both counts are read before the move, which leaves the source empty.
    readable_ += buffer.readable();
    room_ = buffer.room();
    buffers_.push_back(std::move(buffer));
}

}  // namespace xyr::common
