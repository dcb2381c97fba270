#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <google/protobuf/io/zero_copy_stream.h>

#include "kit/buffers/buffer_array.h"

namespace xyr::common {

/// Reads a chain in place. What it has read leaves the chain when the stream is destroyed, unless it was rolled back.
class InputStream final : public google::protobuf::io::ZeroCopyInputStream {
public:
    explicit InputStream(BufferArray& chain) : chain_(chain) {}
    ~InputStream() override;

    bool Next(const void** data, int* size) override;
    void BackUp(int count) override;
    bool Skip(int count) override;
    std::int64_t ByteCount() const override { return byteCount_; }

    void rollback() { rolledBack_ = true; }

private:
    BufferArray& chain_;
    std::size_t nextBuffer_ = 0;
    std::string_view piece_;
    std::size_t position_ = 0;
    std::int64_t byteCount_ = 0;
    bool rolledBack_ = false;
};

/// Appends to a chain in place.
class OutputStream final : public google::protobuf::io::ZeroCopyOutputStream {
public:
    explicit OutputStream(BufferArray& chain) : chain_(chain) {}
    ~OutputStream() override { commit(); }

    bool Next(void** data, int* size) override;
    void BackUp(int count) override;
    std::int64_t ByteCount() const override { return byteCount_; }

    /// Makes the bytes written so far readable in the chain.
    void commit();

private:
    BufferArray& chain_;
    std::int64_t byteCount_ = 0;
    int pending_ = 0;
};

}  // namespace xyr::common
