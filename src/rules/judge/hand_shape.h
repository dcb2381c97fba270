#pragma once

#include <array>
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
    /// For each colour, the ranks, a bit each, of the tiles with one of which more the hand may be complete. The
    /// colours that such a tile leaves alone are looked at once for all of them.
    std::array<std::uint16_t, kColorCount> completingRanks() const;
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
