#include "desktop/one_heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace desktop {

void useOneHeap() {
    // The C library's own setting, where it has one.
#if defined(M_ARENA_MAX)
    constexpr int kHeaps = 1;
    mallopt(M_ARENA_MAX, kHeaps);
#endif
}

}  // namespace desktop
