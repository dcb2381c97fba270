// The judge answers inside a frame, so it must not touch the heap. Every allocation of this test program passes
// through the counter below.

#include <atomic>
#include <cstdlib>
#include <new>

#include <gmock/gmock.h>

#include "support/hands/hands.h"

namespace {

std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}

void* operator new[](std::size_t size) {
    return allocate(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using namespace rules;
using namespace support;

TEST(JudgeMemory, AQuestionAllocatesNothing) {
    CPublicJudge judge = twoPlayerJudge();
    const char* hands[] = {
        "[123m] 456m 789m EEE SS",  // a win
        "11223344556677m",          // seven pairs and a normal hand at once
        "1112345678999m 5m",        // ready on every character
        "1112345678999m",           // one tile short
        "3467m 555m 5m",            // every claim
        "[123m] [456m] 9m SS EEE BB",
    };
    std::vector<tagCallInfo> entries;
    entries.reserve(kFullHandSize);
    STONEGROUP claims[kFullHandSize];
    for (bool wild : {false, true}) {
        if (wild) judge.SetHun(stonesOf("B")[0].id, 0);
        for (const char* hand : hands) {
            CHECKPARAM question = questionOf(hand, kSelfDrawn);
            CHECKPARAM asked = question;
            HURESULT verdict;
            const long before = allocations;
            judge.CheckWin(question, verdict);
            judge.CanWin(question, verdict);
            judge.CheckShowTile(question, kClaimChow | kClaimPung | kClaimKong | kClaimHonourGroup, claims);
            judge.CheckTing(asked, entries);
            EXPECT_EQ(allocations - before, 0) << hand << (wild ? " with a wild tile" : "");
        }
    }
    // The counter does count. A plain call, since a new-expression may be left out.
    const long before = allocations;
    ::operator delete(::operator new(sizeof(HURESULT)));
    EXPECT_EQ(allocations - before, 1);
}

}  // namespace
