#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

/// Threads that run one piece of work for the life of the program, as many of them as can be started, up to a number.
/// A start that fails, for want of threads or of memory, leaves those already running, so that a passing limit costs
/// workers and never the program; the missing ones are tried again by a later call that comes at least
/// `kRetryInterval` after the last try. Its owner calls it on one thread or under one lock, and calls `join` once it
/// has told the work to end and no other call can come.
class WorkerThreads {
public:
    /// A limit that passes costs a moment of work done without the missing workers, not the rest of the run, and a
    /// limit that lasts costs one failed start a second.
    static constexpr std::chrono::seconds kRetryInterval{1};

    WorkerThreads(std::size_t wanted, std::function<void()> work);

    /// Starts the missing workers, unless the last try was less than `kRetryInterval` ago.
    void startMissing();
    std::size_t running() const { return threads_.size(); }
    /// Waits for every worker to end, and from then on starts none: the program is ending.
    void join();

private:
    const std::size_t wanted_;
    const std::function<void()> work_;
    std::vector<std::thread> threads_;
    std::optional<std::chrono::steady_clock::time_point> lastTry_;
    bool joined_ = false;
};

}  // namespace engine
