// The detail lines that list the tiles which show their fan.

#include <algorithm>

#include "rules/judge/scored_counts.h"

using namespace rules;
using Lines = std::vector<tagFanInfo>;

namespace {

// Which groups.

bool isMeld(const STONEGROUP& group) {
    // Every group but the pair passes. The fans that use this test take all the melds of the hand,
    // so no colour or rank needs checking.
    return group.type != kPair;
}

bool isAnyKong(const STONEGROUP& group) {
    return isKong(group.type);
}

bool isPungOrKong(const STONEGROUP& group) {
    return CPublicJudge::IsKe(group);
}

bool isHonourPung(const STONEGROUP& group) {
    return isPungOrKong(group) && isHonour(group.stones[0].color);
}

bool isDragonPung(const STONEGROUP& group) {
    return isPungOrKong(group) && group.stones[0].color == kDragons;
}

auto ofType(GroupType type) {
    return [type](const STONEGROUP& group) { return group.type == type; };
}

auto ofColor(Color color) {
    return [color](const STONEGROUP& group) { return group.stones[0].color == color; };
}

// The head is the rank of the chow's lowest tile, counted from 0, so colour and head together name
// one chow. Identical chows all pass, which the fans for repeated chows rely on.
auto chowAt(int color, int head) {
    return [color, head](const STONEGROUP& group) { return isChowAt(group, color, head); };
}

// A wind pung that already earns a fan through the prevailing wind, the seat wind or one of the
// listed wind fans must not be shown again as a terminal pung.
bool windHasOwnFan(const HURESULT& verdict, int wind) {
    constexpr Fan kWindFans[] = {Fan::BigFourWinds, Fan::LittleFourWinds, Fan::ThreeWindPungs,
                                 Fan::FourWindsAndFortune};
    // This reads the verdict's fan hits, so the four wind fans must have been counted before any
    // line that depends on this answer is built.
    return wind == rankOfId(verdict.prevailingWind) || wind == rankOfId(verdict.seatWind) ||
           std::ranges::any_of(kWindFans, [&](Fan fan) { return verdict.fanHits[entryOf(fan)] > 0; });
}

// Their tiles, as a line that has no fan yet.

std::span<const STONEGROUP> groupsOf(const HURESULT& verdict) {
    return groupsBetween(verdict, 0, verdict.groupCount);
}

// A tile that no longer fits is dropped without notice, and the count stays at the capacity of the
// array, so it can be used as a bound when the ids are read back.
void list(tagFanInfo& tiles, int id) {
    if (tiles.tileCount < std::ssize(tiles.tileIds)) tiles.tileIds[tiles.tileCount++] = id;
}

void list(tagFanInfo& tiles, const STONEGROUP& group) {
    int ids[kKongSize];
    // The call fills the buffer and returns how many ids it wrote, so only that part is read. The
    // buffer has room for a kong, the largest group.
    for (int id : std::span(ids, CPublicJudge::GetID(group, ids))) list(tiles, id);
}

// The tiles passed in stay at the front and the new ones follow them, which lets two selections
// share one line.
tagFanInfo all(std::span<const STONEGROUP> groups, auto qualifies, tagFanInfo tiles = {}) {
    for (const STONEGROUP& group : groups) {
        if (qualifies(group)) list(tiles, group);
    }
    return tiles;
}

tagFanInfo all(const HURESULT& verdict, auto qualifies) {
    return all(groupsOf(verdict), qualifies);
}

// Stops at the first group in the verdict's order that qualifies. With none, the line comes back
// as it was passed in.
tagFanInfo first(const HURESULT& verdict, auto qualifies, tagFanInfo tiles = {}) {
    const auto groups = groupsOf(verdict);
    if (const auto found = std::ranges::find_if(groups, qualifies); found != groups.end()) list(tiles, *found);
    return tiles;
}

/// One chow for each of `count` heads that rise by `step`, in the verdict's order.
tagFanInfo chowRun(const HURESULT& verdict, int color, int head, int step, int count) {
    tagFanInfo tiles{};
    // One bit for each head already listed. It keeps a repeated chow out: with heads 0, 3 and 6
    // wanted and chows at 0, 0, 3 and 6, the second chow at 0 finds bit 0 set and is skipped.
    unsigned listed = 0;
    for (const STONEGROUP& group : groupsOf(verdict)) {
        for (int i = 0; i < count; ++i) {
            if ((listed >> i & 1) != 0 || !isChowAt(group, color, head + i * step)) continue;
            listed |= 1U << i;
            list(tiles, group);
        }
    }
    return tiles;
}

// Concealed kongs are looked for among the exposed groups, at the front of the verdict's groups,
// and not among those still in the hand.
tagFanInfo concealedKongs(const HURESULT& verdict) {
    return all(groupsBetween(verdict, 0, verdict.exposedGroupCount), ofType(kConcealedKong));
}

tagFanInfo concealedTriplets(const HURESULT& verdict) {
    const auto isConcealed = [&](const STONEGROUP& group) {
        // A pung in the hand counts as concealed unless a discard finished it. When the win is not
        // self-drawn, the pung that holds the winning tile is left out; if that tile went into a
        // chow or the pair, every pung in the hand still counts.
        return group.type == kPung && ((verdict.winFlags & kSelfDrawn) != 0 || !holdsId(group, verdict.winningTile));
    };
    // The two ranges do not overlap, so no group is listed twice. The kongs come first, then the
    // pungs.
    return all(groupsBetween(verdict, verdict.exposedGroupCount, verdict.groupCount), isConcealed,
               concealedKongs(verdict));
}

tagFanInfo flowers(const HURESULT& verdict, Color color) {
    tagFanInfo tiles{};
    // The clamp keeps the span inside the array of flowers whatever the count says; a negative
    // count gives an empty span.
    for (const STONE& flower : std::span(verdict.flowers, std::clamp(verdict.flowerCount, 0, kFlowerSlots))) {
        if (flower.color == color) list(tiles, flower.id);
    }
    return tiles;
}

/// The tiles of a kind that are in no kong.
tagFanInfo looseTilesOfKind(const HURESULT& verdict, int kind) {
    tagFanInfo tiles{};
    const auto listAlike = [&](std::span<const STONE> stones) {
        for (const STONE& stone : stones) {
            if (CPublicJudge::GetValue(stone) == kind) list(tiles, stone.id);
        }
    };
    // With this group count the tiles are read straight from the hand, and the groups are not
    // consulted at all.
    if (verdict.groupCount == kFullHandSize) {
        listAlike(verdict.hand);
        return tiles;
    }
    for (const STONEGROUP& group : groupsOf(verdict)) {
        // The span ends at the size of the group's type, so slots in the array of stones that the
        // group does not use are never read.
        if (!isAnyKong(group)) listAlike(std::span(group.stones, sizeOf(group.type)));
    }
    return tiles;
}

}  // namespace

