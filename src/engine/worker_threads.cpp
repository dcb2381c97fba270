#include "engine/worker_threads.h"

#include <exception>

namespace engine {

WorkerThreads::WorkerThreads(std::size_t wanted, std::function<void()> work)
    : wanted_(wanted), work_(std::move(work)) {}

void WorkerThreads::startMissing() {
    if (joined_ || threads_.size() == wanted_) return;
    const auto now = std::chrono::steady_clock::now();
    if (lastTry_ && now - *lastTry_ < kRetryInterval) return;
    lastTry_ = now;
    try {
        threads_.reserve(wanted_);
        while (threads_.size() < wanted_) threads_.emplace_back(work_);
    } catch (const std::exception&) {
        // The process or its user has reached a limit of threads (std::system_error), or there is no memory for a
        // thread's state (std::bad_alloc). Every failure is taken so, for a passing limit is to cost workers and not
        // the cut, the frame or the renderer that asked; and thrown out of an owner's constructor, it would destroy
        // threads that already run, which ends the program.
    }
}

void WorkerThreads::join() {
    joined_ = true;
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
}

}  // namespace engine
