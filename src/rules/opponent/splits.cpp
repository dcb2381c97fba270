/*
 * Breaks a hand into sets in many ways and measures how far each way is from a win. splitHands
 * records a seven-pairs reading when the hand is large enough, then runs a recursive search that
 * places one set after another until no tile is left. Each finished split gets its distance as it
 * is recorded. The functions at the end work on that list: one finds the least distance, one drops
 * the splits that are too far, and one collects the tiles that a waiting split needs.
 */
#include "rules/opponent/splits.h"

#include <algorithm>
#include <bit>
#include <numeric>

void MELD_GROUP::add(MELD meld) {
    // Nothing checks the bound: each set placed uses at least one tile, so a hand of fourteen
    // fits.
    melds[meldCount++] = meld;
    singles += meld.type == MELD::Single;
    pairs += meld.type == MELD::Pair;
    partials += meld.isPartial();
}

bool MELD_GROUP::holds(MELD meld) const {
    return std::ranges::find(placed(), meld) != placed().end();
}

bool MELD_GROUP::remove(MELD meld) {
    MELD* const end = melds + meldCount;
    MELD* const found = std::find(melds, end, meld);
    if (found == end) return false;
    // Later sets move down one place, so the sets stay contiguous and in order.
    std::copy(found + 1, end, found);
    --meldCount;
    singles -= meld.type == MELD::Single;
    pairs -= meld.type == MELD::Pair;
    partials -= meld.isPartial();
    return true;
}

namespace rules {
namespace {

constexpr int kPairsToWin = kFullHandSize / 2;

int winDistanceOf(const MELD_GROUP& split) {
    if (split.sevenPairs) return kPairsToWin - split.pairs;
    // Tiles outside finished melds, divided by three, give the melds still missing. A pair and a
    // partial set beside three melds give 4 / 3 = 1 missing and 1 begun, so the distance is 2 - 1
    // + 0 = 1.
    const int missing = (2 * (split.pairs + split.partials) + split.singles) / kMeldSize;
    // One pair is the hand's own; every other pair or partial set is a meld begun.
    const int begun = split.partials + std::max(split.pairs - 1, 0);
    return 2 * missing - std::min(begun, missing) + (split.pairs == 0);
}

void record(const MELD_GROUP& split, Splits& out) {
    out.emplace_back(split).distance = static_cast<std::int8_t>(winDistanceOf(split));
}

MELD_GROUP findSevenPair(const KindCounts& counts) {
    MELD_GROUP split{.sevenPairs = true};
    for (int kind = 0; kind < kSetKinds; ++kind) {
        // Three alike become a pair and a single, and four alike count as two pairs.
        for (int left = counts[kind]; left > 0; left -= 2) split.add({left >= 2 ? MELD::Pair : MELD::Single, kind});
    }
    return split;
}

/// The tiles that are not yet placed, four bits a kind.
class Rest {
public:
    explicit Rest(const KindCounts& counts) {
        // Sixteen kinds of four bits fill the 64 bits exactly, and a count of up to four cannot
        // spill into the next kind.
        for (int kind = 0; kind < kSetKinds; ++kind) bits_ += counts[kind] * one(kind);
    }

    bool empty() const { return bits_ == 0; }
    int count(int kind) const { return static_cast<int>(bits_ >> kind * kKindBits & ((1 << kKindBits) - 1)); }
    // The character test keeps a chow from running from kind 8 into the winds, and it also keeps
    // the shift in count within the 64 bits.
    bool hasCharacter(int kind) const { return isCharacter(kind) && count(kind) > 0; }
    /// The lowest kind held from `kind` on, or kSetKinds.
    int next(int kind) const {
        // Shifting by all 64 bits would be undefined, hence the test for the end.
        const std::uint64_t higher = kind < kSetKinds ? bits_ >> kind * kKindBits : 0;
        return higher == 0 ? kSetKinds : kind + std::countr_zero(higher) / kKindBits;
    }

    // The tiles must be there: a missing one would borrow from the next kind's bits and spoil its
    // count.
    void take(MELD meld) {
        const std::uint64_t lowest = one(meld.kind);
        switch (meld.type) {
        case MELD::Pung: bits_ -= kMeldSize * lowest; break;
        case MELD::Pair: bits_ -= 2 * lowest; break;
        case MELD::Chow: bits_ -= lowest + one(meld.kind + 1) + one(meld.kind + 2); break;
        default: bits_ -= lowest + (meld.isPartial() ? one(meld.partner()) : 0); break;
        }
    }

private:
    static constexpr int kKindBits = 4;
    static std::uint64_t one(int kind) { return std::uint64_t{1} << kind * kKindBits; }

