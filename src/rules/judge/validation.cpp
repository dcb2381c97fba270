// Checking what a caller hands in: a question's ranges, and a split that it claims as a win.

#include <algorithm>

#include "rules/judge/public_judge.h"

using namespace rules;

namespace {

// A negative count is refused as well, since these counts go on to become the lengths of spans.
bool isWithin(int count, int limit) {
    return count >= 0 && count <= limit;
}

bool meldInRange(const STONEGROUP& meld) {
    const STONE& first = meld.stones[0];
    // A chow's first rank, counted from zero, must leave room for two more: 6 gives 6, 7 and 8,
    // the top of the suit, and 7 would run out of it.
    const bool startsRun = meld.type != kChow || (isSuit(first.color) && first.what < kChowHeads);
    // Looks at the whole array, so the slots that a smaller meld does not use must hold playable
    // values too.
    return startsRun && std::ranges::all_of(meld.stones, isPlayable);
}

bool matchesItsType(const STONEGROUP& group) {
    switch (group.type) {
    case kChow: return CPublicJudge::IsShun(group.stones);
    case kPung: return CPublicJudge::IsKe(group.stones);
    case kPair: return CPublicJudge::IsJong(group.stones);
    case kLongGroup: return CPublicJudge::IsLong(group.stones);
    case kHonourGroup: return CPublicJudge::IsFangfeng(group.stones);
    // Any type without a case of its own passes only if it is a kong.
    default: return isKong(group.type) && CPublicJudge::IsGang(group.stones);
    }
}

bool longGroupsClash(const STONEGROUP& a, const STONEGROUP& b) {
    // Two long groups go together only if they differ both in suit and in the remainder of their
    // first rank.
    return a.type == kLongGroup && b.type == kLongGroup &&
           (a.stones[0].color == b.stones[0].color || a.stones[0].what % kLongStep == b.stones[0].what % kLongStep);
}

/// Lets each tile of a question be used once.
class TileClaims {
public:
    // Keeps references, so the judge and the question must outlive the claims.
    TileClaims(const CPublicJudge& judge, const CHECKPARAM& question) : judge_(judge), question_(question) {}

    // Stops at the first tile refused, but the tiles claimed before it stay used. One object
    // therefore serves one verdict, and all its groups share it.
    bool claimAll(std::span<const STONE> stones) {
        return std::ranges::all_of(stones, [this](const STONE& stone) { return ValidTile(stone); });
    }

private:
    bool ValidTile(const STONE& stone) {
        if (stone.id == 0 || !isPlayable(stone) || !isOwned(stone.id)) return false;
        // A wild tile may stand for another kind, while a natural one must show the kind that its
        // id names.
        if (!judge_.IsHun(stone) && !CPublicJudge::IsSameStone(stone, stoneOfId(stone.id))) return false;
        if (std::count(used_, used_ + usedCount_, stone.id) > 0) return false;
        // The array has room for a kong in each winning group.
        used_[usedCount_++] = stone.id;
        return true;
    }

    bool isOwned(int id) const {
        const auto holds = [id](std::span<const STONE> stones) {
            return std::ranges::count(stones, id, &STONE::id) > 0;
        };
        return holds(std::span(question_.stones, question_.stoneCount)) ||
               std::any_of(question_.groups, question_.groups + question_.groupCount,
                           [&](const STONEGROUP& meld) { return holds(meld.stones); });
    }

    const CPublicJudge& judge_;
    const CHECKPARAM& question_;
    int used_[kWinningGroups * kKongSize] = {};
    int usedCount_ = 0;
};

bool validGroups(const HURESULT& verdict, TileClaims& claims) {
    if (verdict.groupCount != kWinningGroups) return false;
    for (int i = 0; i < kWinningGroups; ++i) {
        const STONEGROUP& group = verdict.groups[i];
        // The tiles are claimed as many as the declared type has, and only then must they form
        // that type.
        if (!claims.claimAll(std::span(group.stones, sizeOf(group.type))) || !matchesItsType(group)) return false;
        const auto clashes = [&](const STONEGROUP& earlier) { return longGroupsClash(earlier, group); };
        // Each group is compared with those before it, so every pair of groups is tested once.
        if (std::any_of(verdict.groups, verdict.groups + i, clashes)) return false;
    }
    return true;
}

bool validPairs(HURESULT& verdict, TileClaims& claims) {
    // In this form groupCount holds the number of tiles, as CheckSevenPairs writes it.
    if (verdict.groupCount != kFullHandSize || !claims.claimAll(verdict.hand)) return false;
    const auto kindOf = [](const STONE& stone) { return CPublicJudge::GetValue(stone); };
    for (STONE* next = verdict.hand; next != std::end(verdict.hand); ++next) {
        // Brings the lowest kind left to the front each time, so that equal kinds end up side by
        // side: 5, 2, 5, 2 becomes 2, 2, 5, 5. This reorders the caller's verdict.
        std::iter_swap(next, std::ranges::min_element(next, std::end(verdict.hand), {}, kindOf));
    }
    // Four tiles of a kind pass as two pairs.
    for (int i = 0; i < kFullHandSize; i += 2) {
        if (!CPublicJudge::IsJong(verdict.hand + i)) return false;
    }
    return true;
}

}  // namespace

bool CPublicJudge::InvalidParam(const CHECKPARAM& question) {
    // Allows hands of 2, 5, 8, 11 and 14 tiles: whole melds and a pair. A negative count never
    // leaves a remainder of 2, so it is refused too.
    return question.stoneCount % kMeldSize != 2 || question.stoneCount > kFullHandSize;
}

// The slots before firstSlot are not examined and lower the limit on the tiles; CheckTing keeps
// slot 0 free this way for the tile it tries. The counts are tested before the spans are built
// from them.
bool CPublicJudge::inRange(const CHECKPARAM& question, int firstSlot) {
    return isWithin(question.stoneCount, kFullHandSize - firstSlot) && isWithin(question.groupCount, kGroupSlots) &&
           isWithin(question.flowerCount, kFlowerSlots) &&
           std::ranges::all_of(std::span(question.stones + firstSlot, question.stoneCount), isPlayable) &&
           std::ranges::all_of(std::span(question.groups, question.groupCount), meldInRange);
}

bool CPublicJudge::ValidWinInfo(const CHECKPARAM& question, HURESULT& verdict) const {
    // Comes first because the claims walk the question's stones and melds by its counts.
    if (!inRange(question)) return false;
    TileClaims claims(*this, question);
    if (verdict.winForm == kSevenPairsForm) return validPairs(verdict, claims);
    return (verdict.winForm == kNormalForm || verdict.winForm == kLongForm) && validGroups(verdict, claims);
}

bool CPublicJudge::CanWin(const CHECKPARAM& question, HURESULT& verdict) {
    if (!ValidWinInfo(question, verdict)) return false;
    // Set only once the verdict holds up, so a refusal leaves the judge's current question as it
    // was. The pointer stays after the return.
    currentParam_ = &question;
    return EnumerateFans(verdict) == kWins;
}
