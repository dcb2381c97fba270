#pragma once

#include <cstddef>

namespace engine {

/// The next `count` allocations of `bytes` bytes by `new`, on any thread, throw `std::bad_alloc`, as when memory
/// runs out. This program's `new` counts them.
void failAllocations(std::size_t bytes, int count);
/// How many of those are still to fail.
int allocationsLeftToFail();

}  // namespace engine
