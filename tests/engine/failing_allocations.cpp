#include "engine/failing_allocations.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <new>

#include <SDL.h>
#include <dlfcn.h>
#include <sys/mman.h>

namespace {

std::atomic<std::size_t> failingSize = 0;
std::atomic<int> sparesLeft = 0;
std::atomic<int> failuresLeft = 0;

/// Takes one from `left` unless it is none, and says whether it did.
bool takeOne(std::atomic<int>& left) {
    for (int now = left; now > 0;) {
        if (left.compare_exchange_weak(now, now - 1)) return true;
    }
    return false;
}

/// Whether this allocation is one of those to fail, which it counts.
bool failsNow(std::size_t size) {
    if (size != failingSize || takeOne(sparesLeft)) return false;
    return takeOne(failuresLeft);
}

std::atomic<std::size_t> sdlFailingFrom = 0;
std::atomic<int> sdlFailuresLeft = 0;

bool sdlFailsNow(std::size_t size) {
    return size >= sdlFailingFrom && takeOne(sdlFailuresLeft);
}

/// SDL's own allocator, which these pass on to but for the allocations that are to fail.
struct SdlAllocator {
    SDL_malloc_func malloc;
    SDL_calloc_func calloc;
    SDL_realloc_func realloc;
    SDL_free_func free;
};
SdlAllocator sdl;

void* failingSdlMalloc(std::size_t size) {
    return sdlFailsNow(size) ? nullptr : sdl.malloc(size);
}
void* failingSdlCalloc(std::size_t count, std::size_t size) {
    return sdlFailsNow(count * size) ? nullptr : sdl.calloc(count, size);
}
void* failingSdlRealloc(void* memory, std::size_t size) {
    return sdlFailsNow(size) ? nullptr : sdl.realloc(memory, size);
}

std::mutex holdMutex;
std::condition_variable holdChanged;
bool holding = false;
int held = 0;

/// Allocates nothing, for it runs inside the allocator.
void waitIfHeld() {
    std::unique_lock lock(holdMutex);
    if (!holding) return;
    ++held;
    holdChanged.notify_all();
    holdChanged.wait(lock, [] { return !holding; });
    --held;
}

/// Whether this allocation is to fail, after waiting if it is held.
bool failsAfterAnyHold(std::size_t size) {
    if (!failsNow(size)) return false;
    waitIfHeld();
    return true;
}

void arm(std::size_t bytes, int count, int spared = 0) {
    failuresLeft = 0;
    failingSize = bytes;
    sparesLeft = spared;
    failuresLeft = count;
}

}  // namespace

namespace engine {

void failAllocations(std::size_t bytes, int count, int spared) {
    letHeldAllocationsFail();
    arm(bytes, count, spared);
}

void failSdlAllocations(std::size_t bytes, int count) {
    // Frees with SDL's own free, so that what SDL allocated before this is freed as it was allocated.
    static const bool installed = [] {
        SDL_GetMemoryFunctions(&sdl.malloc, &sdl.calloc, &sdl.realloc, &sdl.free);
        return SDL_SetMemoryFunctions(&failingSdlMalloc, &failingSdlCalloc, &failingSdlRealloc, sdl.free) == 0;
    }();
    if (!installed) std::abort();
    sdlFailuresLeft = 0;
    sdlFailingFrom = bytes;
    sdlFailuresLeft = count;
}

void failNoMoreAllocations() {
    failuresLeft = 0;
    sdlFailuresLeft = 0;
}

int allocationsLeftToFail() {
    return failuresLeft + sdlFailuresLeft;
}

void holdAllocationsThenFail(std::size_t bytes, int count) {
    {
        const std::scoped_lock lock(holdMutex);
        holding = true;
    }
    arm(bytes, count);
}

bool allocationsAreHeld(int count) {
    std::unique_lock lock(holdMutex);
    return holdChanged.wait_for(lock, std::chrono::seconds(10), [count] { return held >= count; });
}

void letHeldAllocationsFail() {
    const std::scoped_lock lock(holdMutex);
    holding = false;
    holdChanged.notify_all();
}

}  // namespace engine

// A file of its own, so that no caller sees that these pair malloc with free. Every form that frees with free()
// is here, so that a checker of allocations sees them match.
void* operator new(std::size_t size) {
    if (failsAfterAnyHold(size)) throw std::bad_alloc();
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

// Those of the C library's allocator do not come here, only those that a program or a library asks for itself.
extern "C" void* mmap(void* address, std::size_t length, int protection, int flags, int file, off_t offset) noexcept {
    if (failsAfterAnyHold(length)) {
        errno = ENOMEM;
        return MAP_FAILED;
    }
    using Map = void* (*)(void*, std::size_t, int, int, int, off_t);
    static const auto next = reinterpret_cast<Map>(dlsym(RTLD_NEXT, "mmap"));
    return next(address, length, protection, flags, file, offset);
}