int CPublicJudge::ParseDa4Xi(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::BigFourWinds, all(verdict, isMeld), lines);
}

// There are only three kinds of dragon, and this fan has a pung or kong of each, so the pair
// cannot be a dragon and colour alone is enough.
int CPublicJudge::ParseDa3Yuan(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::BigThreeDragons, all(verdict, ofColor(kDragons)), lines);
}

int CPublicJudge::Parse4Gang(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::FourKongs, all(verdict, isAnyKong), lines);
}

// Colour is tested and not the group's type, because the pair of the fourth wind belongs to this
// fan and has to be listed with the three pungs.
int CPublicJudge::ParseXiao4Xi(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::LittleFourWinds, all(verdict, ofColor(kWinds)), lines);
}

// As with the little four winds, the pair is part of the fan: two dragon pungs and the pair of the
// third dragon.
int CPublicJudge::ParseXiao3Yuan(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::LittleThreeDragons, all(verdict, ofColor(kDragons)), lines);
}

// All four melds have to be concealed for this fan, so which of them are concealed need not be
// asked here.
int CPublicJudge::Parse4AnKe(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::FourConcealedPungs, all(verdict, isPungOrKong), lines);
}

int CPublicJudge::Parse1She4TongShun(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::QuadrupleChow, all(verdict, isMeld), lines);
}

