#include "rules/judge/suit_splits.h"

#include <array>
#include <bit>

namespace rules {
namespace {

using Split = SuitSplits::Split;
using Key = SuitSplits::Key;
using Counts = std::array<int, kSuitRanks>;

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

constexpr Key keyOf(const Counts& counts) {
    Key key = 0;
    for (int rank = 0; rank < kSuitRanks; ++rank) key += SuitSplits::keyOf(rank, counts[rank]);
    return key;
}

constexpr unsigned slotOf(Key key) {
    constexpr Key kGolden = 0x9E3779B97F4A7C15;
    constexpr int kSlotBits = std::countr_zero(static_cast<unsigned>(kSlots));
    return static_cast<unsigned>(key * kGolden >> (64 - kSlotBits));
}

/// The splits of every suit that splits, by its counts in a table of open addressing. `Capacity` bounds the splits.
template <int Capacity>
class Table {
public:
    constexpr Table() {
        Counts counts{};
        addMeldSets(0, 0, counts);
        for (int slot = 0; slot < kSlots; ++slot) {
            if (keys_[slot] == kFree) continue;
            first_[slot] = static_cast<std::uint16_t>(splitCount_);
            Counts suit = countsOf(keys_[slot]);
            Split split{};
            splitFrom(0, suit, split);
            sizes_[slot] = static_cast<std::uint8_t>(splitCount_ - first_[slot]);
        }
    }

    constexpr int splitCount() const { return splitCount_; }

    constexpr std::span<const Split> of(Key counts) const {
        for (unsigned slot = slotOf(counts);; slot = (slot + 1) % kSlots) {
            if (keys_[slot] == counts) return {splits_.data() + first_[slot], sizes_[slot]};
            if (keys_[slot] == kFree) return {};
        }
    }

private:
    /// No suit has these counts: fifteen copies of every rank.
    static constexpr Key kFree = ~Key{0};

    constexpr static Counts countsOf(Key key) {
        Counts counts{};
        for (int rank = 0; rank < kSuitRanks; ++rank) counts[rank] = SuitSplits::copiesOf(key, rank);
        return counts;
    }

    /// Adds the counts of every set of melds, each from the kind `from` on, as a suit that splits.
    constexpr void addMeldSets(int melds, int from, Counts& counts) {
        add(keyOf(counts));
        if (melds == SuitSplits::kMaxMelds) return;
        for (int kind = from; kind < kMeldKinds; ++kind) {
            const bool chow = kind < kChowHeads;
            const int rank = chow ? kind : kind - kChowHeads;
            for (int i = 0; i < kMeldSize; ++i) ++counts[rank + (chow ? i : 0)];
            addMeldSets(melds + 1, kind, counts);
            for (int i = 0; i < kMeldSize; ++i) --counts[rank + (chow ? i : 0)];
        }
    }

    constexpr void add(Key key) {
        unsigned slot = slotOf(key);
        while (keys_[slot] != kFree && keys_[slot] != key) slot = (slot + 1) % kSlots;
        keys_[slot] = key;
    }

    /// Splits the counts as the tree does: the lowest rank left starts a chow, or else a pung.
    constexpr void splitFrom(int rank, Counts& counts, Split& split) {
        while (rank < kSuitRanks && counts[rank] == 0) ++rank;
        if (rank == kSuitRanks) {
            splits_[splitCount_++] = split;
            return;
        }
        std::uint8_t& meld = split.melds[split.meldCount++];
        if (rank < kChowHeads && counts[rank + 1] > 0 && counts[rank + 2] > 0) {
            meld = static_cast<std::uint8_t>(rank);
            for (int i = 0; i < kMeldSize; ++i) --counts[rank + i];
            splitFrom(rank, counts, split);
            for (int i = 0; i < kMeldSize; ++i) ++counts[rank + i];
        }
        if (counts[rank] >= kMeldSize) {
            meld = static_cast<std::uint8_t>(rank | SuitSplits::kPung);
            counts[rank] -= kMeldSize;
            splitFrom(rank, counts, split);
            counts[rank] += kMeldSize;
        }
        --split.meldCount;
    }

    std::array<Key, kSlots> keys_ = [] {
        std::array<Key, kSlots> free{};
        free.fill(kFree);
        return free;
    }();
    std::array<std::uint16_t, kSlots> first_{};
    std::array<std::uint8_t, kSlots> sizes_{};
    std::array<Split, Capacity> splits_{};
    int splitCount_ = 0;
};

/// The tree makes some splits twice, in two orders, and a suit splits six ways at most: a first count bounds the
/// splits by that.
constexpr int kMaxWaysOfASuit = 6;
constexpr int kSplitCount = Table<kMeldSets * kMaxWaysOfASuit>().splitCount();
constexpr Table<kSplitCount> kTable;

}  // namespace

std::span<const Split> SuitSplits::lookUp(Key counts) {
    return kTable.of(counts);
}

}  // namespace rules
