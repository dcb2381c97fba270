#include "rules/judge/hand_shape.h"

namespace rules {
namespace {

constexpr int kRankBits = 4;
constexpr std::uint64_t kRankMask = 0xF;
constexpr std::uint64_t kOneOfEachRank = 0x111111111;

/// Three chows from one rank are also three pungs, so only what the pungs leave of the lowest rank starts chows.
bool splitsIntoMelds(std::uint64_t counts, bool chowsAllowed) {
    for (; counts != 0; counts >>= kRankBits) {
        const std::uint64_t chows = (counts & kRankMask) % kMeldSize;
        if (chows == 0) continue;
        const std::uint64_t second = counts >> kRankBits & kRankMask;
        const std::uint64_t third = counts >> 2 * kRankBits & kRankMask;
        if (!chowsAllowed || second < chows || third < chows) return false;
        counts -= chows << kRankBits | chows << 2 * kRankBits;
    }
    return true;
}

bool splitsAroundPair(std::uint64_t counts, bool chowsAllowed) {
    for (int shift = 0; counts >> shift != 0; shift += kRankBits) {
        const bool hasPair = (counts >> shift & kRankMask) >= 2;
        if (hasPair && splitsIntoMelds(counts - (std::uint64_t{2} << shift), chowsAllowed)) return true;
    }
    return false;
}

}  // namespace

HandShape::HandShape(std::span<const STONE> stones) {
    for (const STONE& stone : stones) add(stone);
}

bool HandShape::mayBeComplete() const {
    return isAllPairs() || isMeldsAndPair();
}

bool HandShape::mayBeCompleteWith(const STONE& stone) const {
    // A tile needs its like or, in a suit, a direct neighbour.
    const int shift = stone.what * kRankBits;
    const std::uint64_t own = kRankMask << shift;
    const std::uint64_t reach = isSuit(stone.color) ? own | own << kRankBits | own >> kRankBits : own;
    if ((counts_[stone.color] & reach) == 0) return false;

    HandShape larger = *this;
    larger.add(stone);
    return larger.mayBeComplete();
}

bool HandShape::isMeldsAround(const STONE& pair) const {
    if (sizes_[pair.color] % kMeldSize != 2) return false;
    for (int color = 0; color < kColorCount; ++color) {
        const std::uint64_t taken = color == pair.color ? std::uint64_t{2} << pair.what * kRankBits : 0;
        if (!splitsIntoMelds(counts_[color] - taken, isSuit(color))) return false;
    }
    return true;
}

void HandShape::add(const STONE& stone) {
    counts_[stone.color] += std::uint64_t{1} << stone.what * kRankBits;
    ++sizes_[stone.color];
}

bool HandShape::isAllPairs() const {
    std::uint64_t any = 0;
    for (std::uint64_t counts : counts_) any |= counts;
    return (any & kOneOfEachRank) == 0;
}

bool HandShape::isMeldsAndPair() const {
    int pairColor = -1;
    int loose = 0;
    for (int color = 0; color < kColorCount; ++color) {
        const int left = sizes_[color] % kMeldSize;
        loose += left;
        pairColor = left == 2 ? color : pairColor;
    }
    if (loose != 2 || pairColor < 0) return false;
    for (int color = kColorCount - 1; color >= 0; --color) {
        if (color != pairColor && !splitsIntoMelds(counts_[color], isSuit(color))) return false;
    }
    return splitsAroundPair(counts_[pairColor], isSuit(pairColor));
}

}  // namespace rules
