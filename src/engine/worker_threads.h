#pragma once

#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace engine {

/// Starts threads that run `work` until `threads` holds `wanted` of them, and answers how many it started. A start
/// that fails, for want of threads or of memory, ends the starting for now and leaves every thread already there
/// running, so that a passing limit costs the caller workers and never its program; it may ask again later.
std::size_t startThreads(std::vector<std::thread>& threads, std::size_t wanted, const std::function<void()>& work);

}  // namespace engine