int CPublicJudge::Parse1She4JieGao(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::FourShiftedPungs, all(verdict, isMeld), lines);
}

int CPublicJudge::Parse1She4BuGao(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::FourShiftedChows, all(verdict, isMeld), lines);
}

int CPublicJudge::Parse3Gang(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::ThreeKongs, all(verdict, isAnyKong), lines);
}

int CPublicJudge::Parse1She3TongShun(const HURESULT& verdict, Lines& lines) const {
    const int suit = mainSuit();
    // Looks for the head that exactly three chows share. The fourth meld differs from them and is
    // thereby left out.
    int head = 0;
    while (head < kChowHeads && chowsAt(suit, head) != 3) ++head;
    return append(Fan::TripleChow, all(verdict, chowAt(suit, head)), lines);
}

int CPublicJudge::Parse1She3JieGao(const HURESULT& verdict, Lines& lines) const {
    const int suit = mainSuit();
    const int lowest = firstShiftedPungs(suit);
    const auto isShifted = [&](const STONEGROUP& group) {
        const STONE& tile = group.stones[0];
        // Three neighbouring ranks from the lowest up: with a lowest rank of 2, pungs of ranks 2,
        // 3 and 4 are listed, and a fourth pung of rank 6 in the same suit is not.
        return IsKe(group) && tile.color == suit && tile.what >= lowest && tile.what <= lowest + 2;
    };
    return append(Fan::ThreeShiftedPungs, all(verdict, isShifted), lines);
}

int CPublicJudge::ParseQingLong(const HURESULT& verdict, Lines& lines) const {
    // Heads 0, 3 and 6 cover the nine ranks of the suit without overlap. A fourth chow in that
    // suit is not listed.
    return append(Fan::PureStraight, chowRun(verdict, mainSuit(), 0, kMeldSize, 3), lines);
}

// Chows that rise by one are looked for from every head before those that rise by two.
int CPublicJudge::Parse1She3BuGao(const HURESULT& verdict, Lines& lines) const {
    constexpr int kChows = 3;
    constexpr int kSteps[] = {1, 2};
    const int suit = mainSuit();
    for (int step : kSteps) {
        // The bound keeps the highest chow of the run on a valid head. With seven heads, a step of
        // 1 starts at heads 0 to 4 and a step of 2 at heads 0 to 2.
        for (int head = 0; head + (kChows - 1) * step < kChowHeads; ++head) {
            if (hasChowRun(suit, head, step, kChows))
                return append(Fan::ThreeShiftedChows, chowRun(verdict, suit, head, step, kChows), lines);
        }
    }
    return append(Fan::ThreeShiftedChows, {}, lines);
}

int CPublicJudge::Parse3AnKe(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::ThreeConcealedPungs, concealedTriplets(verdict), lines);
}

int CPublicJudge::Parse3FengKe(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::ThreeWindPungs, all(verdict, isHonourPung), lines);
}

int CPublicJudge::Parse2AnGang(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::TwoConcealedKongs, all(verdict, ofType(kConcealedKong)), lines);
}

int CPublicJudge::Parse2JianKe(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::TwoDragonPungs, all(verdict, isDragonPung), lines);
}

int CPublicJudge::Parse2MinGang(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::TwoMeldedKongs, all(verdict, ofType(kMeldedKong)), lines);
}

int CPublicJudge::ParseJianKe(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::DragonPung, all(verdict, isDragonPung), lines);
}

int CPublicJudge::Parse4Gui1(const HURESULT& verdict, Lines& lines) const {
    tagFanInfo tiles{};
    for (int kind = 0; kind < kKindCount && tiles.tileCount == 0; ++kind) {
        // A kind whose four tiles form a kong gives no loose tiles, so the count stays zero and
        // the search goes on to the next kind. Four tiles spread over a pung and a chow are all
        // listed, and the loop ends there.
        if (fanRelation_.kindCount[kind] >= kCopies) tiles = looseTilesOfKind(verdict, kind);
    }
    return appendIfShown(Fan::TileHog, tiles, verdict, lines);
}

int CPublicJudge::Parse2AnKe(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::TwoConcealedPungs, concealedTriplets(verdict), lines);
}

