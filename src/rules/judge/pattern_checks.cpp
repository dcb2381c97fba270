// The fans that lie in the tiles themselves. Which fan excludes which is the fan table's business.

#include <algorithm>

#include "rules/judge/scored_counts.h"

using namespace rules;

namespace {

// Answers, fan by fan, whether the verdict being scored shows it, mostly as 0 or 1 and for some
// fans as a number of hits. The checks read the groups of the verdict, the tile and meld counts in
// fanRelation_ and groupRelation_, and the question behind currentParam_. They fill none of these,
// so the counts must already be those of the same verdict when a check is called. Ranks start at
// 0: a one is rank 0 and a nine rank 8.
constexpr int kNine = kSuitRanks - 1;
constexpr int kMelds = kWinningGroups - 1;

/// All zero, and so of no type, in a verdict of seven pairs.
const STONEGROUP& pairOf(const HURESULT& verdict) {
    return verdict.groups[kPairSlot];
}

// After seven pairs this is a blank stone of colour 0 and rank 0, which reads like a one of the
// first suit. A check that this could mislead must test the type of the pair first.
const STONE& pairTile(const HURESULT& verdict) {
    return pairOf(verdict).stones[0];
}

int meldsOfColor(const HURESULT& verdict, int color) {
    return static_cast<int>(std::count_if(verdict.groups, verdict.groups + kMelds,
                                          [color](const STONEGROUP& meld) { return meld.stones[0].color == color; }));
}

/// Whether `holds` is true of every number from 0 up to `count`.
bool forAll(int count, auto holds) {
    for (int i = 0; i < count; ++i) {
        if (!holds(i)) return false;
    }
    return true;
}

bool forAny(int count, auto holds) {
    return !forAll(count, [&](int i) { return !holds(i); });
}

}  // namespace

// Honours.

int CPublicJudge::CheckDa4Xi(const HURESULT&) const {
    return forAll(kWindRanks, [this](int wind) { return pungsOf(kWinds, wind) == 1; });
}

int CPublicJudge::Check4FangDaFa(const HURESULT& verdict) const {
    constexpr int kGreenDragon = 1;
    return CheckDa4Xi(verdict) && tilesOf(kDragons, kGreenDragon) == 2;
}

int CPublicJudge::CheckXiao4Xi(const HURESULT& verdict) const {
    return pairTile(verdict).color == kWinds &&
           forAll(kWindRanks, [this](int wind) { return tilesOf(kWinds, wind) > 0; });
}

int CPublicJudge::Check3FengKe(const HURESULT& verdict) const {
    return meldsOfColor(verdict, kWinds) == 3;
}

int CPublicJudge::CheckQuanFengKe(const HURESULT&) const {
    return pungsOf(kWinds, rankOfId(currentParam_->prevailingWind)) > 0;
}

int CPublicJudge::CheckMenFengKe(const HURESULT&) const {
    return pungsOf(kWinds, rankOfId(currentParam_->seatWind)) > 0;
}

int CPublicJudge::CheckDa3Yuan(const HURESULT&) const {
    return forAll(kDragonRanks, [this](int dragon) { return pungsOf(kDragons, dragon) == 1; });
}

int CPublicJudge::CheckXiao3Yuan(const HURESULT& verdict) const {
    const STONE& pair = pairTile(verdict);
    // Both sides must agree for each dragon: the one in the pair has no pung, the others have.
    // With a pair of rank 1, ranks 0 and 2 need a pung.
    return pair.color == kDragons &&
           forAll(kDragonRanks, [&](int dragon) { return (pungsOf(kDragons, dragon) > 0) == (dragon != pair.what); });
}

int CPublicJudge::Check2JianKe(const HURESULT&) const {
    return pungsOfColor(kDragons) == 2;
}

int CPublicJudge::CheckJianKe(const HURESULT&) const {
    return pungsOfColor(kDragons) > 0;
}

// Colours and ranks.

int CPublicJudge::CheckZi1She(const HURESULT&) const {
    return hasColor(kWinds) && hasColor(kDragons) && fanRelation_.colorsPresent == 2;
}

