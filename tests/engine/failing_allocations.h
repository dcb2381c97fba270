#pragma once

#include <cstddef>

namespace engine {

/// The next `count` allocations of `bytes` bytes, by `new` or by mapping memory, on any thread, fail as when memory
/// runs out: `new` throws `std::bad_alloc`, a mapping fails. The first `spared` of that size are made before them.
/// This program's `new` and `mmap` count them.
void failAllocations(std::size_t bytes, int count, int spared = 0);
/// As `failAllocations`, for the next `count` allocations of `bytes` or more that SDL makes itself, which come through
/// neither `new` nor `mmap`: SDL's allocator answers them with nothing.
void failSdlAllocations(std::size_t bytes, int count);
/// As `failAllocations`, but each of them first waits, on the thread that makes it, until `letHeldAllocationsFail`,
/// so that a test can keep a thread at that point.
void holdAllocationsThenFail(std::size_t bytes, int count);
/// Whether `count` threads wait in such allocations, within ten seconds.
bool allocationsAreHeld(int count);
void letHeldAllocationsFail();
/// Fails no more allocations of either kind, such as those that a failed test left armed.
void failNoMoreAllocations();
/// How many of those, or of SDL's, are still to fail.
int allocationsLeftToFail();

}  // namespace engine
