// The judge and the opponent. The judge's rows are also given as multiples of sorting fourteen bytes, which
// carries over from one machine to another.

#include <algorithm>
#include <ctime>
#include <limits>
#include <numeric>
#include <random>

#include <benchmark/benchmark.h>

#include "rules/opponent/majong_ai.h"
#include "support/hands/hands.h"

namespace {

using namespace rules;
using Bytes = std::array<unsigned char, kFullHandSize>;

/// Enough different inputs that the branch predictor cannot learn them.
constexpr std::size_t kPoolSize = 4096;

/// Processor time, so that a busy machine does not count.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

template <typename Input>
std::vector<Input> poolOf(Input (*make)(std::mt19937&)) {
    std::mt19937 random(1);
    std::vector<Input> pool(kPoolSize);
    std::ranges::generate(pool, [&] { return make(random); });
    return pool;
}

Bytes shuffledBytes(std::mt19937& random) {
    Bytes bytes;
    std::iota(bytes.begin(), bytes.end(), 0);
    std::ranges::shuffle(bytes, random);
    return bytes;
}

void sortBytes(Bytes bytes) {
    std::sort(bytes.begin(), bytes.end());
    benchmark::DoNotOptimize(bytes);
}

double secondsPerSort() {
    constexpr int kPasses = 100;
    const std::vector<Bytes> pool = poolOf(shuffledBytes);
    const double start = threadSeconds();
    for (int pass = 0; pass < kPasses; ++pass) std::ranges::for_each(pool, sortBytes);
    return (threadSeconds() - start) / (kPasses * kPoolSize);
}

template <typename Input>
void measure(benchmark::State& state, Input (*make)(std::mt19937&), auto work) {
    const std::vector<Input> pool = poolOf(make);
    std::size_t next = 0;
    const double start = threadSeconds();
    for ([[maybe_unused]] auto iteration : state) work(pool[next++ % kPoolSize]);
    state.counters["sorts"] = (threadSeconds() - start) / static_cast<double>(next) / secondsPerSort();
}

/// The shuffled tiles of the first so many kinds.
std::vector<int> shuffledKinds(int kinds, std::mt19937& random) {
    std::vector<int> wall;
    for (int kind = 0; kind < kinds; ++kind) wall.insert(wall.end(), kCopies, kind);
    std::ranges::shuffle(wall, random);
    return wall;
}

/// Four random melds and a pair of the first so many kinds, in random order; with `spoiled`, one tile is exchanged for
/// a random one of those kinds.
CHECKPARAM randomHand(std::mt19937& random, bool spoiled, int kinds = kSetKinds) {
    for (;;) {
        std::vector<int> hand(2, static_cast<int>(random() % kinds));
        while (hand.size() < kFullHandSize) {
            const auto meld = static_cast<int>(random() % (kinds + kChowHeads));
            for (int i = 0; i < kMeldSize; ++i) hand.push_back(meld < kinds ? meld : meld - kinds + i);
        }
        std::ranges::shuffle(hand, random);
        if (spoiled) hand.front() = static_cast<int>(random() % kinds);

        CHECKPARAM question{};
        KindCounts copies{};
        for (int kind : hand) question.stones[question.stoneCount++] = stoneOfId(idOfKind(kind, ++copies[kind]));
        if (std::ranges::max(copies) <= kCopies) return question;
    }
}

void SortFourteenBytes(benchmark::State& state) {
    measure(state, shuffledBytes, sortBytes);
}
BENCHMARK(SortFourteenBytes);

void JudgeWinningHand(benchmark::State& state) {
    CPublicJudge judge = support::twoPlayerJudge();
    HURESULT verdict;
    measure(
        state, +[](std::mt19937& random) { return randomHand(random, false); },
        [&](const CHECKPARAM& question) { benchmark::DoNotOptimize(judge.CheckWin(question, verdict)); });
}
BENCHMARK(JudgeWinningHand);

void judgeReadyHands(benchmark::State& state, CHECKPARAM (*make)(std::mt19937&)) {
    CPublicJudge judge = support::twoPlayerJudge();
    std::vector<tagCallInfo> entries;
    measure(state, make, [&](CHECKPARAM question) { benchmark::DoNotOptimize(judge.CheckTing(question, entries)); });
}

void JudgeReadyHand(benchmark::State& state) {
    judgeReadyHands(state, [](std::mt19937& random) { return randomHand(random, true); });
}
BENCHMARK(JudgeReadyHand);

/// A hand of characters alone has the most waits and the most splits.
void JudgeReadyHandOfCharacters(benchmark::State& state) {
    judgeReadyHands(state, [](std::mt19937& random) { return randomHand(random, true, kSuitRanks); });
}
BENCHMARK(JudgeReadyHandOfCharacters);

/// One hand an iteration: the deal, a discard by the other seat and a draw. The argument is the number of kinds in
/// the wall; a hand of characters alone has the most splits.
void OpponentDecisions(benchmark::State& state) {
    std::mt19937 random(1);
    double slowest = 0;
    // A new record must stand up to being timed again, or it would only show the machine's worst hiccup.
    const auto timed = [&](const MajongAI& before, MajongAI::Decision (MajongAI::*decide)(int), int kind) {
        constexpr int kAttempts = 3;
        double quickest = std::numeric_limits<double>::max();
        for (int attempt = 0; attempt < kAttempts && quickest > slowest; ++attempt) {
            MajongAI ai = before;
            const double start = threadSeconds();
            benchmark::DoNotOptimize((ai.*decide)(kind));
            quickest = std::min(quickest, threadSeconds() - start);
        }
        slowest = std::max(slowest, quickest);
    };
    for ([[maybe_unused]] auto iteration : state) {
        const std::vector<int> wall = shuffledKinds(static_cast<int>(state.range(0)), random);
        KindCounts hand{};
        for (int i = 0; i < kFullHandSize - 1; ++i) ++hand[wall[i]];
        MajongAI ai;
        ai.init(hand);
        ai.setLevel(MajongAI::kExpert);
        timed(ai, &MajongAI::onDiscard, wall[kFullHandSize]);
        timed(ai, &MajongAI::draw, wall[kFullHandSize - 1]);
    }
    state.counters["slowest_ms"] = slowest * 1e3;
}
BENCHMARK(OpponentDecisions)->Arg(kSetKinds)->Iterations(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpponentDecisions)->Arg(kSuitRanks)->Iterations(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
