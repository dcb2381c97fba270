/*
 * Checks that a group of worker threads survives a failed start: those already running go on, the
 * rest are started by a later call once the retry interval has passed, and none is started after
 * `join`. The failure is brought about by refusing one allocation of a size that belongs to a
 * thread's copy of the work alone.
 */
#include "engine/worker_threads.h"

#include <array>
#include <atomic>
#include <chrono>

#include <gmock/gmock.h>

#include "engine/failing_allocations.h"

namespace engine {
namespace {

TEST(WorkerThreads, AStartThatRunsOutOfMemoryLeavesThoseStartedRunningAndACallASecondLaterStartsTheRest) {
    constexpr std::size_t kWanted = 3;
    std::atomic<int> started = 0;
    std::atomic<bool> ending = false;
    // More than a function holds by itself, so that each thread's copy of the work takes an allocation of its size,
    // which nothing else here makes.
    const std::array<char, 333> ballast{};
    const auto work = [&started, &ending, ballast] {
        // The ballast is all zeros, so each thread adds exactly one.
        started += 1 + ballast.front();
        while (!ending) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    WorkerThreads workers(kWanted, work);

    // Spares the first thread's copy and fails the second's. A third would succeed, so a count of
    // one shows that the attempt stops at the first failure.
    failAllocations(sizeof work, 1, 1);
    const auto firstTry = std::chrono::steady_clock::now();
    workers.startMissing();
    EXPECT_EQ(allocationsLeftToFail(), 0);
    EXPECT_EQ(workers.running(), 1u);
    workers.startMissing();
    // On a slow machine the interval may already be over, and a new try would then be right.
    if (std::chrono::steady_clock::now() - firstTry < WorkerThreads::kRetryInterval) {
        EXPECT_EQ(workers.running(), 1u) << "tried again at once";
    }
    std::this_thread::sleep_for(WorkerThreads::kRetryInterval);
    workers.startMissing();
    EXPECT_EQ(workers.running(), kWanted);

    ending = true;
    workers.join();
    EXPECT_EQ(started.load(), static_cast<int>(kWanted));
    // Waits the interval out, so that it cannot be what keeps threads from starting.
    std::this_thread::sleep_for(WorkerThreads::kRetryInterval);
    workers.startMissing();
    EXPECT_EQ(workers.running(), 0u) << "started once the program was ending";
}

}  // namespace
}  // namespace engine
