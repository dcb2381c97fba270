#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "rules/opponent/kinds.h"

/// A set of tiles, named by its lowest kind.
struct MELD {
    enum Type : std::int8_t {
        MeldedKong,
        ConcealedKong,
        Pung,
        Chow,
        Pair,
        Neighbours,  ///< kind and kind + 1.
        Gapped,      ///< kind and kind + 2.
        Single,
    };

    constexpr MELD() = default;
    constexpr MELD(Type meldType, int lowestKind) : type(meldType), kind(static_cast<std::int8_t>(lowestKind)) {}
    bool operator==(const MELD&) const = default;

    bool isPartial() const { return type == Neighbours || type == Gapped; }
    /// The higher kind of a partial set.
    int partner() const { return kind + (type == Gapped ? 2 : 1); }

    Type type = Single;
    std::int8_t kind = 0;
};

/// One way to split a hand. Kept small: a hand of characters has tens of thousands.
struct MELD_GROUP {
    std::span<const MELD> placed() const { return {melds, melds + meldCount}; }
    void add(MELD meld);
    bool holds(MELD meld) const;
    /// Takes out one such meld, leaving the distance as it is; false when there is none.
    bool remove(MELD meld);

    MELD melds[rules::kFullHandSize];
    std::int8_t meldCount = 0;
    std::int8_t singles = 0;
    std::int8_t pairs = 0;
    std::int8_t partials = 0;
    std::int8_t distance = 0;  ///< The draws that it is away from a win.
    bool sevenPairs = false;
};

namespace rules {

using Splits = std::vector<MELD_GROUP>;

/// The distance of a hand of which nothing is known.
constexpr int kFarthest = 7;

/// Replaces `out` with splits of the hand, which has fourteen tiles at most. The search prunes by rule of thumb: it
/// repeats some splits and misses others, and finds none at all for a very scattered hand.
void splitHands(const KindCounts& counts, Splits& out);
/// The least distance among the splits.
int countWinDistance(const Splits& splits);
/// Keeps the splits within that distance, unless that would leave none.
void filter(Splits& splits, int distance);
/// The kinds that complete one of the splits.
KindSet findWinTiles(const Splits& splits);

}  // namespace rules
