#pragma once

// The judge's small readers of the verdict being scored; inline because every fan check is made of them.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <numeric>

#include "rules/judge/public_judge.h"

inline int CPublicJudge::tilesOf(int color, int what) const {
    return rules::isPlayable({0, color, what}) ? fanRelation_.kindCount[GetValue(color, what)] : 0;
}

inline int CPublicJudge::tilesBetween(int color, int lowest, int highest) const {
    const int* counts = fanRelation_.kindCount + GetValue(color, 0);
    return hasColor(color) ? std::accumulate(counts + lowest, counts + highest + 1, 0) : 0;
}

inline int CPublicJudge::chowsAt(int color, int head) const {
    const bool exists = rules::isSuit(color) && head >= 0 && head < rules::kChowHeads;
    return exists ? groupRelation_.chowByHead[color * rules::kChowHeads + head] : 0;
}

inline int CPublicJudge::pungsOf(int color, int what) const {
    return rules::isPlayable({0, color, what}) ? groupRelation_.pungByTile[color * rules::kSuitRanks + what] : 0;
}

inline int CPublicJudge::pungsOfColor(int color) const {
    const int* counts = groupRelation_.pungByTile + color * rules::kSuitRanks;
    return std::accumulate(counts, counts + rules::ranksOf(color), 0);
}

namespace rules {

inline constexpr int kSuits[] = {kCharacters, kSecondSuit, kThirdSuit};

}  // namespace rules

inline int CPublicJudge::terminalPungs() const {
    const int* pungs = groupRelation_.pungByTile;
    int terminals = 0;
    for (const int suit : rules::kSuits) {
        terminals += pungs[suit * rules::kSuitRanks] + pungs[suit * rules::kSuitRanks + rules::kSuitRanks - 1];
    }
    return terminals;
}

inline const int* CPublicJudge::firstSuitHeld() const {
    const int* suit = std::ranges::find_if(rules::kSuits, [this](int color) { return hasColor(color); });
    return suit == std::end(rules::kSuits) ? nullptr : fanRelation_.kindCount + GetValue(*suit, 0);
}

inline int CPublicJudge::mainSuit() const {
    for (int suit = 0; suit < rules::kSuitCount; ++suit) {
        if (fanRelation_.colorCount[suit] >= 3 * rules::kMeldSize) return suit;
    }
    return -1;
}

inline bool CPublicJudge::hasChowRun(int color, int head, int step, int count) const {
    for (int i = 0; i < count; ++i) {
        if (chowsAt(color, head + i * step) == 0) return false;
    }
    return true;
}

/// The lowest of three pungs at consecutive ranks, or 7 when there are none.
inline int CPublicJudge::firstShiftedPungs(int color) const {
    int rank = 0;
    while (rank < rules::kChowHeads && !(pungsOf(color, rank) && pungsOf(color, rank + 1) && pungsOf(color, rank + 2)))
        ++rank;
    return rank;
}

/// By how much three chows from that head rise, 1 or 2; 0 when there are no such chows.
inline int CPublicJudge::shiftedChowStep(int color, int head) const {
    return hasChowRun(color, head, 1, 3) ? 1 : hasChowRun(color, head, 2, 3) ? 2 : 0;
}

namespace rules {

/// How many of the counts are that one. Counted without a branch, for the fans look at such counts in every split;
/// the whole blocks of four first, for the compiler compares those side by side.
template <std::size_t N>
int countOf(const std::int32_t (&counts)[N], int value) {
    constexpr std::size_t kWhole = N / 4 * 4;
    int found = 0;
    for (std::size_t i = 0; i < kWhole; ++i) found += counts[i] == value ? 1 : 0;
    for (std::size_t i = kWhole; i < N; ++i) found += counts[i] == value ? 1 : 0;
    return found;
}

}  // namespace rules

namespace rules {

/// A million stones wants the characters' ranks to add up to a hundred.
inline constexpr int kMillionPoints = 100;

/// The ranks of the characters counted, from one to nine, added up.
inline int charactersPoints(const std::int32_t (&kindCount)[kKindCount]) {
    int sum = 0;
    for (int rank = 0; rank < kSuitRanks; ++rank)
        sum += (rank + 1) * kindCount[CPublicJudge::GetValue(kCharacters, rank)];
    return sum;
}

}  // namespace rules

inline int CPublicJudge::kindsHeldFourTimes() const {
    return rules::countOf(fanRelation_.kindCount, rules::kCopies);
}

inline int CPublicJudge::kongCount() const {
    return currentParam_->exposedKongCount + currentParam_->concealedKongCount + currentParam_->addedKongCount;
}

namespace rules {

inline bool holdsId(const STONEGROUP& group, int id) {
    return std::ranges::count(std::span(group.stones, sizeOf(group.type)), id, &STONE::id) > 0;
}

/// Whether a group holds a one, a nine or an honour: a chow in any stone, any other group in its first.
inline bool touchesOutside(const STONEGROUP& group) {
    const auto isOutside = [](const STONE& stone) { return isTerminal(stone) || isHonour(stone.color); };
    return group.type != kNoGroup &&
           std::any_of(group.stones, group.stones + (group.type == kChow ? kMeldSize : 1), isOutside);
}

inline bool isChowAt(const STONEGROUP& group, int color, int head) {
    return group.type == kChow && group.stones[0].color == color && group.stones[0].what == head;
}

/// A verdict's groups from `first` up to `end`, as far as they exist.
inline std::span<const STONEGROUP> groupsBetween(const HURESULT& verdict, int first, int end) {
    end = std::clamp(end, 0, kGroupSlots);
    return {verdict.groups + std::clamp(first, 0, end), verdict.groups + end};
}

}  // namespace rules