int CPublicJudge::CheckQing1She(const HURESULT&) const {
    return fanRelation_.colorsPresent == 1;
}

int CPublicJudge::CheckHun1She(const HURESULT&) const {
    // The two flags are added as numbers, and exactly one colour beyond them is allowed: winds,
    // dragons and one suit give 3 == 2 + 1, while a second suit gives 4.
    const int honourColors = hasColor(kWinds) + hasColor(kDragons);
    return honourColors > 0 && fanRelation_.colorsPresent == honourColors + 1;
}

int CPublicJudge::CheckHun19(const HURESULT&) const {
    return forAll(kSuitCount, [this](int suit) { return tilesBetween(suit, 1, kNine - 1) == 0; });
}

int CPublicJudge::CheckDuan19(const HURESULT&) const {
    return !hasColor(kWinds) && !hasColor(kDragons) &&
           forAll(kSuitCount, [this](int suit) { return tilesOf(suit, 0) + tilesOf(suit, kNine) == 0; });
}

int CPublicJudge::CheckQuanDai1(const HURESULT& verdict) const {
    return std::all_of(verdict.groups, verdict.groups + kWinningGroups, touchesOutside);
}

/// Whether the hand is fourteen characters, so without a kong, of those ranks.
bool CPublicJudge::isAllBetween(int lowest, int highest) const {
    return fanRelation_.colorsPresent == 1 && fanRelation_.colorCount[kCharacters] == kFullHandSize &&
           tilesBetween(kCharacters, lowest, highest) == kFullHandSize;
}

int CPublicJudge::CheckDaYu5(const HURESULT&) const {
    constexpr int kSix = 5;
    return isAllBetween(kSix, kNine);
}

int CPublicJudge::CheckXiaoYu5(const HURESULT&) const {
    constexpr int kFour = 3;
    return isAllBetween(0, kFour);
}

int CPublicJudge::CheckBaiWanShi(const HURESULT&) const {
    return charactersPoints(fanRelation_.kindCount) >= kMillionPoints;
}

// Looks for the tile held beyond three ones, three nines and one of each rank between. That tile
// brings its rank to 1 + 1 = 2 or 3 + 1 = 4, and no other rank of such a hand has either count. So
// the first stone with 2 or 4 settles the answer, and no later one need be tried.
int CPublicJudge::Check9LianBaoDen(const HURESULT&) const {
    if (!isConcealedHand()) return 0;
    for (const STONE& extra : std::span(currentParam_->stones, currentParam_->stoneCount)) {
        if (isHonour(extra.color)) return 0;
        const int held = tilesOf(kCharacters, extra.what);
        if (held != 2 && held != kCopies) continue;
        return forAll(kSuitRanks, [&](int rank) {
            // With a five as the extra tile, ranks 0 and 8 need 3, rank 4 needs 1 + 1 = 2 and the
            // other six need 1, which makes 14.
            const int gate = rank == 0 || rank == kNine ? kMeldSize : 1;
            return tilesOf(extra.color, rank) == gate + (rank == extra.what);
        });
    }
    return 0;
}

int CPublicJudge::Check1She2Long(const HURESULT& verdict) const {
    constexpr int kPattern[kSuitRanks] = {2, 2, 2, 0, 2, 0, 2, 2, 2};
    const int suit = mainSuit();
    return CheckQing1She(verdict) &&
           forAll(kSuitRanks, [&](int rank) { return tilesOf(suit, rank) == kPattern[rank]; });
}

int CPublicJudge::Check4Gui1(const HURESULT&) const {
    // Answers how many, not just whether. A kong holds four of its kind itself and is taken off:
    // two kinds of four, one of them a kong, give 2 - 1 = 1.
    return std::max(0, kindsHeldFourTimes() - kongCount());
}

// Pairs.

int CPublicJudge::Check7Dui(const HURESULT& verdict) const {
    return verdict.winForm == kSevenPairsForm;
}

