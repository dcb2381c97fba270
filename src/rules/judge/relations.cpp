// Counting the tiles and melds of a hand, which is all that most fans look at.

#include <algorithm>
#include <numeric>

#include "rules/judge/public_judge.h"

using namespace rules;

namespace {

// A colour counts as present when its count leaves zero, so the relation must already hold the
// tiles counted earlier. With two tiles of a suit counted, a meld of that suit raises its count to
// 5 and leaves colorsPresent alone.
void countColor(int color, int tiles, tagStonesRelation& relation) {
    if (relation.colorCount[color] == 0) ++relation.colorsPresent;
    relation.colorCount[color] += tiles;
}

/// Counts the kinds of a group from its first stone.
void countKinds(const STONEGROUP& group, tagStonesRelation& relation) {
    // A run puts one tile on each kind it passes through, and any other group puts all its tiles
    // on the first stone's kind. From kind 3, a chow adds one to kinds 3, 4 and 5, while a pung
    // adds three to kind 3.
    const bool isRun = group.type == kChow || group.type == kHonourGroup;
    const int step = isRun ? 1 : group.type == kLongGroup ? kLongStep : 0;
    int kind = CPublicJudge::GetValue(group.stones[0]);
    if (step == 0) {
        if (kind < kKindCount) relation.kindCount[kind] += sizeOf(group.type);
        return;
    }
    // The bound on kind keeps a run from writing past the end of kindCount; tiles beyond it are
    // not counted.
    for (int i = 0; i < sizeOf(group.type) && kind < kKindCount; ++i, kind += step) ++relation.kindCount[kind];
}

bool isCountable(const STONEGROUP& group) {
    // The first stone's colour and rank become array indexes in the callers, so a group passes
    // only when that stone is playable.
    return group.type > kNoGroup && group.type <= kAddedKong && group.type != kWildLeaf && isPlayable(group.stones[0]);
}

}  // namespace

// Adds to the relation without clearing it, so the caller passes a blank one, as judgeHand does.
// currentParam_ must be set first, for the melds come from there.
void CPublicJudge::GetStonesRelation(const STONE* stones, int count, tagStonesRelation& relation) const {
    relation.noExposedChow = true;
    for (const STONE& stone : std::span(stones, count)) {
        if (IsHun(stone)) {
            ++relation.wildCount;
        } else if (isPlayable(stone)) {
            // The comparison yields one only for the first copy: a second stone of the same kind
            // finds a count of 1 and adds nothing to the kinds present.
            relation.handKindsPresent += relation.handKindCount[GetValue(stone)]++ == 0;
            relation.handColorsPresent += relation.handColorCount[stone.color]++ == 0;
        }
    }
    // The totals start from the hand's own counts, and only they take in the melds below. The copy
    // has to come first, or countColor would count a colour again that the hand already holds.
    relation.colorsPresent = relation.handColorsPresent;
    std::ranges::copy(relation.handColorCount, relation.colorCount);
    std::ranges::copy(relation.handKindCount, relation.kindCount);
    // A hand of fourteen tiles leaves no room for melds.
    if (count >= kFullHandSize) return;

    for (const STONEGROUP& meld : std::span(currentParam_->groups, currentParam_->groupCount)) {
        countColor(meld.stones[0].color, kMeldSize, relation);
        countKinds(meld, relation);
        if (meld.type == kChow) relation.noExposedChow = false;
    }
}

void CPublicJudge::GetGroupsInfo(const HURESULT& verdict, tagGroupsRelation& melds, tagStonesRelation& tiles) const {
    if (verdict.winForm == kNormalForm || verdict.winForm == kLongForm) {
        GetGroupsInfo(verdict.groups, melds, tiles);
        return;
    }
    melds = {};
    tiles = {};
    for (const STONE& stone : verdict.hand) {
        // Tested before the colour and the kind serve as indexes.
        if (!isPlayable(stone)) continue;
        countColor(stone.color, 1, tiles);
        ++tiles.kindCount[GetValue(stone)];
    }
}

void CPublicJudge::GetGroupsInfo(const STONEGROUP* groups, tagGroupsRelation& melds, tagStonesRelation& tiles) const {
    tiles = {};
    // The groups mix the question's melds with those split from the hand, so a chow among them
    // does not tell whether it was exposed. The flag is taken from the hand's relation instead.
    tiles.noExposedChow = handRelation_.noExposedChow;
    countTiles(std::span(groups, kWinningGroups), tiles);
    CountMelds(groups, melds);
}

void CPublicJudge::countTiles(std::span<const STONEGROUP> groups, tagStonesRelation& tiles) {
    for (const STONEGROUP& group : groups) {
        if (!isCountable(group)) continue;
        countColor(group.stones[0].color, sizeOf(group.type), tiles);
        countKinds(group, tiles);
    }
}

// The runs keep the copies of every kind and the tiles of each suit, so the counts are the runs' with the question's
// melds added: nothing is looked up kind by kind, and of the relation only what the checks read is written.
void CPublicJudge::countSplitTiles(const KindRuns& runs) {
    tagStonesRelation& tiles = fanRelation_;
    tiles.wildCount = 0;
    // These copies overwrite what the last split left, so they must come before the melds are
    // added.
    std::ranges::copy(runs.copies, tiles.kindCount);
    std::ranges::copy(runs.suitTiles, tiles.colorCount);
    const auto tilesOfColor = [&](int color) {
        // The kinds of a colour lie side by side, so its tiles are one stretch of the copies. The
        // honours need this because the runs keep tile totals for the suits only.
        const int* first = runs.copies + GetValue(color, 0);
        return std::accumulate(first, first + ranksOf(color), 0);
    };
    tiles.colorCount[kWinds] = tilesOfColor(kWinds);
    tiles.colorCount[kDragons] = tilesOfColor(kDragons);
    tiles.noExposedChow = handRelation_.noExposedChow;
    for (const STONEGROUP& group : std::span(currentParam_->groups, currentParam_->groupCount)) {
        if (!isCountable(group)) continue;
        tiles.colorCount[group.stones[0].color] += sizeOf(group.type);
        countKinds(group, tiles);
    }
    // Which colours a hand holds follows no pattern, so they are told without a branch.
    tiles.colorsPresent = 0;
    // Counted after the melds are in, so that a colour held only in a meld is included.
    for (const int count : tiles.colorCount) tiles.colorsPresent += count > 0 ? 1 : 0;
}

void CPublicJudge::CountMelds(const STONEGROUP* groups, tagGroupsRelation& melds) {
    melds = {};
    for (const STONEGROUP& group : std::span(groups, kWinningGroups)) {
        if (!isCountable(group)) continue;
        const STONE& first = group.stones[0];
        if (group.type == kChow && isSuit(first.color) && first.what < kChowHeads) {
            ++melds.chowCount;
            // Each suit has a block of kChowHeads places, the layout that chowsAt reads: head 1 of
            // suit 1 is place 1 * 7 + 1 = 8. A head of 7 would land in the next suit's block,
            // hence the test above.
            ++melds.chowByHead[first.color * kChowHeads + first.what];
        } else if (IsKe(group)) {
            ++melds.pungCount;
            // Every colour takes kSuitRanks places here, honours too, though they have fewer
            // ranks; pungsOf and pungsOfColor use the same index.
            ++melds.pungByTile[first.color * kSuitRanks + first.what];
        }
    }
}