int CPublicJudge::ParseAnGang(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::ConcealedKong, concealedKongs(verdict), lines);
}

int CPublicJudge::ParseYiBanGao(const HURESULT& verdict, Lines& lines) const {
    const int* counts = groupRelation_.chowByHead;
    // The counts of all suits lie in one row, so a position gives both suit and head: with seven
    // heads to a suit, index 9 is suit 1, head 2. The search wants exactly two chows and takes the
    // first match, so a second double chow is not listed.
    const auto index = static_cast<int>(std::ranges::find(groupRelation_.chowByHead, 2) - counts);
    return appendIfShown(Fan::DoubleChow, all(verdict, chowAt(index / kChowHeads, index % kChowHeads)), verdict, lines);
}

int CPublicJudge::ParseLian6(const HURESULT& verdict, Lines& lines) const {
    tagFanInfo tiles{};
    for (int suit = 0; suit < kSuitCount; ++suit) {
        // The test for listed tiles ends the search in the later suits too: once a run is found,
        // this loop body is not entered again.
        for (int head = 0; head < kChowHeads && tiles.tileCount == 0; ++head) {
            if (hasChowRun(suit, head, kMeldSize, 2)) tiles = chowRun(verdict, suit, head, kMeldSize, 2);
        }
    }
    return appendIfShown(Fan::ShortStraight, tiles, verdict, lines);
}

int CPublicJudge::ParseLaoShaoFu(const HURESULT& verdict, Lines& lines) const {
    // The distance from the lowest head to the highest. With seven heads it is 6, which pairs the
    // chow of ranks 0 to 2 with that of ranks 6 to 8.
    constexpr int kEndToEnd = kChowHeads - 1;
    tagFanInfo tiles{};
    for (int suit = 0; suit < kSuitCount && tiles.tileCount == 0; ++suit) {
        if (hasChowRun(suit, 0, kEndToEnd, 2)) tiles = chowRun(verdict, suit, 0, kEndToEnd, 2);
    }
    return appendIfShown(Fan::TerminalChows, tiles, verdict, lines);
}

int CPublicJudge::Parse19Ke(const HURESULT& verdict, Lines& lines) const {
    const auto counts = [&](const STONEGROUP& group) {
        // A pung in a suit needs only the first test. An honour pung is also checked against the
        // winds that have their own fan, so that the line shows a pung that really counts.
        return Is19Ke(group) && (isSuit(group.stones[0].color) || !windHasOwnFan(verdict, group.stones[0].what));
    };
    return appendIfShown(Fan::TerminalPung, first(verdict, counts), verdict, lines);
}

int CPublicJudge::ParseMinGang(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::MeldedKong, first(verdict, ofType(kMeldedKong)), lines);
}

int CPublicJudge::ParseHunGang(const HURESULT& verdict, Lines& lines) const {
    // All tiles of a kong are alike, so its first stone tells whether the kong is wild.
    const auto isWildKong = [this](const STONEGROUP& group) { return isAnyKong(group) && IsHun(group.stones[0]); };
    return insert(Fan::WildKong, all(verdict, isWildKong), lines);
}

// Only the tiles are picked here. The pair is listed without a look at its rank, so that has to be
// settled apart from this selection.
int CPublicJudge::Parse258Jong(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::Pair258, first(verdict, ofType(kPair)), lines);
}

int CPublicJudge::Parse4Flower(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::FourFlowers, flowers(verdict, kFlowers), lines);
}

int CPublicJudge::Parse4Season(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::FourSeasons, flowers(verdict, kSeasons), lines);
}

int CPublicJudge::Parse19Jong(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::TerminalPair, first(verdict, ofType(kPair)), lines);
}

int CPublicJudge::ParseDanDiao(const HURESULT& verdict, Lines& lines) const {
    // The line names the winning tile alone, not the tile it pairs with.
    return append(Fan::SingleWait, {.tileIds = {verdict.winningTile}, .tileCount = 1}, lines);
}

int CPublicJudge::ParseBuGang(const HURESULT& verdict, Lines& lines) const {
    return append(Fan::AddedKong, first(verdict, ofType(kAddedKong)), lines);
}
