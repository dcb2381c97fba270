// The fans that lie in how a hand was won. Which fan excludes which is the fan table's business.

#include <algorithm>

#include "rules/judge/scored_counts.h"

using namespace rules;

namespace {

bool flagged(const HURESULT& verdict, int flag) {
    return (verdict.winFlags & flag) != 0;
}

bool holdsAllFour(const CHECKPARAM& question, Color color) {
    return std::ranges::count(std::span(question.flowers, question.flowerCount), color, &STONE::color) ==
           kFlowerSlots / 2;
}

int concealedChowsAt(const HURESULT& verdict, int color, int head) {
    const auto melds = groupsBetween(verdict, verdict.exposedGroupCount, verdict.groupCount - 1);
    return static_cast<int>(
        std::ranges::count_if(melds, [&](const STONEGROUP& meld) { return isChowAt(meld, color, head); }));
}

}  // namespace

// The winning tile.

int CPublicJudge::CheckTianHu(const HURESULT& verdict) const {
    return flagged(verdict, kHeavenlyHand);
}

int CPublicJudge::CheckDiHu(const HURESULT& verdict) const {
    return flagged(verdict, kEarthlyHand);
}

int CPublicJudge::CheckRenHu(const HURESULT& verdict) const {
    return flagged(verdict, kHumanHand);
}

int CPublicJudge::CheckZiMo(const HURESULT& verdict) const {
    return flagged(verdict, kSelfDrawn);
}

int CPublicJudge::CheckMiaoShou(const HURESULT&) const {
    return asked(kLastDraw);
}

int CPublicJudge::CheckHaiDi(const HURESULT&) const {
    return asked(kLastDiscard);
}

int CPublicJudge::CheckGangHu(const HURESULT&) const {
    return asked(kOnReplacementTile);
}

int CPublicJudge::CheckQiangGang(const HURESULT&) const {
    return asked(kRobbedKong);
}

int CPublicJudge::CheckHuJueZhang(const HURESULT&) const {
    return asked(kLastCopy);
}

// Concealed and melded hands.

int CPublicJudge::CheckMenQing(const HURESULT&) const {
    return isConcealedHand();
}

int CPublicJudge::CheckBuQiuRen(const HURESULT&) const {
    return isConcealedHand() && asked(kSelfDrawn);
}

int CPublicJudge::CheckQuanQiuRen(const HURESULT&) const {
    return currentParam_->groupCount == kWinningGroups - 1 && currentParam_->concealedKongCount == 0 &&
           !asked(kSelfDrawn);
}

// Declarations.

int CPublicJudge::CheckTianTing(const HURESULT& verdict) const {
    return flagged(verdict, kReadyFromFirstTurn);
}

int CPublicJudge::CheckLiZhi(const HURESULT&) const {
    return asked(kReach) && currentParam_->groupCount == 0;
}

int CPublicJudge::CheckBaoTing(const HURESULT& verdict) const {
    return flagged(verdict, kDeclaredReady);
}

int CPublicJudge::CheckDouble_1(const HURESULT& verdict) const {
    return flagged(verdict, doublingFlag(1));
}

int CPublicJudge::CheckDouble_2(const HURESULT& verdict) const {
    return flagged(verdict, doublingFlag(2));
}

int CPublicJudge::CheckDouble_3(const HURESULT& verdict) const {
    return flagged(verdict, doublingFlag(3));
}

int CPublicJudge::CheckDouble_4(const HURESULT& verdict) const {
    return flagged(verdict, doublingFlag(4));
}

int CPublicJudge::CheckDouble_5(const HURESULT& verdict) const {
    return flagged(verdict, doublingFlag(5));
}

int CPublicJudge::CheckDouble_6(const HURESULT& verdict) const {
    return flagged(verdict, doublingFlag(6));
}

int CPublicJudge::CheckDouble_7(const HURESULT& verdict) const {
    return flagged(verdict, doublingFlag(7));
}

int CPublicJudge::CheckDouble_8(const HURESULT& verdict) const {
    return flagged(verdict, doublingFlag(8));
}

// Flowers and wild tiles.

int CPublicJudge::Check4Flower(const HURESULT&) const {
    return holdsAllFour(*currentParam_, kFlowers);
}

int CPublicJudge::Check4Season(const HURESULT&) const {
    return holdsAllFour(*currentParam_, kSeasons);
}

int CPublicJudge::CheckWuHun(const HURESULT&) const {
    return !holdsWild(std::span(currentParam_->stones, currentParam_->stoneCount));
}

int CPublicJudge::CheckHunGang(const HURESULT&) const {
    return kongCount() > 0 && std::any_of(currentParam_->groups, currentParam_->groups + currentParam_->groupCount,
                                          [this](const STONEGROUP& meld) { return IsHun(meld.stones[0]); });
}

// Waits. One does not count when another concealed chow shows that the hand had a second way to win.

bool CPublicJudge::findWinningChow(const HURESULT& verdict, tagTileInfo& place) const {
    return !asked(kHeavenlyHand) && GetTileInfo(winningId(), verdict.groups, place) &&
           verdict.groups[place.group].type == kChow;
}

int CPublicJudge::CheckBianZang(const HURESULT& verdict) const {
    tagTileInfo place;
    return findWinningChow(verdict, place) ? edgeWaitAt(verdict, place) : 0;
}

int CPublicJudge::edgeWaitAt(const HURESULT& verdict, const tagTileInfo& place) const {
    constexpr int kThree = 2;
    constexpr int kSeven = 6;
    if (place.what == kThree && place.position == 2) return concealedChowsAt(verdict, place.color, kThree) == 0;
    return place.what == kSeven && place.position == 0 && concealedChowsAt(verdict, place.color, kSeven - 2) == 0;
}

int CPublicJudge::CheckKanZang(const HURESULT& verdict) const {
    tagTileInfo place;
    return findWinningChow(verdict, place) ? closedWaitAt(verdict, place) : 0;
}

int CPublicJudge::closedWaitAt(const HURESULT& verdict, const tagTileInfo& place) const {
    if (place.position != 1) return 0;
    const int rank = place.what;
    if (concealedChowsAt(verdict, place.color, rank - 2) + concealedChowsAt(verdict, place.color, rank) > 0) return 0;
    const int alike = concealedChowsAt(verdict, place.color, rank - 1);
    const int beyond = tilesOf(kCharacters, rank <= 2 ? rank + 2 : rank - 2);
    return !((alike == 2 || alike == 3) && beyond == alike);
}

int CPublicJudge::CheckDanDiao(const HURESULT& verdict) const {
    const STONEGROUP& pair = verdict.groups[kPairSlot];
    if (asked(kHeavenlyHand) || pair.type != kPair || !holdsId(pair, winningId())) return 0;
    const STONE& tile = pair.stones[0];
    if (isHonour(tile.color)) return tilesOf(tile.color, tile.what) <= 2;
    return tile.color != kCharacters ||
           (tilesOf(kCharacters, tile.what) <= 2 && concealedChowsAt(verdict, kCharacters, tile.what + 1) == 0 &&
            concealedChowsAt(verdict, kCharacters, tile.what - kMeldSize) == 0);
}

int CPublicJudge::CheckZhuo5Kui(const HURESULT& verdict) const {
    constexpr STONE kFive{0, kCharacters, 4};
    return IsSameStone(stoneOfId(verdict.winningTile), kFive) && (Check7Dui(verdict) || CheckKanZang(verdict));
}
