#include "rules/judge/hand_shape.h"

#include <bit>

namespace rules {
namespace {

constexpr int kRankBits = 4;
constexpr std::uint64_t kRankMask = 0xF;
constexpr std::uint64_t kOneOfEachRank = 0x111111111;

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
    /// Counts from 6 on behave alike in steps of three.
    static constexpr int kColumns = 9;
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
    constexpr int step(int set, std::uint64_t count) const {
        const auto column = count < kColumns ? count : kColumns - kMeldSize + (count - kColumns) % kMeldSize;
        return next_[set][column];
    }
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

std::uint64_t countOf(std::uint64_t counts, int what) {
    return counts >> what * kRankBits & kRankMask;
}

bool splitsIntoMelds(std::uint64_t counts, bool chowsAllowed, bool withPair = false) {
    if (!chowsAllowed) return withPair ? honoursSplitAroundPair(counts) : honoursSplit(counts);
    if (counts == 0) return !withPair;
    int set = kSuit.start();
    for (int what = 0; what < kSuitRanks && set != SuitAutomaton::kDead; ++what)
        set = kSuit.step(set, countOf(counts, what));
    return kSuit.accepts(set, withPair);
}

bool splitsAroundPair(std::uint64_t counts, bool chowsAllowed) {
    return splitsIntoMelds(counts, chowsAllowed, true);
}

/// The ranks of a suit with one of which more it splits: what leads to a rank from below must meet what leads on
/// from it to the top.
std::uint16_t completingSuitRanks(std::uint64_t counts, bool withPair) {
    int above[kSuitRanks];
    above[kSuitRanks - 1] = kSuitEnds.start(withPair);
    for (int what = kSuitRanks - 1; what > 0; --what)
        above[what - 1] = kSuitEnds.step(above[what], countOf(counts, what));
    std::uint16_t ranks = 0;
    int below = kSuit.start();
    for (int what = 0; what < kSuitRanks && below != SuitAutomaton::kDead; ++what) {
        const std::uint64_t count = countOf(counts, what);
        if ((kSuit.members(kSuit.step(below, count + 1)) & kSuitEnds.members(above[what])) != 0) {
            ranks |= static_cast<std::uint16_t>(1U << what);
        }
        below = kSuit.step(below, count);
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
    const auto single = [](unsigned ranks) { return ranks != 0 && (ranks & (ranks - 1)) == 0; };
    if (!withPair) return ones == 0 && single(twos) ? static_cast<std::uint16_t>(twos) : 0;
    if (twos == 0) return single(ones) ? static_cast<std::uint16_t>(ones) : 0;
    return ones == 0 && single(twos & (twos - 1)) ? static_cast<std::uint16_t>(twos) : 0;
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
        oddKinds += ranksIn(odd);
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
        ranks[color] |= isSuit(color) ? completingSuitRanks(counts_[color], left == kPairSize)
                                      : completingHonourRanks(counts_[color], left == kPairSize);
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