int CPublicJudge::CheckLian7Dui(const HURESULT&) const {
    const int* counts = firstSuitHeld();
    if (!isConcealedHand() || counts == nullptr) return 0;
    constexpr int kFollowingPairs = 6;
    const int* start = std::find(counts, counts + kSuitRanks - kFollowingPairs, 2);
    return std::count(start + 1, start + 1 + kFollowingPairs, 2) == kFollowingPairs;
}

int CPublicJudge::CheckZZ7Dui(const HURESULT& verdict) const {
    // Three kinds of four and one pair fill all fourteen tiles, so 3 is the most there can be.
    // This check and the next two want exactly 3, 2 and 1, so at most one of them hits.
    return Check7Dui(verdict) && kindsHeldFourTimes() == 3;
}

int CPublicJudge::CheckCHH7Dui(const HURESULT& verdict) const {
    return Check7Dui(verdict) && kindsHeldFourTimes() == 2;
}

int CPublicJudge::CheckHH7Dui(const HURESULT& verdict) const {
    return Check7Dui(verdict) && kindsHeldFourTimes() == 1;
}

int CPublicJudge::Check258Jong(const HURESULT& verdict) const {
    // Needs no test of the type: the blank stone of seven pairs has rank 0, which Check258
    // refuses.
    return Check258(pairTile(verdict));
}

int CPublicJudge::Check19Jong(const HURESULT& verdict) const {
    return pairOf(verdict).type != kNoGroup && isTerminal(pairTile(verdict));
}

// Chows.

int CPublicJudge::CheckPingHe(const HURESULT& verdict) const {
    return pairOf(verdict).type != kNoGroup && groupRelation_.chowCount == kMelds &&
           pairTile(verdict).color == kCharacters;
}

int CPublicJudge::Check1She4TongShun(const HURESULT& verdict) const {
    const STONE& head = verdict.groups[0].stones[0];
    return groupRelation_.chowCount == kMelds && chowsAt(head.color, head.what) == kMelds;
}

int CPublicJudge::Check1She4BuGao(const HURESULT& verdict) const {
    const int suit = verdict.groups[0].stones[0].color;
    const auto risesByOne = [&](int head) { return hasChowRun(suit, head, 1, kMelds); };
    // Rising by two, four chows fit only from head 0: heads 0, 2, 4 and 6, which is 123 345 567
    // 789. Rising by one, they can begin at heads 0 to 3.
    return groupRelation_.chowCount == kMelds && (hasChowRun(suit, 0, 2, kMelds) || forAny(kChowHeads, risesByOne));
}

int CPublicJudge::Check1She3TongShun(const HURESULT&) const {
    // Three chows of one suit are nine tiles, so only a suit with more than eight can hold them.
    // Exactly three equal ones are wanted below, so four do not hit here.
    const int suit = mainSuit();
    return groupRelation_.chowCount >= 3 && forAny(kChowHeads, [&](int head) { return chowsAt(suit, head) == 3; });
}

int CPublicJudge::CheckQingLong(const HURESULT&) const {
    return hasChowRun(mainSuit(), 0, kMeldSize, 3);
}

int CPublicJudge::Check1She3BuGao(const HURESULT&) const {
    const int suit = mainSuit();
    return groupRelation_.chowCount >= 3 &&
           forAny(kChowHeads, [&](int head) { return shiftedChowStep(suit, head) > 0; });
}

int CPublicJudge::CheckYiBanGao(const HURESULT&) const {
    return countOf(groupRelation_.chowByHead, 2);
}

int CPublicJudge::CheckLian6(const HURESULT&) const {
    return forAny(kSuitCount, [this](int suit) {
        return hasColor(suit) &&
               forAny(kChowHeads - kMeldSize, [&](int head) { return hasChowRun(suit, head, kMeldSize, 2); });
    });
}

int CPublicJudge::CheckLaoShaoFu(const HURESULT&) const {
    return forAny(kSuitCount, [this](int suit) { return hasChowRun(suit, 0, kChowHeads - 1, 2); });
}

// Pungs.

int CPublicJudge::CheckPenPenHu(const HURESULT& verdict) const {
    return verdict.groupCount == kWinningGroups && groupRelation_.pungCount == kMelds;
}

