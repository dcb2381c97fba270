#pragma once

#include "rules/opponent/splits.h"

namespace rules {

/// The kinds that a hand can best do without, and the summed value that they share.
struct BestDiscards {
    KindSet kinds;
    double value;
};

/// What a tile is worth to a hand, going by how many tiles that would help it are still unseen.
class Valuation {
public:
    using Values = std::array<double, kSetKinds>;

    Valuation(const KindCounts& unseen, int wallCount);

    /// The value of each kind in one split; that of a complete meld for a kind that is not loose in it.
    Values countValue(const MELD_GROUP& split) const;
    /// The candidates of least value over all splits; a split counts half unless it is at `distance`.
    BestDiscards findMinValue(const Splits& splits, int distance, KindSet candidates) const;

private:
    /// `open`: the hand still needs a pair.
    double singleValue(int kind, bool open) const;
    double sequenceValue(int kind) const;
    double connectorValue(MELD partial) const;
    double pairValue(int kind, int pairs) const;
    int unseenCharacters(int kind) const { return isCharacter(kind) ? unseen_[kind] : 0; }

    KindCounts unseen_;
    double wallFactor_;
    Values sequenceValues_{};
};

}  // namespace rules
