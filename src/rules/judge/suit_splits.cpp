#include "rules/judge/suit_splits.h"

#include <array>
#include <bit>
#include <limits>

namespace rules {
namespace {

using Split = SuitSplits::Split;
using Key = SuitSplits::Key;

constexpr int kMeldKinds = kChowHeads + kSuitRanks;

/// How many sets of no more than four melds the meld kinds make, repeats allowed: each suit that splits is one or
/// more of them, so this bounds the suits.
constexpr int kMeldSets = [] {
    int sets = 0;
    for (int melds = 0, ofSize = 1; melds <= SuitSplits::kMaxMelds; ++melds) {
        sets += ofSize;
        ofSize = ofSize * (kMeldKinds + melds) / (melds + 1);
    }
    return sets;
}();
/// A power of two at least half again as large as the sets of melds, so that no more than two slots in three are taken
/// and a look-up, of a suit that splits or of one that does not, ends within a few slots.
constexpr int kSlots = 8192;
static_assert(kSlots >= 3 * kMeldSets / 2 && (kSlots & (kSlots - 1)) == 0);

/// What each kind of meld adds to a suit's counts: the chow from each rank up, then the pung of each rank.
constexpr std::array<Key, kMeldKinds> kMeldCounts = [] {
    std::array<Key, kMeldKinds> counts{};
    for (int rank = 0; rank < kChowHeads; ++rank) {
        for (int i = 0; i < kMeldSize; ++i) counts[rank] += rankCounts(rank + i, 1);
    }
    for (int rank = 0; rank < kSuitRanks; ++rank) counts[kChowHeads + rank] = rankCounts(rank, kMeldSize);
    return counts;
}();

constexpr unsigned slotOf(Key key) {
    constexpr Key kGolden = 0x9E3779B97F4A7C15;
    constexpr int kSlotBits = std::countr_zero(static_cast<unsigned>(kSlots));
    return static_cast<unsigned>(key * kGolden >> (64 - kSlotBits));
}

/// The splits of every suit that splits, by its counts in a table of open addressing. `Capacity` bounds the splits;
/// with none the table only counts them.
template <int Capacity>
class Table {
public:
    constexpr Table() {
        for (Key& key : keys_) key = kFree;
        addMeldSets(0, 0, 0);
        for (unsigned slot = 0; slot < kSlots; ++slot) {
            if (keys_[slot] != kFree) list(slot);
        }
    }

    constexpr int splitCount() const { return splitCount_; }

    constexpr std::span<const Split> of(Key counts) const {
        const unsigned slot = find(counts);
        if (slot == kNowhere) return {};
        return {splits_ + first_[slot], sizes_[slot]};
    }

private:
    /// No suit has these counts: fifteen copies of every rank.
    static constexpr Key kFree = ~Key{0};
    static constexpr unsigned kNowhere = kSlots;

    /// Adds the counts of every set of melds, each from the kind `from` on, as a suit that splits.
    constexpr void addMeldSets(int melds, int from, Key counts) {
        add(counts);
        if (melds == SuitSplits::kMaxMelds) return;
        for (int kind = from; kind < kMeldKinds; ++kind) addMeldSets(melds + 1, kind, counts + kMeldCounts[kind]);
    }

    constexpr void add(Key key) {
        unsigned slot = slotOf(key);
        while (keys_[slot] != kFree && keys_[slot] != key) slot = (slot + 1) % kSlots;
        keys_[slot] = key;
    }

    constexpr unsigned find(Key key) const {
        for (unsigned slot = slotOf(key);; slot = (slot + 1) % kSlots) {
            if (keys_[slot] == key) return slot;
            if (keys_[slot] == kFree) return kNowhere;
        }
    }

    /// Lists the splits of the suit in that slot as the tree makes them: the lowest rank left starts a chow, or else a
    /// pung, and what either leaves is a smaller suit, split in its own turn. Listing those first keeps each suit's
    /// splits together, and keeps the build of the table within the steps that a compiler allows a constant: clang
    /// stops at about a million.
    constexpr void list(unsigned slot) {
        if (sizes_[slot] != 0) return;
        const Key counts = keys_[slot];
        if (counts == 0) {
            first_[slot] = static_cast<std::uint16_t>(splitCount_++);
            sizes_[slot] = 1;
            return;
        }
        const int rank = std::countr_zero(counts) / kRankBits;
        const bool chow = rank < kChowHeads && copiesOf(counts, rank + 1) > 0 && copiesOf(counts, rank + 2) > 0;
        const bool pung = copiesOf(counts, rank) >= kMeldSize;
        const unsigned afterChow = chow ? find(counts - kMeldCounts[rank]) : kNowhere;
        const unsigned afterPung = pung ? find(counts - kMeldCounts[kChowHeads + rank]) : kNowhere;
        if (afterChow != kNowhere) list(afterChow);
        if (afterPung != kNowhere) list(afterPung);
        first_[slot] = static_cast<std::uint16_t>(splitCount_);
        prefix(static_cast<std::uint8_t>(rank), afterChow);
        prefix(static_cast<std::uint8_t>(rank | SuitSplits::kPung), afterPung);
        sizes_[slot] = static_cast<std::uint8_t>(splitCount_ - first_[slot]);
    }

    /// Adds each split of the suit in slot `rest`, after the meld.
    constexpr void prefix(std::uint8_t meld, unsigned rest) {
        if (rest == kNowhere) return;
        for (int way = first_[rest]; way < first_[rest] + sizes_[rest]; ++way) {
            if constexpr (Capacity > 0) {
                const Split& after = splits_[way];
                Split& split = splits_[splitCount_];
                split.meldCount = static_cast<std::uint8_t>(after.meldCount + 1);
                split.melds[0] = meld;
                for (int i = 0; i < after.meldCount; ++i) split.melds[i + 1] = after.melds[i];
            }
            ++splitCount_;
        }
    }

    // Plain arrays, which a constant's evaluation indexes in one step.
    Key keys_[kSlots] = {};
    std::uint16_t first_[kSlots] = {};
    std::uint8_t sizes_[kSlots] = {};
    Split splits_[Capacity > 0 ? Capacity : 1] = {};
    int splitCount_ = 0;
};

/// The tree makes some splits twice, in two orders, so a first build counts them.
constexpr int kSplitCount = Table<0>().splitCount();
static_assert(kSplitCount <= std::numeric_limits<std::uint16_t>::max(), "a split's place must fit its slot");
constexpr Table<kSplitCount> kTable;

}  // namespace

std::span<const Split> SuitSplits::lookUp(Key counts) {
    return kTable.of(counts);
}

}  // namespace rules
