#include "desktop/one_heap.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

#include <gmock/gmock.h>
#include <malloc.h>

namespace desktop {
namespace {

/// How many heaps the C library keeps, as it reports them.
int heaps() {
    char* report = nullptr;
    std::size_t length = 0;
    FILE* stream = open_memstream(&report, &length);
    malloc_info(0, stream);
    std::fclose(stream);
    const std::unique_ptr<char, decltype(&std::free)> owned(report, &std::free);
    int count = 0;
    for (std::string_view rest(report, length); rest.find("<heap nr=") != std::string_view::npos; ++count) {
        rest.remove_prefix(rest.find("<heap nr=") + 1);
    }
    return count;
}

TEST(OneHeap, IsTheHeapOfEveryThreadStartedAfterwards) {
    useOneHeap();
    for (int thread = 0; thread < 3; ++thread) {
        // A thread's first allocation is where the C library would give it a heap of its own.
        std::jthread([] { std::free(std::malloc(100)); });
    }
    EXPECT_EQ(heaps(), 1);
}

}  // namespace
}  // namespace desktop
