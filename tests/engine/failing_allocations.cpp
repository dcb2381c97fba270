#include "engine/failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> failingSize = 0;
std::atomic<int> failuresLeft = 0;

}  // namespace

namespace engine {

void failAllocations(std::size_t bytes, int count) {
    failingSize = bytes;
    failuresLeft = count;
}

int allocationsLeftToFail() {
    return failuresLeft;
}

}  // namespace engine

// A file of its own, so that no caller sees that these pair malloc with free. Every form that frees with free()
// is here, so that a checker of allocations sees them match.
void* operator new(std::size_t size) {
    if (size == failingSize) {
        for (int left = failuresLeft; left > 0;) {
            if (failuresLeft.compare_exchange_weak(left, left - 1)) throw std::bad_alloc();
        }
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
