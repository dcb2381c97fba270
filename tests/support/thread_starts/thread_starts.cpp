#include "support/thread_starts/thread_starts.h"

#include <atomic>
#include <cerrno>

#include <dlfcn.h>
#include <pthread.h>

namespace {

std::atomic<int> started = 0;
std::atomic<int> refused = 0;
std::atomic<bool> refusing = false;

}  // namespace

namespace support {

int threadsStarted() {
    return started;
}

void refuseThreadStarts(bool refuse) {
    refusing = refuse;
}

int threadStartsRefused() {
    return refused;
}

}  // namespace support

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) noexcept {
    if (refusing) {
        ++refused;
        return EAGAIN;
    }
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto next = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    const int failure = next(thread, attributes, run, argument);
    if (failure == 0) ++started;
    return failure;
}
