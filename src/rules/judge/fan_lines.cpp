// The detail lines of a verdict, and those of the fans that no particular tiles show.

#include <algorithm>

#include "rules/judge/public_judge.h"

using namespace rules;
using Lines = std::vector<tagFanInfo>;

// Walks the table by entry, which is neither the order of scoring nor that of points. Fans without
// a parse method, such as AllChows, get no line from this loop. New lines join those already in
// the list, since nothing clears it.
void CPublicJudge::ParseFans(const HURESULT& verdict, Lines& lines) {
    // Both members still hold what the last question or split left there, so they are refilled
    // from this verdict before a parse method runs.
    GetGroupsInfo(verdict, groupRelation_, fanRelation_);
    for (int entry = 0; entry < kFanCount; ++entry) {
        const auto parse = fanTable[entry].parse;
        if (verdict.fanHits[entry] > 0 && parse) (this->*parse)(verdict, lines);
    }
}

// Puts the line before the first one worth less, and so behind its equals: 24 put into 88, 24, 6
// goes between 24 and 6. With none worth less it goes to the end. The list falls throughout only
// if it did so before.
void CPublicJudge::InsertFanInfo(Lines& lines, const tagFanInfo& line) {
    lines.insert(std::ranges::find_if(lines, [&](const tagFanInfo& other) { return other.points < line.points; }),
                 line);
}

// The points are those of a single hit, not multiplied by the verdict's hits. Init sets them to 0
// and SetRule fills them only for kTwoPlayerRule, so that call must come before the lines are
// made.
tagFanInfo CPublicJudge::lineFor(Fan fan, tagFanInfo tiles) const {
    tiles.fanIndex = entryOf(fan);
    tiles.points = fanTable[entryOf(fan)].points;
    return tiles;
}

int CPublicJudge::append(Fan fan, const tagFanInfo& tiles, Lines& lines) const {
    lines.push_back(lineFor(fan, tiles));
    return 1;
}

// Returns the verdict's hits, not the number of lines added: with two hits and no tiles to show,
// it adds nothing and returns 2.
int CPublicJudge::appendIfShown(Fan fan, const tagFanInfo& tiles, const HURESULT& verdict, Lines& lines) const {
    if (tiles.tileCount > 0) append(fan, tiles, lines);
    return verdict.fanHits[entryOf(fan)];
}

int CPublicJudge::insert(Fan fan, const tagFanInfo& tiles, Lines& lines) const {
    InsertFanInfo(lines, lineFor(fan, tiles));
    return 1;
}

// Tests nothing itself, like the other methods here that leave the verdict unnamed: ParseFans
// calls it only for a fan with hits.
int CPublicJudge::Parse9LianBaoDeng(const HURESULT&, Lines& lines) const {
    return append(Fan::NineGates, {}, lines);
}

int CPublicJudge::ParseLian7Dui(const HURESULT&, Lines& lines) const {
    return append(Fan::SevenShiftedPairs, {}, lines);
}

int CPublicJudge::ParseBaiWanShi(const HURESULT&, Lines& lines) const {
    return append(Fan::MillionStones, {}, lines);
}

int CPublicJudge::ParseZi1She(const HURESULT&, Lines& lines) const {
    return append(Fan::AllHonours, {}, lines);
}

int CPublicJudge::Parse1She2Long(const HURESULT&, Lines& lines) const {
    return append(Fan::TwinDragons, {}, lines);
}

int CPublicJudge::ParseHun19(const HURESULT&, Lines& lines) const {
    return append(Fan::TerminalsAndHonours, {}, lines);
}

// Missing when SevenShiftedPairs or TwinDragons is scored, since either closes this fan first.
int CPublicJudge::Parse7Dui(const HURESULT&, Lines& lines) const {
    return append(Fan::SevenPairs, {}, lines);
}

int CPublicJudge::ParseQing1She(const HURESULT&, Lines& lines) const {
    return append(Fan::FullFlush, {}, lines);
}

int CPublicJudge::ParseMiaoShou(const HURESULT&, Lines& lines) const {
    return append(Fan::LastTileDraw, {}, lines);
}

int CPublicJudge::ParseHaiDi(const HURESULT&, Lines& lines) const {
    return append(Fan::LastTileClaim, {}, lines);
}

