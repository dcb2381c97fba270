/*
 * Rates how useful each kind is to a hand, so that the least useful can be discarded. The
 * constructor works out the sequence values once from the unseen counts and the wall. For each
 * split of the hand, countValue rates the loose tiles by the tiles that could complete them and
 * leaves the rest at the value of a complete meld. findMinValue adds these ratings up over the
 * splits and keeps the candidates with the lowest sum.
 */
#include "rules/opponent/valuation.h"

#include <algorithm>
#include <cmath>

namespace rules {
namespace {

constexpr double kMeldedValue = 20.0;
constexpr double kOnlyPairBonus = 10.0;
constexpr double kFartherSplitWeight = 0.5;
constexpr double kBoundPerSplit = 200.0;
constexpr double kTolerance = 1e-6;

/// By unseen copies.
constexpr double kSingleTowardsPair[kCopies] = {0, 0.5, 1.0, 3.0};
constexpr double kSingleTowardsPung[kCopies] = {0, 0, 0.333, 1.0};

}  // namespace

Valuation::Valuation(const KindCounts& unseen, int wallCount)
    : unseen_(unseen), wallFactor_(wallCount > 0 ? (wallCount + 1.0) / wallCount : 1.0) {
    // Kinds beyond the suit stay at zero, as they form no sequences.
    for (int kind = 0; kind < kSuitRanks; ++kind) sequenceValues_[kind] = sequenceValue(kind);
}

double Valuation::singleValue(int kind, bool open) const {
    const int copies = unseen_[kind];
    // The tables end at three unseen copies, so any other count is worth nothing instead of
    // reading past them.
    if (copies < 0 || copies >= kCopies) return 0;
    return (open ? kSingleTowardsPair : kSingleTowardsPung)[copies] * wallFactor_;
}

double Valuation::sequenceValue(int kind) const {
    // A sequence needs one of each, so the scarcer kind limits it. With 3, 2, 4 and 1 unseen at
    // -2, -1, +1 and +2, the sum is 2 + 2 + 1, and the value 5/3 before the wall factor.
    const auto both = [&](int a, int b) { return std::min(unseenCharacters(kind + a), unseenCharacters(kind + b)); };
    return (both(-2, -1) + both(-1, 1) + both(1, 2)) * wallFactor_ / kMeldSize;
}

double Valuation::connectorValue(MELD partial) const {
    // The partial's kind is its lower tile: 4 and 6 wait for 5, while 4 and 5 wait for 3 or 6.
    if (partial.type == MELD::Gapped) return unseen_[partial.kind + 1];
    return unseenCharacters(partial.kind - 1) + unseenCharacters(partial.kind + 2);
}

double Valuation::pairValue(int kind, int pairs) const {
    return unseen_[kind] + (pairs == 1 && isCharacter(kind) ? kOnlyPairBonus : 0);
}

Valuation::Values Valuation::countValue(const MELD_GROUP& split) const {
    Values values;
    values.fill(kMeldedValue);
    // A kind that has several roles in a split gets the lowest of their values, and never more
    // than a complete meld's.
    const auto lower = [&](int kind, double value) { values[kind] = std::min(values[kind], value); };
    for (const MELD& meld : split.placed()) {
        if (meld.type == MELD::Pair) {
            lower(meld.kind, pairValue(meld.kind, split.pairs) + sequenceValues_[meld.kind]);
        } else if (meld.type == MELD::Single && split.sevenPairs) {
            lower(meld.kind, singleValue(meld.kind, true));
        } else if (meld.type == MELD::Single) {
            lower(meld.kind, singleValue(meld.kind, split.pairs == 0) + sequenceValues_[meld.kind]);
        } else if (meld.isPartial()) {
            for (int kind : {int{meld.kind}, meld.partner()}) {
                lower(kind, connectorValue(meld) + singleValue(kind, split.pairs == 0) + sequenceValues_[kind]);
            }
        }
    }
    return values;
}

BestDiscards Valuation::findMinValue(const Splits& splits, int distance, KindSet candidates) const {
    Values sums{};
    for (const MELD_GROUP& split : splits) {
        const double weight = split.distance == distance ? 1.0 : kFartherSplitWeight;
        const Values values = countValue(split);
        for (int kind = 0; kind < kSetKinds; ++kind) sums[kind] += weight * values[kind];
    }

    // Each split adds at most 20, so the first candidate always beats this bound. Without splits,
    // bound and sums are all zero and every candidate ties; without candidates, the set stays
    // empty.
    BestDiscards best{{}, kBoundPerSplit * static_cast<double>(splits.size())};
    for (int kind = 0; kind < kSetKinds; ++kind) {
        if (!candidates[kind]) continue;
        // Ties are tested first, because rounding could make equal sums differ slightly and drop a
        // kind.
        if (std::abs(sums[kind] - best.value) < kTolerance) {
            best.kinds.set(kind);
        } else if (sums[kind] < best.value) {
            best = {KindSet().set(kind), sums[kind]};
        }
    }
    return best;
}

}  // namespace rules
