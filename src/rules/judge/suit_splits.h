#pragma once

#include <cstdint>
#include <span>

#include "rules/judge/rank_counts.h"
#include "rules/judge/records.h"

namespace rules {

/// Every way in which the tiles of one suit split into melds, looked up by their counts. A suit's splits come in the
/// order of the splitting tree, which takes the lowest tile left into a chow, or else into a pung; each split lists
/// its melds in the order in which the tree makes them.
class SuitSplits {
public:
    /// The counts of a suit's nine ranks.
    using Key = RankCounts;
    /// Twelve tiles: a suit that holds all fourteen keeps two for the pair.
    static constexpr int kMaxMelds = 4;
    /// A meld of a split is the rank of its lowest tile, with this bit for a pung.
    static constexpr std::uint8_t kPung = 0x10;
    static constexpr std::uint8_t kRankOfMeld = kPung - 1;
    /// The rank of a meld's lowest tile, and how many ranks each next tile rises: one in a chow, none in a pung.
    static constexpr int rankOf(std::uint8_t meld) { return meld & kRankOfMeld; }
    static constexpr int riseOf(std::uint8_t meld) { return (meld & kPung) != 0 ? 0 : 1; }

    struct Split {
        std::uint8_t meldCount;
        std::uint8_t melds[kMaxMelds];
    };

    /// The lowest bit of each rank that holds a pair or more.
    static constexpr Key pairsIn(Key counts) { return (counts >> 1 | counts >> 2 | counts >> 3) & kOneOfEachRank; }
    /// The lowest bit of every third rank from `rank`, which is below three.
    static constexpr Key ranksFrom(int rank) {
        constexpr Key kEveryThirdRank = 0x001001001;
        return kEveryThirdRank << (kRankBits * rank);
    }
    /// The splits of a suit with those counts, none when it does not split. A rank may hold more than four copies: the
    /// tile that a hand waits for may be a fifth.
    static std::span<const Split> of(Key counts) { return counts == 0 ? kIntoNothing : lookUp(counts); }

private:
    /// A suit that holds no tile splits one way, into no melds; most hands hold no more than one suit.
    static constexpr Split kIntoNothing[1] = {};

    static std::span<const Split> lookUp(Key counts);
};

}  // namespace rules
