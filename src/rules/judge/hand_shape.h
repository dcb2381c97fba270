#pragma once

#include <cstdint>
#include <span>

#include "rules/judge/records.h"

namespace rules {

/// The counts of a hand without wild tiles, packed so that a hopeless hand is told in a few instructions.
class HandShape {
public:
    /// Fourteen playable stones at most.
    explicit HandShape(std::span<const STONE> stones);

    /// False only when the tiles form neither melds and a pair nor seven pairs.
    bool mayBeComplete() const;
    /// The same for the hand with one tile more.
    bool mayBeCompleteWith(const STONE& stone) const;
    /// Whether the hand is melds once a pair of that tile, which it holds, is taken out.
    bool isMeldsAround(const STONE& pair) const;

private:
    void add(const STONE& stone);
    bool isAllPairs() const;
    bool isMeldsAndPair() const;

    std::uint64_t counts_[kColorCount] = {};  ///< Four bits a rank.
    std::uint8_t sizes_[kColorCount] = {};
};

}  // namespace rules
