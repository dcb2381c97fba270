#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/judge/records.h"

namespace rules {

/// The counts of a hand without wild tiles, packed so that a hopeless hand is told in a few instructions.
class HandShape {
public:
    using Ranks = std::array<std::uint16_t, kColorCount>;

    /// Fourteen playable stones at most.
    explicit HandShape(std::span<const STONE> stones);

    /// False only when the tiles form neither melds and a pair nor seven pairs.
    bool mayBeComplete() const;
    /// For each colour, the ranks, a bit each, of the tiles with one of which more the hand may be complete. The
    /// colours that such a tile leaves alone are looked at once for all of them.
    Ranks completingRanks() const;
    /// The same for the hand without one of its tiles. Only that tile's colour is looked at anew: what the others
    /// give is worked out the first time it is wanted and kept for every other tile.
    Ranks completingRanksWithout(const STONE& stone);
    /// Whether the hand is melds once a pair of that tile, which it holds, is taken out.
    bool isMeldsAround(const STONE& pair) const;

private:
    /// The colours, a bit each, by the tiles that they hold over melds.
    struct Leftovers {
        unsigned held = 0;   ///< Any tile at all.
        unsigned ones = 0;   ///< One tile over melds.
        unsigned pairs = 0;  ///< Two.
    };

    /// What a discard of one colour leaves to be worked out for each tile of that colour.
    struct Discards {
        bool ownColorTakes;  ///< Whether every other colour is whole, so that the discard's colour may take a tile.
        unsigned others;  ///< The colours that may take one, a bit each, provided that the discard's colour is whole.
    };

    /// What completingRanksWithout keeps of the hand as it is, a bit a colour for what is known. For a suit also the
    /// sets of states that its ranks reach from below and from above.
    struct Kept {
        /// The ranks above end with the pair taken, or without it.
        static constexpr int kEnds = 2;

        bool counted = false;  ///< The leftovers, the colours that are whole and the kinds of odd count.
        Leftovers leftovers;
        unsigned whole;  ///< Of the colours held.
        int oddKinds;
        std::uint8_t discardsKnown = 0;
        std::uint8_t completingKnown = 0;
        std::uint8_t belowKnown = 0;
        std::uint8_t aboveKnown[kEnds] = {};
        Discards discards[kColorCount];
        Ranks completing;
        std::uint8_t below[kSuitCount][kSuitRanks + 1];
        std::uint8_t above[kSuitCount][kEnds][kSuitRanks];
    };

    static Leftovers leftoversOf(const std::uint8_t* sizes);
    /// Whether one more tile of that colour may complete the hand as far as the leftovers tell: the colour takes the
    /// one pair, which no other colour then holds, or the pair is in the one other colour that holds two tiles over
    /// melds; no other colour holds a single tile over melds.
    static bool mayTakeTile(const Leftovers& colors, int color);
    /// Which of the colours held, a bit each, split as the numbers of their tiles ask: into melds, or melds and the
    /// pair.
    unsigned wholeColors(const Leftovers& colors) const;
    /// The ranks of the one kind of odd count that seven pairs want, or none.
    static Ranks pairingRanks(const std::uint64_t* counts);
    void keepCounts();
    void keepDiscards(int color);
    const std::uint8_t* keptBelow(int suit);
    const std::uint8_t* keptAbove(int suit, bool withPair);
    bool wholeWithout(const STONE& stone);
    std::uint16_t completingWithout(const STONE& stone);

    void add(const STONE& stone);
    bool isAllPairs() const;
    bool isMeldsAndPair() const;

    std::uint64_t counts_[kColorCount] = {};  ///< Four bits a rank.
    std::uint8_t sizes_[kColorCount] = {};
    Kept kept_;
};

}  // namespace rules
