#pragma once

namespace desktop {

/// Puts the allocations of every thread of the process on the C library's one heap, where it would give each thread
/// that allocates beside another a heap of its own. What a decoding worker leaves free, such as the decoder's
/// surface, is then reused by the engine's thread, not kept resident for that worker alone. It is a setting of the
/// whole process, and so the program's to make, before it starts a thread; a library that a host loads leaves the
/// host's heaps alone.
void useOneHeap();

}  // namespace desktop