    std::uint64_t bits_ = 0;
};

/// A depth-first search that curbs itself: a call reached by the same sort of set twice running does not begin
/// with that sort a third time. The opponent's style of play depends on exactly which splits this yields.
class Splitter {
public:
    struct Progress {
        void place(MELD meld) {
            rest.take(meld);
            split.add(meld);
        }

        Rest rest;
        MELD_GROUP split;
    };

    /// No set of a split has this type.
    static constexpr MELD::Type kNoBranch = MELD::MeldedKong;

    explicit Splitter(Splits& out) : out_(out) {}

    void split(Progress& progress, bool repeat, MELD::Type previous) {
        const Rest& rest = progress.rest;
        if (rest.empty()) return record(progress.split, out_);

        for (int kind = rest.next(0); kind < kSetKinds; kind = rest.next(kind + 1)) {
            bool repeating = false;
            const auto branch = [&](MELD::Type type, auto&& on) {
                // last_ has to be read before this branch overwrites it. It may come from deep
                // inside an earlier branch, so the order in which the branches are tried affects
                // which splits are found.
                repeating |= last_ == type;
                // Pungs are exempt, so several in a row are still found.
                if (repeat && previous == type && type != MELD::Pung) return;
                on.place({type, kind});
                last_ = previous = type;
                split(on, repeating, type);
            };
            if (rest.count(kind) >= 2) branch(MELD::Pair, Progress(progress));
            if (rest.count(kind) >= kMeldSize) branch(MELD::Pung, Progress(progress));
            const bool neighbour = rest.hasCharacter(kind + 1);
            const bool beyond = rest.hasCharacter(kind + 2);
            if (neighbour && beyond) branch(MELD::Chow, Progress(progress));
            if (neighbour) branch(MELD::Neighbours, Progress(progress));
            if (beyond) branch(MELD::Gapped, Progress(progress));
            // Not a copy: the loop goes on with whatever singles this branch has set aside.
            branch(MELD::Single, progress);
        }
    }

private:
    Splits& out_;
    MELD::Type last_ = kNoBranch;  ///< The branch entered most recently, at any depth.
};

void addWaits(const MELD_GROUP& split, KindSet& waits) {
    for (const MELD& meld : split.placed()) {
        // With two pairs, either one can grow into the meld, so a pair does not end the loop and
        // both are added.
        if (meld.type == MELD::Single || (meld.type == MELD::Pair && split.pairs == 2)) waits.set(meld.kind);
        if (meld.type == MELD::Gapped) waits.set(meld.kind + 1);
        if (meld.type == MELD::Neighbours) {
            for (int end : {meld.kind - 1, meld.kind + 2}) {
                // Neighbours 3 and 4 wait for 2 and 5, but 0 and 1 only for 2, as -1 is no kind.
                if (isCharacter(end)) waits.set(end);
            }
        }
        // In a waiting hand between turns, a single or partial set is the split's only gap, so
        // nothing after it can add a wait.
        if (meld.type == MELD::Single || meld.isPartial()) return;
    }
}

}  // namespace

void splitHands(const KindCounts& counts, Splits& out) {
    out.clear();
    const int tiles = std::accumulate(counts.begin(), counts.end(), 0);
    if (tiles > kFullHandSize) return;
    // Seven pairs need the whole hand concealed, so fewer than thirteen tiles rule them out.
    if (tiles >= kFullHandSize - 1) record(findSevenPair(counts), out);
    Splitter::Progress start{Rest(counts)};
    Splitter(out).split(start, false, Splitter::kNoBranch);
}

int countWinDistance(const Splits& splits) {
    // An empty list therefore answers kFarthest, which also caps larger distances.
    int least = kFarthest;
    for (const MELD_GROUP& split : splits) least = std::min<int>(least, split.distance);
    return least;
}

void filter(Splits& splits, int distance) {
    const auto tooFar = [distance](const MELD_GROUP& split) { return split.distance > distance; };
    // When all splits are too far the list stays whole, so a filter does not empty it.
    if (!std::ranges::all_of(splits, tooFar)) std::erase_if(splits, tooFar);
}

KindSet findWinTiles(const Splits& splits) {
    KindSet waits;
    for (const MELD_GROUP& split : splits) {
        if (split.distance == 1) addWaits(split, waits);
    }
    return waits;
}

}  // namespace rules
