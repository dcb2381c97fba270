#include "engine/worker_threads.h"

#include <array>
#include <atomic>
#include <chrono>

#include <gmock/gmock.h>

#include "engine/failing_allocations.h"

namespace engine {
namespace {

TEST(WorkerThreads, AStartThatRunsOutOfMemoryLeavesThoseStartedRunningAndALaterOneStartsTheRest) {
    constexpr std::size_t kWanted = 3;
    std::atomic<int> started = 0;
    std::atomic<bool> ending = false;
    // More than a function holds by itself, so that each thread's copy of the work takes an allocation of its size,
    // which nothing else here makes.
    const std::array<char, 333> ballast{};
    const auto work = [&started, &ending, ballast] {
        started += 1 + ballast.front();
        while (!ending) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    const std::function<void()> job = work;
    std::vector<std::thread> threads;

    failAllocations(sizeof work, 1, 1);
    EXPECT_EQ(startThreads(threads, kWanted, job), 1u);
    EXPECT_EQ(allocationsLeftToFail(), 0);
    EXPECT_EQ(startThreads(threads, kWanted, job), kWanted - 1);
    EXPECT_EQ(startThreads(threads, kWanted, job), 0u);

    ending = true;
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(started.load(), static_cast<int>(kWanted));
}

}  // namespace
}  // namespace engine