int CPublicJudge::Check1She4JieGao(const HURESULT& verdict) const {
    const int suit = verdict.groups[0].stones[0].color;
    if (groupRelation_.pungCount != kMelds || !isSuit(suit)) return 0;
    // This is where a run of three pungs begins, and the next line asks for the fourth: from rank
    // 2 that is rank 5. Without room for a fourth, the rank falls outside the suit and pungsOf
    // answers 0.
    const int lowest = firstShiftedPungs(suit);
    return pungsOf(suit, lowest + kMelds - 1) > 0;
}

int CPublicJudge::Check1She3JieGao(const HURESULT&) const {
    return groupRelation_.pungCount >= 3 && firstShiftedPungs(mainSuit()) < kChowHeads;
}

int CPublicJudge::Check19Ke(const HURESULT& verdict) const {
    // An honour pung that has earned a fan of its own does not count again.
    int honours = 0;
    for (const STONEGROUP& meld : std::span(verdict.groups, kMelds)) honours += isHonour(meld.stones[0].color) ? 1 : 0;
    // The hits of these fans must already be in the verdict, so they have to be scored before this
    // one. Each fan takes off one at most.
    for (const Fan fan : kHonourPungFans) honours -= verdict.fanHits[entryOf(fan)] > 0;
    // More of those fans may have hit than there are honour melds: with one meld and two fans, 1 -
    // 2 = -1 becomes 0 and cancels no terminal pung.
    return terminalPungs() + std::max(honours, 0);
}

/// A pung completed by a discard is not concealed.
int CPublicJudge::concealedPungs(const HURESULT& verdict) const {
    const bool selfDrawn = asked(kSelfDrawn);
    const int winning = winningId();
    // Concealed kongs are among the question's melds, which the loop skips, so they are counted
    // here. One of them and two pungs in the hand, one completed by the winning discard, give 1 +
    // 1 = 2.
    int count = currentParam_->concealedKongCount;
    // Without a branch for each group: which groups are pungs, and which holds the winning tile, follow no pattern.
    for (const STONEGROUP& group : groupsBetween(verdict, currentParam_->groupCount, kWinningGroups)) {
        const STONE* stones = group.stones;
        const bool holdsWinning = (stones[0].id == winning) | (stones[1].id == winning) | (stones[2].id == winning);
        count += (group.type == kPung) & (selfDrawn | !holdsWinning) ? 1 : 0;
    }
    return count;
}

int CPublicJudge::Check4AnKe(const HURESULT& verdict) const {
    // With four pungs, a winning discard completes either a pung, which is then not concealed, or
    // the pair. So unless the tile was self-drawn, the pair must hold it.
    return groupRelation_.pungCount == kMelds && isConcealedHand() &&
           (asked(kSelfDrawn) || holdsId(pairOf(verdict), winningId()));
}

int CPublicJudge::Check3AnKe(const HURESULT& verdict) const {
    return concealedPungs(verdict) >= 3;
}

int CPublicJudge::Check2AnKe(const HURESULT& verdict) const {
    return concealedPungs(verdict) == 2;
}

// Kongs.

int CPublicJudge::Check4Gang(const HURESULT&) const {
    return kongCount() == 4;
}

int CPublicJudge::Check3Gang(const HURESULT&) const {
    return kongCount() == 3;
}

int CPublicJudge::Check2AnGang(const HURESULT&) const {
    return currentParam_->concealedKongCount == 2;
}

int CPublicJudge::CheckAnGang(const HURESULT&) const {
    return currentParam_->concealedKongCount == 1;
}

int CPublicJudge::Check2MinGang(const HURESULT&) const {
    return currentParam_->exposedKongCount == 2;
}

int CPublicJudge::CheckMinGang(const HURESULT&) const {
    // Still true with two exposed kongs, when Check2MinGang hits too; CheckAnGang, by contrast,
    // wants exactly one.
    return currentParam_->exposedKongCount > 0;
}

int CPublicJudge::CheckBuGang(const HURESULT&) const {
    return currentParam_->addedKongCount > 0;
}
