#include "rules/judge/hand_shape.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "rules/judge/rank_counts.h"

namespace rules {
namespace {

/// How many ranks have the lowest bit of their count set, where only those bits are: the product adds all the counts
/// up in the highest four bits. (A plain population count is a library call on the processors that the game is built
/// for.)
int ranksIn(std::uint64_t lowestBits) {
    constexpr std::uint64_t kEveryRank = 0x1111111111111111;
    return static_cast<int>(lowestBits * kEveryRank >> (64 - kRankBits));
}

/// Whether honours split: they make pungs only.
bool honoursSplit(std::uint64_t counts) {
    for (; counts != 0; counts >>= kRankBits) {
        if ((counts & kRankMask) % kMeldSize != 0) return false;
    }
    return true;
}

bool honoursSplitAroundPair(std::uint64_t counts) {
    int pairs = 0;
    for (; counts != 0; counts >>= kRankBits) {
        const std::uint64_t left = (counts & kRankMask) % kMeldSize;
        if (left == 1) return false;
        pairs += left == kPairSize;
    }
    return pairs == 1;
}

/// A suit is read rank by rank. While a rank is read, its tiles first finish the chows that the two ranks below began;
/// what is left may give the one pair, and then starts as many chows as pungs cannot take, since three chows from one
/// rank are also three pungs. Such a state is a number of chows waiting for this rank and the next, a number waiting
/// for this rank only, and whether the pair is taken: 18 states. The automaton below follows all of them at once.
///
/// Read backwards from the top rank, the same states tell from where the ranks above lead to the end: the sets of
/// states from which the rest splits.
class SuitAutomaton {
public:
    /// Enough for the sets of states that the counts can reach, either way.
    static constexpr int kCapacity = 160;
    /// A column for each count that four bits hold, so that a step is a single look-up.
    static constexpr int kColumns = 1 << kRankBits;
    static constexpr int kDead = 0;

    constexpr explicit SuitAutomaton(bool backwards) : backwards_(backwards) {
        add(0);
        starts_[0] = add(backwards ? 1U << stateOf(0, 0, false) : 1U << stateOf(0, 0, false));
        starts_[1] = add(backwards ? 1U << stateOf(0, 0, true) : 1U << stateOf(0, 0, false));
        for (int set = 0; set < size_; ++set) {
            for (int count = 0; count < kColumns; ++count) {
                std::uint32_t next = 0;
                for (int state = 0; state < kStates; ++state) {
                    const bool reached =
                        backwards ? (successors(state, count) & members_[set]) != 0 : (members_[set] >> state & 1) != 0;
                    if (reached) next |= backwards ? 1U << state : successors(state, count);
                }
                next_[set][count] = static_cast<std::uint8_t>(add(next));
            }
        }
    }

    constexpr int size() const { return size_; }
    /// Forwards, the start; backwards, the end that takes the pair or not.
    constexpr int start(bool withPair = false) const { return starts_[withPair ? 1 : 0]; }
    constexpr int step(int set, std::uint64_t count) const { return next_[set][count]; }
    constexpr std::uint32_t members(int set) const { return members_[set]; }
    /// Whether all chows are finished and the pair is taken as asked.
    constexpr bool accepts(int set, bool withPair) const { return (members_[set] >> stateOf(0, 0, withPair) & 1) != 0; }

private:
    static constexpr int kStates = kMeldSize * kMeldSize * 2;

    static constexpr int stateOf(int startedBelow, int startedTwoBelow, bool pair) {
        return (startedBelow * kMeldSize + startedTwoBelow) * 2 + (pair ? 1 : 0);
    }

    static constexpr std::uint32_t successors(int state, int count) {
        const bool pair = (state & 1) != 0;
        const int startedBelow = state / 2 / kMeldSize;
        const int startedTwoBelow = state / 2 % kMeldSize;
        const int rest = count - startedBelow - startedTwoBelow;
        if (rest < 0) return 0;
        std::uint32_t next = 1U << stateOf(rest % kMeldSize, startedBelow, pair);
        if (!pair && rest >= kPairSize) next |= 1U << stateOf((rest - kPairSize) % kMeldSize, startedBelow, true);
        return next;
    }

    constexpr int add(std::uint32_t members) {
        for (int set = 0; set < size_; ++set) {
            if (members_[set] == members) return set;
        }
        members_[size_] = members;
        return size_++;
    }

