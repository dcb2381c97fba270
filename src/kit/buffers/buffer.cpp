/*
 * Manages one block of bytes, owned or borrowed, with the positions where it is read and written.
 * Every change of storage ends in restart, which empties the buffer.
 */
#include "kit/buffers/buffer.h"

#include <algorithm>
#include <cstring>

namespace xyr::common {

Buffer::Buffer(Buffer&& other) noexcept
    : owned_(std::move(other.owned_)),
      start_(other.start_),
      capacity_(other.capacity_),
      read_(other.read_),
      write_(other.write_) {
    other.dismiss();
}

void Buffer::allocate(std::size_t size) {
    own(Memory::allocate(size), size);
}

void Buffer::reallocate(std::size_t size) {
    if (size <= capacity_) {
        restart(start_, capacity_);
    } else {
        // Released first because realloc frees the old block itself. Borrowed storage leaves
        // owned_ null, so realloc then allocates afresh and the caller's block stays untouched.
        own(Memory::reallocate(owned_.release(), size), size);
    }
}

void Buffer::deallocate() {
    owned_.reset();
    dismiss();
}

void Buffer::destine(char* storage, std::size_t size) {
    owned_.reset();
    restart(storage, size);
}

void Buffer::append(const void* bytes, std::size_t length) {
    std::copy_n(static_cast<const char*>(bytes), length, writePosition());
    produce(length);
}

void Buffer::trim() {
    if (read_ == 0) return;
    std::memmove(start_, readPosition(), readable());
    // Must precede the reset of read_, which readable() subtracts: with read 3 and write 10, seven
    // bytes remain and write becomes 7.
    write_ = readable();
    read_ = 0;
}

void Buffer::own(void* storage, std::size_t size) {
    // Out of memory ends the program here as it does in every standard container.
    if (!storage && size > 0) std::abort();
    owned_.reset(static_cast<char*>(storage));
    restart(owned_.get(), size);
}

void Buffer::restart(char* storage, std::size_t size) {
    start_ = storage;
    capacity_ = size;
    read_ = write_ = 0;
}

}  // namespace xyr::common
