#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace xyr::common {

/// The allocator behind every buffer.
struct Memory {
    static void* allocate(std::size_t size) { return std::malloc(size); }
    static void* reallocate(void* storage, std::size_t size) { return std::realloc(storage, size); }
    static void deallocate(void* storage) { std::free(storage); }
};

/// One block of bytes that is filled at its write position and drained at its read position.
class Buffer {
public:
    Buffer() = default;
    explicit Buffer(std::size_t size) { allocate(size); }
    /// Takes the storage over and leaves `other` without any.
    Buffer(Buffer&& other) noexcept;

    void allocate(std::size_t size);
    /// Empties the buffer and makes it hold at least `size` bytes.
    void reallocate(std::size_t size);
    void deallocate();
    /// Works in storage that stays the caller's.
    void destine(char* storage, std::size_t size);

    /// The caller makes sure of the room.
    void append(const void* bytes, std::size_t length);
    /// Moves the readable bytes to the start of the storage.
    void trim();

    char* readPosition() const { return start_ + read_; }
    char* writePosition() const { return start_ + write_; }
    std::size_t readable() const { return write_ - read_; }
    std::size_t room() const { return capacity_ - write_; }

    void produce(std::size_t length) { write_ += length; }
    void consume(std::size_t length) { read_ += length; }

private:
    struct Deallocator {
        void operator()(char* storage) const { Memory::deallocate(storage); }
    };

    void own(void* storage, std::size_t size);
    void restart(char* storage, std::size_t size);
    /// Forgets storage that has been freed or has passed to someone else.
    void dismiss() { restart(nullptr, 0); }

    std::unique_ptr<char, Deallocator> owned_;
    char* start_ = nullptr;
    std::size_t capacity_ = 0;
    std::size_t read_ = 0;
    std::size_t write_ = 0;
};

}  // namespace xyr::common