int CPublicJudge::ParseGangKai(const HURESULT&, Lines& lines) const {
    return append(Fan::ReplacementWin, {}, lines);
}

int CPublicJudge::ParseQiangGang(const HURESULT&, Lines& lines) const {
    return append(Fan::RobbingTheKong, {}, lines);
}

int CPublicJudge::ParsePenPenHu(const HURESULT&, Lines& lines) const {
    return append(Fan::AllPungs, {}, lines);
}

// Looked for only while both HalfFlush and FullFlush are open, so a verdict never leads to both
// lines.
int CPublicJudge::ParseHun1She(const HURESULT&, Lines& lines) const {
    return append(Fan::HalfFlush, {}, lines);
}

int CPublicJudge::ParseQuanQiuRen(const HURESULT&, Lines& lines) const {
    return append(Fan::MeldedHand, {}, lines);
}

int CPublicJudge::ParseQuan1(const HURESULT&, Lines& lines) const {
    return append(Fan::OutsideHand, {}, lines);
}

int CPublicJudge::ParseBuQiuRen(const HURESULT&, Lines& lines) const {
    return append(Fan::FullyConcealed, {}, lines);
}

int CPublicJudge::ParseHuJueZhang(const HURESULT&, Lines& lines) const {
    return append(Fan::LastCopy, {}, lines);
}

int CPublicJudge::ParseMenQing(const HURESULT&, Lines& lines) const {
    return append(Fan::ConcealedHand, {}, lines);
}

int CPublicJudge::ParseDuan19(const HURESULT&, Lines& lines) const {
    return append(Fan::AllSimples, {}, lines);
}

// One of the dormant fans: scoring sets no hits for it, so ParseFans does not come here for a
// scored verdict.
int CPublicJudge::Parse4FangDaFa(const HURESULT&, Lines& lines) const {
    return insert(Fan::FourWindsAndFortune, {}, lines);
}

// Inserted, because entry 50 comes late in the walk while its 88 points belong near the top: a
// FullFlush line of 24, appended at entry 17, is already there and must move down.
int CPublicJudge::ParseTianHu(const HURESULT&, Lines& lines) const {
    return insert(Fan::HeavenlyHand, {}, lines);
}

int CPublicJudge::ParseDiHu(const HURESULT&, Lines& lines) const {
    return insert(Fan::EarthlyHand, {}, lines);
}

int CPublicJudge::ParseRenHu(const HURESULT&, Lines& lines) const {
    return insert(Fan::HumanHand, {}, lines);
}

int CPublicJudge::ParseTianTing(const HURESULT&, Lines& lines) const {
    return insert(Fan::HeavenlyReady, {}, lines);
}

int CPublicJudge::ParseWuHun(const HURESULT&, Lines& lines) const {
    return insert(Fan::NoWilds, {}, lines);
}

// With FullFlush at 24 and AllSimples at 2 already listed, the 4 points of this fan put it between
// them.
int CPublicJudge::ParseLiZhi(const HURESULT&, Lines& lines) const {
    return insert(Fan::Reach, {}, lines);
}

// Worth 1 point, the least in the table, so appending gives the same place as inserting would.
int CPublicJudge::ParseBianZang(const HURESULT&, Lines& lines) const {
    return append(Fan::EdgeWait, {}, lines);
}

int CPublicJudge::ParseKanZang(const HURESULT&, Lines& lines) const {
    return append(Fan::ClosedWait, {}, lines);
}

int CPublicJudge::ParseZZ7Dui(const HURESULT&, Lines& lines) const {
    return append(Fan::SupremePairs, {}, lines);
}

int CPublicJudge::ParseCHH7Dui(const HURESULT&, Lines& lines) const {
    return append(Fan::GrandLuxuryPairs, {}, lines);
}

int CPublicJudge::ParseHH7Dui(const HURESULT&, Lines& lines) const {
    return append(Fan::LuxuryPairs, {}, lines);
}

// A self-drawn win does not always get this line: LastTileDraw, ReplacementWin and FullyConcealed,
// among others, close the fan before it is looked for.
int CPublicJudge::ParseZiMo(const HURESULT&, Lines& lines) const {
    return append(Fan::SelfDrawn, {}, lines);
}

int CPublicJudge::ParseZhuo5Kui(const HURESULT&, Lines& lines) const {
    return insert(Fan::CatchingTheFive, {}, lines);
}
