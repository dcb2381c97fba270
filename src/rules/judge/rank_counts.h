#pragma once

#include <cstdint>
#include <limits>

#include "rules/judge/records.h"

namespace rules {

/// The counts of one colour's ranks, four bits a rank, as the shape of a hand and the splits of a suit keep them.
using RankCounts = std::uint64_t;

inline constexpr int kRankBits = 4;
inline constexpr RankCounts kRankMask = (RankCounts{1} << kRankBits) - 1;
// A question holds fourteen tiles at the most, wait included, so a rank's count never spills into the next one.
static_assert(kFullHandSize <= kRankMask && kSuitRanks * kRankBits <= std::numeric_limits<RankCounts>::digits);
/// The lowest bit of every rank.
inline constexpr RankCounts kOneOfEachRank = 0x111111111;

/// What `copies` tiles of `rank` add to counts.
constexpr RankCounts rankCounts(int rank, int copies) {
    return static_cast<RankCounts>(copies) << (kRankBits * rank);
}

constexpr int copiesOf(RankCounts counts, int rank) {
    return static_cast<int>(counts >> (kRankBits * rank) & kRankMask);
}

}  // namespace rules
