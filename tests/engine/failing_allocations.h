#pragma once

#include <cstddef>

namespace engine {

/// The next `count` allocations of `bytes` bytes, by `new` or by mapping memory, on any thread, fail as when memory
/// runs out: `new` throws `std::bad_alloc`, a mapping fails. This program's `new` and `mmap` count them.
void failAllocations(std::size_t bytes, int count);
/// How many of those are still to fail.
int allocationsLeftToFail();

}  // namespace engine