    bool backwards_;
    std::uint32_t members_[kCapacity] = {};
    std::uint8_t next_[kCapacity][kColumns] = {};
    int size_ = 0;
    int starts_[2] = {};
};

constexpr SuitAutomaton kSuit(false);
constexpr SuitAutomaton kSuitEnds(true);
static_assert(kSuit.size() < SuitAutomaton::kCapacity && kSuitEnds.size() < SuitAutomaton::kCapacity);
// The sets are kept in a byte each.
static_assert(SuitAutomaton::kCapacity - 1 <= std::numeric_limits<std::uint8_t>::max());

bool isSingle(unsigned bits) {
    return bits != 0 && (bits & (bits - 1)) == 0;
}

/// Whether a colour of that size wants the pair once one more tile joins it.
bool wantsPair(int size) {
    return (size + 1) % kMeldSize == kPairSize;
}

/// For each rank from the lowest, the set of states that the ranks below it reach; last, what the whole suit reaches.
void readFromBelow(std::uint64_t counts, std::uint8_t* below) {
    below[0] = static_cast<std::uint8_t>(kSuit.start());
    for (int what = 0; what < kSuitRanks; ++what) {
        below[what + 1] = static_cast<std::uint8_t>(kSuit.step(below[what], copiesOf(counts, what)));
    }
}

/// For each rank, the set of states from which the ranks above it lead to the end.
void readFromAbove(std::uint64_t counts, bool withPair, std::uint8_t* above) {
    above[kSuitRanks - 1] = static_cast<std::uint8_t>(kSuitEnds.start(withPair));
    for (int what = kSuitRanks - 1; what > 0; --what) {
        above[what - 1] = static_cast<std::uint8_t>(kSuitEnds.step(above[what], copiesOf(counts, what)));
    }
}

/// Whether one more tile of that rank leads from what the ranks below reach to what leads on to the end.
bool completesAt(std::uint64_t counts, int what, int below, int above) {
    return (kSuit.members(kSuit.step(below, copiesOf(counts, what) + 1)) & kSuitEnds.members(above)) != 0;
}

bool splitsIntoMelds(std::uint64_t counts, bool chowsAllowed, bool withPair = false) {
    if (!chowsAllowed) return withPair ? honoursSplitAroundPair(counts) : honoursSplit(counts);
    if (counts == 0) return !withPair;
    int set = kSuit.start();
    for (int what = 0; what < kSuitRanks && set != SuitAutomaton::kDead; ++what)
        set = kSuit.step(set, copiesOf(counts, what));
    return kSuit.accepts(set, withPair);
}

bool splitsAroundPair(std::uint64_t counts, bool chowsAllowed) {
    return splitsIntoMelds(counts, chowsAllowed, true);
}

/// The ranks of a suit with one of which more it splits: what leads to a rank from below must meet what leads on
/// from it to the top.
std::uint16_t completingSuitRanks(std::uint64_t counts, bool withPair) {
    std::uint8_t above[kSuitRanks];
    readFromAbove(counts, withPair, above);
    std::uint16_t ranks = 0;
    int below = kSuit.start();
    for (int what = 0; what < kSuitRanks && below != SuitAutomaton::kDead; ++what) {
        if (completesAt(counts, what, below, above[what])) ranks |= static_cast<std::uint16_t>(1U << what);
        below = kSuit.step(below, copiesOf(counts, what));
    }
    return ranks;
}

/// Honours make pungs only, and the pair: one more tile makes a count of two into a pung, or, when the pair is still
/// wanted, a single tile into it, or one of two counts of two into a pung beside the other.
std::uint16_t completingHonourRanks(std::uint64_t counts, bool withPair) {
    unsigned ones = 0;
    unsigned twos = 0;
    for (unsigned what = 0; counts != 0; ++what, counts >>= kRankBits) {
        const std::uint64_t left = (counts & kRankMask) % kMeldSize;
        ones |= left == 1 ? 1U << what : 0;
        twos |= left == kPairSize ? 1U << what : 0;
    }
    if (!withPair) return ones == 0 && isSingle(twos) ? static_cast<std::uint16_t>(twos) : 0;
    if (twos == 0) return isSingle(ones) ? static_cast<std::uint16_t>(ones) : 0;
    return ones == 0 && isSingle(twos & (twos - 1)) ? static_cast<std::uint16_t>(twos) : 0;
}

/// Whether a colour splits as the number of its tiles asks: into melds, or into melds and the pair.
bool isWhole(std::uint64_t counts, int size, int color) {
    const int left = size % kMeldSize;
    return left == 0 ? splitsIntoMelds(counts, isSuit(color))
                     : left == kPairSize && splitsAroundPair(counts, isSuit(color));
}

std::uint16_t completingColorRanks(std::uint64_t counts, int size, int color) {
    return isSuit(color) ? completingSuitRanks(counts, wantsPair(size))
                         : completingHonourRanks(counts, wantsPair(size));
}

}  // namespace

HandShape::HandShape(std::span<const STONE> stones) {
    for (const STONE& stone : stones) add(stone);
}

bool HandShape::mayBeComplete() const {
    return isAllPairs() || isMeldsAndPair();
}

HandShape::Ranks HandShape::completingRanks() const {
    Ranks ranks = pairingRanks(counts_);
    // Melds and a pair: a colour takes the tile where the leftovers allow it and every other colour is whole.
    const Leftovers colors = leftoversOf(sizes_);
    unsigned candidates = 0;
    for (unsigned held = colors.held; held != 0; held &= held - 1) {
        const int color = std::countr_zero(held);
        if (mayTakeTile(colors, color)) candidates |= 1U << color;
    }
    if (candidates == 0) return ranks;
    const unsigned broken = colors.held & ~wholeColors(colors);
    for (; candidates != 0; candidates &= candidates - 1) {
        const int color = std::countr_zero(candidates);
        if ((broken & ~(1U << color)) == 0) ranks[color] |= completingColorRanks(counts_[color], sizes_[color], color);
    }
    return ranks;
}

HandShape::Ranks HandShape::completingRanksWithout(const STONE& stone) {
    const int color = stone.color;
    if (!kept_.counted) keepCounts();
    if ((kept_.discardsKnown >> color & 1) == 0) keepDiscards(color);
    const Discards& discards = kept_.discards[color];

    // Seven pairs: the tile's kind turns odd or even.
    Ranks ranks{};
    if (kept_.oddKinds + (copiesOf(counts_[color], stone.what) % 2 != 0 ? -1 : 1) == 1) {
        std::uint64_t counts[kColorCount];
        std::ranges::copy(counts_, counts);
        counts[color] -= rankCounts(stone.what, 1);
        ranks = pairingRanks(counts);
    }

    if (discards.ownColorTakes) ranks[color] |= completingWithout(stone);
    if (discards.others != 0 && wholeWithout(stone)) {
        for (unsigned others = discards.others; others != 0; others &= others - 1) {
            const int other = std::countr_zero(others);
            if ((kept_.completingKnown >> other & 1) == 0) {
                kept_.completingKnown |= 1U << other;
                kept_.completing[other] = completingColorRanks(counts_[other], sizes_[other], other);
            }
            ranks[other] |= kept_.completing[other];
        }
    }
    return ranks;
}

void HandShape::keepCounts() {
    kept_.counted = true;
    kept_.leftovers = leftoversOf(sizes_);
    kept_.whole = wholeColors(kept_.leftovers);
    kept_.oddKinds = 0;
    for (const std::uint64_t counts : counts_) kept_.oddKinds += ranksIn(counts & kOneOfEachRank);
}

void HandShape::keepDiscards(int color) {
    const unsigned self = 1U << color;
    kept_.discardsKnown |= self;
    Leftovers colors = kept_.leftovers;
    const int left = (sizes_[color] - 1) % kMeldSize;
    colors.held &= sizes_[color] > 1 ? ~0U : ~self;
    colors.ones = (colors.ones & ~self) | (left == 1 ? self : 0);
    colors.pairs = (colors.pairs & ~self) | (left == kPairSize ? self : 0);

    // Which of the others are whole is known; whether the discard's colour is depends on the tile.
    const unsigned broken = colors.held & ~kept_.whole & ~self;
    Discards& discards = kept_.discards[color];
    discards.ownColorTakes = broken == 0 && mayTakeTile(colors, color);
    discards.others = 0;
    for (unsigned others = colors.held & ~self; others != 0; others &= others - 1) {
        const int other = std::countr_zero(others);
        if ((broken & ~(1U << other)) == 0 && mayTakeTile(colors, other)) discards.others |= 1U << other;
    }
}

HandShape::Leftovers HandShape::leftoversOf(const std::uint8_t* sizes) {
    Leftovers colors;
    for (int color = 0; color < kColorCount; ++color) {
        const int left = sizes[color] % kMeldSize;
        colors.held |= sizes[color] != 0 ? 1U << color : 0;
        colors.ones |= left == 1 ? 1U << color : 0;
        colors.pairs |= left == kPairSize ? 1U << color : 0;
    }
    return colors;
}

bool HandShape::mayTakeTile(const Leftovers& colors, int color) {
    const unsigned self = 1U << color;
    if ((colors.ones & ~self) != 0) return false;
    return (colors.ones & self) != 0 ? colors.pairs == 0 : (colors.pairs & self) != 0 && isSingle(colors.pairs & ~self);
}

unsigned HandShape::wholeColors(const Leftovers& colors) const {
    unsigned whole = 0;
    for (unsigned maybe = colors.held & ~colors.ones; maybe != 0; maybe &= maybe - 1) {
        const int color = std::countr_zero(maybe);
        if (isWhole(counts_[color], sizes_[color], color)) whole |= 1U << color;
    }
    return whole;
}

HandShape::Ranks HandShape::pairingRanks(const std::uint64_t* counts) {
    Ranks ranks{};
    int oddKinds = 0;
    for (int color = 0; color < kColorCount; ++color) {
        const std::uint64_t odd = counts[color] & kOneOfEachRank;
        oddKinds += ranksIn(odd);
        if (odd != 0) ranks[color] = static_cast<std::uint16_t>(1U << std::countr_zero(odd) / kRankBits);
    }
    return oddKinds == 1 ? ranks : Ranks{};
}

const std::uint8_t* HandShape::keptBelow(int suit) {
    if ((kept_.belowKnown >> suit & 1) == 0) {
        kept_.belowKnown |= 1U << suit;
        readFromBelow(counts_[suit], kept_.below[suit]);
    }
    return kept_.below[suit];
}

const std::uint8_t* HandShape::keptAbove(int suit, bool withPair) {
    const int end = withPair ? 1 : 0;
    if ((kept_.aboveKnown[end] >> suit & 1) == 0) {
        kept_.aboveKnown[end] |= 1U << suit;
        readFromAbove(counts_[suit], withPair, kept_.above[suit][end]);
    }
    return kept_.above[suit][end];
}

// Without one tile, a suit reads as it is below that tile's rank when read from below, and above it when read from
// above; only the rest is read anew.

bool HandShape::wholeWithout(const STONE& stone) {
    const int color = stone.color;
    const int size = sizes_[color] - 1;
    if (!isSuit(color) || size % kMeldSize == 1)
        return isWhole(counts_[color] - rankCounts(stone.what, 1), size, color);
    const int below = kSuit.step(keptBelow(color)[stone.what], copiesOf(counts_[color], stone.what) - 1);
    const int above = keptAbove(color, size % kMeldSize == kPairSize)[stone.what];
    return (kSuit.members(below) & kSuitEnds.members(above)) != 0;
}

std::uint16_t HandShape::completingWithout(const STONE& stone) {
    const int color = stone.color;
    const int size = sizes_[color] - 1;
    const std::uint64_t counts = counts_[color] - rankCounts(stone.what, 1);
    if (!isSuit(color)) return completingHonourRanks(counts, wantsPair(size));
    const std::uint8_t* below = keptBelow(color);
    const std::uint8_t* above = keptAbove(color, wantsPair(size));
    std::uint16_t ranks = 0;
    // Up to the tile's rank, what leads on to the end is read anew, from that rank down.
    int leadsOn = above[stone.what];
    for (int what = stone.what; what >= 0 && leadsOn != SuitAutomaton::kDead; --what) {
        if (completesAt(counts, what, below[what], leadsOn)) ranks |= static_cast<std::uint16_t>(1U << what);
        if (what > 0) leadsOn = kSuitEnds.step(leadsOn, copiesOf(counts, what));
    }
    // Above it, what leads to a rank from below, from that rank up.
    int reached = below[stone.what];
    for (int what = stone.what + 1; what < kSuitRanks; ++what) {
        reached = kSuit.step(reached, copiesOf(counts, what - 1));
        if (reached == SuitAutomaton::kDead) break;
        if (completesAt(counts, what, reached, above[what])) ranks |= static_cast<std::uint16_t>(1U << what);
    }
    return ranks;
}

bool HandShape::isMeldsAround(const STONE& pair) const {
    if (sizes_[pair.color] % kMeldSize != kPairSize) return false;
    for (int color = 0; color < kColorCount; ++color) {
        const std::uint64_t taken = color == pair.color ? rankCounts(pair.what, kPairSize) : 0;
        if (!splitsIntoMelds(counts_[color] - taken, isSuit(color))) return false;
    }
    return true;
}

void HandShape::add(const STONE& stone) {
    counts_[stone.color] += rankCounts(stone.what, 1);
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
