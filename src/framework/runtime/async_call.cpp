/*
 * Holds posted functions in a queue under a mutex and runs them from a per-frame timer.
 */
#include "framework/runtime/async_call.h"

#include <utility>

AsyncCallManager& AsyncCallManager::getAsyncCallManager() {
    static AsyncCallManager asyCallManager;
    return asyCallManager;
}

void AsyncCallManager::callFunctionAsync(Quillmere::Completion function) {
    if (!function) return;
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(function));
}

void AsyncCallManager::start() {
    timer_.everyFrame([this](float) { drain(); });
}

void AsyncCallManager::stop() {
    timer_.stop();
    // The dropped functions are destroyed after the lock is released.
    takeQueue();
}

void AsyncCallManager::drain() {
    // The queue is emptied and the lock released before the first call, so a function may post
    // again without deadlock.
    for (const Quillmere::Completion& function : takeQueue()) function();
}

std::vector<Quillmere::Completion> AsyncCallManager::takeQueue() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(queue_, {});
}

void Quillmere::callFunctionAsync(Completion function) {
    AsyncCallManager::getAsyncCallManager().callFunctionAsync(std::move(function));
}
