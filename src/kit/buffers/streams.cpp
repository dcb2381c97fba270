/*
 * Lets protobuf parse from and serialize into a buffer chain without an intermediate copy. Both
 * streams count the bytes handed out and take back what BackUp returns, so the chain advances by
 * what was really used.
 */
#include "kit/buffers/streams.h"

#include <utility>

namespace xyr::common {

InputStream::~InputStream() {
    if (!rolledBack_) chain_.completeSend(byteCount_);
}

bool InputStream::Next(const void** data, int* size) {
    while (position_ == piece_.size()) {
        if (nextBuffer_ == chain_.bufferCount()) return false;
        piece_ = chain_.readableIn(nextBuffer_++);
        position_ = 0;
    }
    *data = piece_.data() + position_;
    *size = static_cast<int>(piece_.size() - position_);
    position_ = piece_.size();
    byteCount_ += *size;
    return true;
}

void InputStream::BackUp(int count) {
    position_ -= count;
    byteCount_ -= count;
}

bool InputStream::Skip(int count) {
    while (count > 0) {
        const void* data = nullptr;
        int size = 0;
        if (!Next(&data, &size)) return false;
        count -= size;
    }
    // The last piece may overshoot: skipping 10 bytes of a 16-byte piece leaves count at -6, and
    // six bytes go back.
    BackUp(-count);
    return true;
}

bool OutputStream::Next(void** data, int* size) {
    // Settles the previous region first; otherwise prepareRecv would lend the same bytes again.
    commit();
    iovec piece{};
    if (chain_.prepareRecv({&piece, 1}).count == 0) return false;
    *data = piece.iov_base;
    *size = pending_ = static_cast<int>(piece.iov_len);
    byteCount_ += pending_;
    return true;
}

void OutputStream::BackUp(int count) {
    pending_ -= count;
    byteCount_ -= count;
    commit();
}

void OutputStream::commit() {
    chain_.completeRecv(std::exchange(pending_, 0));
}

}  // namespace xyr::common
