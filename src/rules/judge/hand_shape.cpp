#include "rules/judge/hand_shape.h"

#include <bit>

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
        const bool hasPair = (counts >> shift & kRankMask) >= kPairSize;
        if (hasPair && splitsIntoMelds(counts - (std::uint64_t{kPairSize} << shift), chowsAllowed)) return true;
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

std::array<std::uint16_t, kColorCount> HandShape::completingRanks() const {
    std::array<std::uint16_t, kColorCount> ranks{};

    // Seven pairs want the one kind of odd count.
    int oddKinds = 0;
    for (int color = 0; color < kColorCount; ++color) {
        const std::uint64_t odd = counts_[color] & kOneOfEachRank;
        oddKinds += std::popcount(odd);
        if (odd != 0) ranks[color] = static_cast<std::uint16_t>(1U << std::countr_zero(odd) / kRankBits);
    }
    if (oddKinds != 1) ranks = {};

    // Melds and a pair: the tile's colour takes the one pair or none, and every other colour is whole as it is.
    bool whole[kColorCount];
    int pairColors = 0;
    int broken = 0;
    for (int color = 0; color < kColorCount; ++color) {
        const int left = sizes_[color] % kMeldSize;
        pairColors += left == kPairSize;
        whole[color] = left == 0           ? splitsIntoMelds(counts_[color], isSuit(color))
                       : left == kPairSize ? splitsAroundPair(counts_[color], isSuit(color))
                                           : false;
        broken += !whole[color];
    }
    for (int color = 0; color < kColorCount; ++color) {
        const int left = (sizes_[color] + 1) % kMeldSize;
        const int otherPairs = pairColors - (sizes_[color] % kMeldSize == kPairSize);
        const bool othersWhole = broken == !whole[color];
        if (left == 1 || otherPairs != (left == kPairSize ? 0 : 1) || !othersWhole) continue;
        for (int what = 0; what < ranksOf(color); ++what) {
            const std::uint64_t counts = counts_[color] + (std::uint64_t{1} << what * kRankBits);
            const bool fits =
                left == 0 ? splitsIntoMelds(counts, isSuit(color)) : splitsAroundPair(counts, isSuit(color));
            if (fits) ranks[color] |= static_cast<std::uint16_t>(1U << what);
        }
    }
    return ranks;
}

bool HandShape::isMeldsAround(const STONE& pair) const {
    if (sizes_[pair.color] % kMeldSize != kPairSize) return false;
    for (int color = 0; color < kColorCount; ++color) {
        const std::uint64_t taken = color == pair.color ? std::uint64_t{kPairSize} << pair.what * kRankBits : 0;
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
        pairColor = left == kPairSize ? color : pairColor;
    }
    if (loose != kPairSize || pairColor < 0) return false;
    for (int color = kColorCount - 1; color >= 0; --color) {
        if (color != pairColor && !splitsIntoMelds(counts_[color], isSuit(color))) return false;
    }
    return splitsAroundPair(counts_[pairColor], isSuit(pairColor));
}

}  // namespace rules
