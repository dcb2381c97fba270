// The fans: what each is worth, in which order they are looked for, and which excludes which.

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "rules/judge/scored_counts.h"

using namespace rules;

namespace {

using J = CPublicJudge;
using enum Fan;

struct FanRule {
    Fan fan;
    int points;
    J::FanCheck J::*check;
    J::FanParse J::*parse = nullptr;
    /// Closed, like the fan itself, once it is scored.
    FanSet excludes = {};
    /// The fan is looked for only while all of these are open.
    FanSet needs = {fan};
    Fan scoredAs = fan;
};

/// For a fan that is looked for even when an earlier one excludes it.
constexpr FanSet kUnconditional;

// clang-format off
/// In the order in which they are looked for: of two fans that exclude each other, the earlier is scored.
constexpr FanRule kFanRules[] = {
    {HeavenlyHand, 88, &J::CheckTianHu, &J::ParseTianHu, {EdgeWait, ClosedWait, SingleWait}},
    {EarthlyHand, 88, &J::CheckDiHu, &J::ParseDiHu},
    {HumanHand, 88, &J::CheckRenHu, &J::ParseRenHu},
    {HeavenlyReady, 16, &J::CheckTianTing, &J::ParseTianTing, {ConcealedHand, Reach, DeclaredReady}},
    {BigFourWinds, 88, &J::CheckDa4Xi, &J::ParseDa4Xi,
     {LittleFourWinds, ThreeWindPungs, AllPungs, TerminalPung, PrevailingWind, SeatWind}},
    {BigThreeDragons, 88, &J::CheckDa3Yuan, &J::ParseDa3Yuan,
     {LittleThreeDragons, TwoDragonPungs, DragonPung, TerminalPung}},
    {NineGates, 88, &J::Check9LianBaoDen, &J::Parse9LianBaoDeng,
     {FullFlush, FullyConcealed, ConcealedHand, TerminalPung, SelfDrawn}},
    {FourKongs, 88, &J::Check4Gang, &J::Parse4Gang,
     {TwoConcealedKongs, TwoMeldedKongs, TwoConcealedPungs, ConcealedKong, MeldedKong, SingleWait, AddedKong}},
    {SevenShiftedPairs, 88, &J::CheckLian7Dui, &J::ParseLian7Dui,
     {SevenPairs, FullFlush, FullyConcealed, ConcealedHand, SingleWait, SelfDrawn}},
    {MillionStones, 88, &J::CheckBaiWanShi, &J::ParseBaiWanShi, {FullFlush}},
    {LittleFourWinds, 64, &J::CheckXiao4Xi, &J::ParseXiao4Xi, {ThreeWindPungs, TerminalPung}},
    {LittleThreeDragons, 64, &J::CheckXiao3Yuan, &J::ParseXiao3Yuan, {TwoDragonPungs, DragonPung, TerminalPung}},
    {AllHonours, 64, &J::CheckZi1She, &J::ParseZi1She, {TerminalsAndHonours, AllPungs, OutsideHand, TerminalPung}},
    {FourConcealedPungs, 64, &J::Check4AnKe, &J::Parse4AnKe,
     {ThreeConcealedPungs, AllPungs, FullyConcealed, ConcealedHand, TwoConcealedPungs}},
    {TwinDragons, 64, &J::Check1She2Long, &J::Parse1She2Long,
     {SevenPairs, FullFlush, FullyConcealed, ConcealedHand, DoubleChow, TerminalChows, SingleWait, SelfDrawn, AllChows}},
    {QuadrupleChow, 48, &J::Check1She4TongShun, &J::Parse1She4TongShun,
     {TripleChow, ThreeShiftedPungs, TileHog, DoubleChow}},
    {FourShiftedPungs, 48, &J::Check1She4JieGao, &J::Parse1She4JieGao,
     {TripleChow, ThreeShiftedPungs, AllPungs, DoubleChow}},
    {FourShiftedChows, 32, &J::Check1She4BuGao, &J::Parse1She4BuGao, {ThreeShiftedChows, ShortStraight, TerminalChows}},
    {ThreeKongs, 32, &J::Check3Gang, &J::Parse3Gang,
     {TwoConcealedKongs, TwoMeldedKongs, TwoConcealedPungs, ConcealedKong, MeldedKong, AddedKong}},
    {TerminalsAndHonours, 32, &J::CheckHun19, &J::ParseHun19, {AllPungs, OutsideHand, TerminalPung}},
    {SevenPairs, 24, &J::Check7Dui, &J::Parse7Dui, {FullyConcealed, ConcealedHand, SingleWait, SelfDrawn}},
    {FullFlush, 24, &J::CheckQing1She, &J::ParseQing1She},
    {TripleChow, 24, &J::Check1She3TongShun, &J::Parse1She3TongShun, {ThreeShiftedPungs, DoubleChow}},
    {ThreeShiftedPungs, 24, &J::Check1She3JieGao, &J::Parse1She3JieGao, {TripleChow, DoubleChow}},
    {PureStraight, 16, &J::CheckQingLong, &J::ParseQingLong, {ShortStraight, TerminalChows}},
    {ThreeShiftedChows, 16, &J::Check1She3BuGao, &J::Parse1She3BuGao},
    {ThreeConcealedPungs, 16, &J::Check3AnKe, &J::Parse3AnKe, {TwoConcealedPungs}},
    {UpperFour, 12, &J::CheckDaYu5},
    {LowerFour, 12, &J::CheckXiaoYu5},
    {ThreeWindPungs, 12, &J::Check3FengKe, &J::Parse3FengKe, {TerminalPung}},
    {LastTileDraw, 8, &J::CheckMiaoShou, &J::ParseMiaoShou, {SelfDrawn}},
    {LastTileClaim, 8, &J::CheckHaiDi, &J::ParseHaiDi},
    {ReplacementWin, 8, &J::CheckGangHu, &J::ParseGangKai, {SelfDrawn}},
    {RobbingTheKong, 8, &J::CheckQiangGang, &J::ParseQiangGang, {LastCopy}},
    {AllPungs, 6, &J::CheckPenPenHu, &J::ParsePenPenHu},
    {HalfFlush, 6, &J::CheckHun1She, &J::ParseHun1She, {}, {HalfFlush, FullFlush}},
    {MeldedHand, 6, &J::CheckQuanQiuRen, &J::ParseQuanQiuRen, {SingleWait}},
    {TwoConcealedKongs, 6, &J::Check2AnGang, &J::Parse2AnGang, {TwoConcealedPungs}, {TwoConcealedPungs}},
    {TwoDragonPungs, 6, &J::Check2JianKe, &J::Parse2JianKe, {DragonPung}},
    {OutsideHand, 4, &J::CheckQuanDai1, &J::ParseQuan1},
    {FullyConcealed, 4, &J::CheckBuQiuRen, &J::ParseBuQiuRen, {ConcealedHand, SelfDrawn}},
    {TwoMeldedKongs, 4, &J::Check2MinGang, &J::Parse2MinGang, {MeldedKong, AddedKong}},
    {LastCopy, 4, &J::CheckHuJueZhang, &J::ParseHuJueZhang},
    {Reach, 4, &J::CheckLiZhi, &J::ParseLiZhi, {ConcealedHand, DeclaredReady}},
    {DragonPung, 2, &J::CheckJianKe, &J::ParseJianKe},
    {PrevailingWind, 2, &J::CheckQuanFengKe},
    {SeatWind, 2, &J::CheckMenFengKe},
    {ConcealedHand, 2, &J::CheckMenQing, &J::ParseMenQing},
    {AllChows, 2, &J::CheckPingHe},
    {TileHog, 2, &J::Check4Gui1, &J::Parse4Gui1},
    {TwoConcealedPungs, 2, &J::Check2AnKe, &J::Parse2AnKe},
    {ConcealedKong, 2, &J::CheckAnGang, &J::ParseAnGang},
    {AllSimples, 2, &J::CheckDuan19, &J::ParseDuan19},
    {DoubleChow, 1, &J::CheckYiBanGao, &J::ParseYiBanGao},
    {ShortStraight, 1, &J::CheckLian6, &J::ParseLian6},
    {TerminalChows, 1, &J::CheckLaoShaoFu, &J::ParseLaoShaoFu},
    {TerminalPung, 1, &J::Check19Ke, &J::Parse19Ke},
    {MeldedKong, 1, &J::CheckMinGang, &J::ParseMinGang},
    {AddedKong, 1, &J::CheckBuGang, &J::ParseBuGang, {}, {AddedKong}, MeldedKong},
    {Pair258, 1, &J::Check258Jong, &J::Parse258Jong},
    {FourFlowers, 1, &J::Check4Flower, &J::Parse4Flower, {}, kUnconditional},
    {FourSeasons, 1, &J::Check4Season, &J::Parse4Season, {}, kUnconditional},
    {TerminalPair, 1, &J::Check19Jong, &J::Parse19Jong},
    {DeclaredReady, 1, &J::CheckBaoTing},
    {Double1, 2, &J::CheckDouble_1},
    {Double2, 4, &J::CheckDouble_2},
    {Double3, 6, &J::CheckDouble_3},
    {Double4, 8, &J::CheckDouble_4},
    {Double5, 10, &J::CheckDouble_5},
    {Double6, 12, &J::CheckDouble_6},
    {Double7, 14, &J::CheckDouble_7},
    {Double8, 16, &J::CheckDouble_8},
    {EdgeWait, 1, &J::CheckBianZang, &J::ParseBianZang, {ClosedWait, SingleWait}, kUnconditional},
    {ClosedWait, 1, &J::CheckKanZang, &J::ParseKanZang, {EdgeWait, SingleWait}, kUnconditional},
    {SingleWait, 1, &J::CheckDanDiao, &J::ParseDanDiao, {}, kUnconditional},
    {SelfDrawn, 1, &J::CheckZiMo, &J::ParseZiMo},
};

/// Fans of other rules: they stand in the table, but no verdict carries them.
constexpr FanRule kDormantFanRules[] = {
    {FourWindsAndFortune, 168, &J::Check4FangDaFa, &J::Parse4FangDaFa,
     {BigFourWinds, LittleFourWinds, AllHonours, TerminalsAndHonours, ThreeWindPungs, AllPungs, OutsideHand, TerminalPung, PrevailingWind, SeatWind}, kUnconditional},
    {WildKong, 88, &J::CheckHunGang, &J::ParseHunGang, {}, kUnconditional},
    {NoWilds, 2, &J::CheckWuHun, &J::ParseWuHun, {}, kUnconditional},
    {SupremePairs, 8, &J::CheckZZ7Dui, &J::ParseZZ7Dui,
     {SevenPairs, OutsideHand, DoubleChow, Pair258, TerminalPair, EdgeWait, ClosedWait, GrandLuxuryPairs, LuxuryPairs}},
    {GrandLuxuryPairs, 4, &J::CheckCHH7Dui, &J::ParseCHH7Dui,
     {SevenPairs, OutsideHand, DoubleChow, Pair258, TerminalPair, EdgeWait, ClosedWait, LuxuryPairs}},
    {LuxuryPairs, 2, &J::CheckHH7Dui, &J::ParseHH7Dui,
     {SevenPairs, OutsideHand, DoubleChow, Pair258, TerminalPair, EdgeWait, ClosedWait}},
    {CatchingTheFive, 2, &J::CheckZhuo5Kui, &J::ParseZhuo5Kui},
};
// clang-format on

/// The fans whose checks look only at the question and at the win flags, which all the splits of a question share.
constexpr FanSet kByCircumstance = {
    HeavenlyHand,  EarthlyHand,    HumanHand,      HeavenlyReady, FourKongs,         ThreeKongs,     LastTileDraw,
    LastTileClaim, ReplacementWin, RobbingTheKong, MeldedHand,    TwoConcealedKongs, FullyConcealed, TwoMeldedKongs,
    LastCopy,      Reach,          ConcealedHand,  ConcealedKong, MeldedKong,        AddedKong,      FourFlowers,
    FourSeasons,   DeclaredReady,  Double1,        Double2,       Double3,           Double4,        Double5,
    Double6,       Double7,        Double8,        SelfDrawn,
};

/// The fans whose checks look only at the question and at the tile counts, which all the splits of a hand share when
/// none of its tiles is wild.
constexpr FanSet kByHand = {
    NineGates, SevenShiftedPairs, MillionStones, AllHonours, TwinDragons, TerminalsAndHonours,
    FullFlush, UpperFour,         LowerFour,     HalfFlush,  TileHog,     AllSimples,
};

/// What a check needs to find anything, so that a split or a hand without it skips the check. Each follows from the
/// check: the fans of chows count chows by their heads and those of pungs count pungs by their tiles, which a split's
/// meld counts add up; the fans of the pair, of the winning tile and of the concealed or honour melds look at the
/// groups themselves, which the facts of a split sum up; and a pung or a kong of a kind puts at least three of that
/// kind in the tile counts.
constexpr std::uint64_t kSign = 1;
// Of a split.
constexpr std::uint64_t kTwoChows = kSign << 0;
constexpr std::uint64_t kThreeChows = kSign << 1;
constexpr std::uint64_t kFourChows = kSign << 2;
constexpr std::uint64_t kOnePung = kSign << 3;
constexpr std::uint64_t kThreePungs = kSign << 4;
constexpr std::uint64_t kFourPungs = kSign << 5;
constexpr std::uint64_t kLaidOutInPairs = kSign << 6;
constexpr std::uint64_t kWinningChow = kSign << 7;
constexpr std::uint64_t kWinningPair = kSign << 8;
constexpr std::uint64_t kSuitPair = kSign << 9;
constexpr std::uint64_t kThreeWindMelds = kSign << 10;
constexpr std::uint64_t kThreeConcealedPungs = kSign << 11;
constexpr std::uint64_t kTwoConcealedPungs = kSign << 12;
constexpr std::uint64_t kOutsidePungs = kSign << 13;
constexpr std::uint64_t kOutsidePair = kSign << 14;
// Of a hand.
constexpr std::uint64_t kConcealed = kSign << 15;
constexpr std::uint64_t kOneColor = kSign << 16;
constexpr std::uint64_t kHonours = kSign << 17;
constexpr std::uint64_t kSimplesOnly = kSign << 18;
constexpr std::uint64_t kHundredPoints = kSign << 19;
constexpr std::uint64_t kEveryWind = kSign << 20;
constexpr std::uint64_t kFourWindTriples = kSign << 21;
constexpr std::uint64_t kDragonTriple = kSign << 22;
constexpr std::uint64_t kTwoDragonTriples = kSign << 23;
constexpr std::uint64_t kThreeDragonTriples = kSign << 24;
constexpr std::uint64_t kPrevailingWindTriple = kSign << 25;
constexpr std::uint64_t kSeatWindTriple = kSign << 26;
constexpr std::uint64_t kEveryRankOfASuit = kSign << 27;
constexpr std::uint64_t kMiddlePairs = kSign << 28;
/// More kinds held four times than the question counts kongs, as tile hog counts them: the counts are the caller's, and
/// may be below zero.
constexpr std::uint64_t kFourAlikeBeyondKongs = kSign << 29;
constexpr std::uint64_t kNoMiddleRanks = kSign << 30;
constexpr std::uint64_t kFourteenAboveFive = kSign << 31;
constexpr std::uint64_t kFourteenBelowFive = kSign << 32;
constexpr std::uint64_t kGapsAtFourAndSix = kSign << 33;
constexpr std::uint64_t kSplitSigns = kConcealed - 1;
constexpr std::uint64_t kHandSigns = (kGapsAtFourAndSix << 1) - kConcealed;

struct SignRow {
    Fan fan;
    std::uint64_t needs;
};

constexpr SignRow kSignsNeeded[] = {
    {NineGates, kConcealed | kEveryRankOfASuit},
    {SevenShiftedPairs, kConcealed | kMiddlePairs},
    {MillionStones, kHundredPoints},
    {AllHonours, kHonours | kNoMiddleRanks},
    {TwinDragons, kOneColor | kGapsAtFourAndSix},
    {TerminalsAndHonours, kNoMiddleRanks},
    {FullFlush, kOneColor},
    {UpperFour, kOneColor | kFourteenAboveFive},
    {LowerFour, kOneColor | kFourteenBelowFive},
    {HalfFlush, kHonours},
    {AllSimples, kSimplesOnly},
    {TileHog, kFourAlikeBeyondKongs},
    {BigFourWinds, kFourWindTriples | kFourPungs},
    {BigThreeDragons, kThreeDragonTriples | kThreePungs},
    {LittleFourWinds, kEveryWind},
    {LittleThreeDragons, kTwoDragonTriples},
    {FourConcealedPungs, kFourPungs | kConcealed},
    {QuadrupleChow, kFourChows},
    {FourShiftedPungs, kFourPungs},
    {FourShiftedChows, kFourChows},
    {SevenPairs, kLaidOutInPairs},
    {TripleChow, kThreeChows},
    {ThreeShiftedPungs, kThreePungs},
    {PureStraight, kThreeChows},
    {ThreeShiftedChows, kThreeChows},
    {AllPungs, kFourPungs},
    {TwoDragonPungs, kDragonTriple | kOnePung},
    {DragonPung, kDragonTriple | kOnePung},
    {PrevailingWind, kPrevailingWindTriple | kOnePung},
    {SeatWind, kSeatWindTriple | kOnePung},
    {AllChows, kFourChows},
    {DoubleChow, kTwoChows},
    {ShortStraight, kTwoChows},
    {TerminalChows, kTwoChows},
    {EdgeWait, kWinningChow},
    {ClosedWait, kWinningChow},
    {SingleWait, kWinningPair},
    {Pair258, kSuitPair},
    {TerminalPair, kSuitPair},
    {ThreeWindPungs, kThreeWindMelds},
    {ThreeConcealedPungs, kThreeConcealedPungs},
    {TwoConcealedPungs, kTwoConcealedPungs},
    {TerminalPung, kOutsidePungs},
    {OutsideHand, kOutsidePair},
};

constexpr std::uint64_t signsNeededBy(Fan fan) {
    for (const SignRow& row : kSignsNeeded) {
        if (row.fan == fan) return row.needs;
    }
    return 0;
}

/// Calls `visit` with the number of each sign in `signs`.
void forEachSign(std::uint64_t signs, auto visit) {
    for (; signs != 0; signs &= signs - 1) visit(std::countr_zero(signs));
}

/// Calls the check of a row of the fan table directly, since the row is known when the plan is made.
template <std::size_t Row>
int checkOfRow(const CPublicJudge& judge, const HURESULT& verdict) {
    return (judge.*kFanRules[Row].check)(verdict);
}

template <std::size_t... Rows>
constexpr auto checksOfRows(std::index_sequence<Rows...>) {
    return std::array<J::SplitCheck*, sizeof...(Rows)>{&checkOfRow<Rows>...};
}

constexpr auto kRowChecks = checksOfRows(std::make_index_sequence<std::size(kFanRules)>());

void forEachRule(auto visit) {
    std::ranges::for_each(kFanRules, visit);
    std::ranges::for_each(kDormantFanRules, visit);
}

}  // namespace

/// One pass over the groups, without a branch for each: where the winning tile lies follows no pattern. It finds the
/// tile where GetTileInfo does, and counts the pungs as concealedPungs does.
void CPublicJudge::findSplitFacts(const HURESULT& verdict) {
    constexpr int kPlaces = kMeldSize;
    constexpr unsigned kPairPlaces = (1U << kPairSize) - 1;  // a pair has no third stone
    const int winning = winningId();
    const bool selfDrawn = asked(kSelfDrawn);
    const int concealedFrom = std::clamp(currentParam_->groupCount, 0, kWinningGroups);
    unsigned places = 0;  // a bit for each place that holds the winning tile, kPlaces to a group
    int pungs = currentParam_->concealedKongCount;
    int windMelds = 0;
    int honourMelds = 0;
    for (int index = 0; index < kWinningGroups; ++index) {
        const STONEGROUP& group = verdict.groups[index];
        windMelds += index < kPairSlot && group.stones[0].color == kWinds ? 1 : 0;
        honourMelds += index < kPairSlot && isHonour(group.stones[0].color) ? 1 : 0;
        const unsigned held = (group.stones[0].id == winning ? 1U : 0U) | (group.stones[1].id == winning ? 2U : 0U) |
                              (group.stones[2].id == winning ? 4U : 0U);
        places |= (group.type == kPair ? held & kPairPlaces : held) << (kPlaces * index);
        pungs += (index >= concealedFrom) & (group.type == kPung) & (selfDrawn | (held == 0)) ? 1 : 0;
    }
    splitFacts_.concealedPungs = pungs;
    splitFacts_.windMelds = windMelds;
    splitFacts_.honourMelds = honourMelds;
    splitFacts_.winningChow = false;
    splitFacts_.winningPair = false;
    if (places == 0 || asked(kHeavenlyHand)) return;
    splitFacts_.winningPair = verdict.groups[kPairSlot].type == kPair && (places >> (kPlaces * kPairSlot)) != 0;
    const int place = std::countr_zero(places);
    const STONEGROUP& group = verdict.groups[place / kPlaces];
    const STONE& tile = group.stones[place % kPlaces];
    splitFacts_.winning = {place / kPlaces, place % kPlaces, tile.color, tile.what};
    splitFacts_.winningChow = group.type == kChow;
}

template <>
int CPublicJudge::fromSplitFacts<ThreeConcealedPungs>(const CPublicJudge& judge, const HURESULT&) {
    return judge.splitFacts_.concealedPungs >= 3;
}

template <>
int CPublicJudge::fromSplitFacts<TwoConcealedPungs>(const CPublicJudge& judge, const HURESULT&) {
    return judge.splitFacts_.concealedPungs == 2;
}

template <>
int CPublicJudge::fromSplitFacts<EdgeWait>(const CPublicJudge& judge, const HURESULT& verdict) {
    return judge.splitFacts_.winningChow ? judge.edgeWaitAt(verdict, judge.splitFacts_.winning) : 0;
}

template <>
int CPublicJudge::fromSplitFacts<ClosedWait>(const CPublicJudge& judge, const HURESULT& verdict) {
    return judge.splitFacts_.winningChow ? judge.closedWaitAt(verdict, judge.splitFacts_.winning) : 0;
}

CPublicJudge::SplitCheck* CPublicJudge::bySplitFacts(Fan fan) {
    // The fans whose checks look for the winning tile or count the concealed pungs: each split finds those once.
    constexpr std::pair<Fan, SplitCheck*> kBySplitFacts[] = {
        {ThreeConcealedPungs, &fromSplitFacts<ThreeConcealedPungs>},
        {TwoConcealedPungs, &fromSplitFacts<TwoConcealedPungs>},
        {EdgeWait, &fromSplitFacts<EdgeWait>},
        {ClosedWait, &fromSplitFacts<ClosedWait>},
    };
    const auto* found = std::ranges::find(kBySplitFacts, fan, &std::pair<Fan, SplitCheck*>::first);
    return found == std::end(kBySplitFacts) ? nullptr : found->second;
}

int CPublicJudge::Init() {
    std::ranges::fill(fanTable, FanEntry{});
    forEachRule([this](const FanRule& rule) { fanTable[entryOf(rule.fan)] = {0, rule.check, rule.parse}; });
    multiplier = 1;
    return 1;
}

void CPublicJudge::SetRule(int rule, bool flag) {
    pointsRule_ = rule;
    ruleFlag_ = flag;
    if (pointsRule_ != kTwoPlayerRule) return;
    forEachRule([this](const FanRule& row) { fanTable[entryOf(row.fan)].points = row.points; });
}

int CPublicJudge::EnumerateFans(HURESULT& verdict) {
    planFans(verdict);
    return scorePlanned(verdict);
}

void CPublicJudge::planFans(const HURESULT& verdict) {
    static_assert(std::size(kFanRules) <= kMaxPlannedFans && std::bit_width(kHandSigns) <= kSignCount);
    const CHECKPARAM& question = *currentParam_;
    Circumstances now{verdict.winFlags,
                      question.winFlags,
                      question.groupCount,
                      {question.exposedKongCount, question.concealedKongCount, question.addedKongCount},
                      {question.flowerCount}};
    for (int flower = 0; flower < std::clamp(question.flowerCount, 0, kFlowerSlots); ++flower) {
        now.flowers[flower + 1] = question.flowers[flower].color;
    }
    if (now == planFor_) return;
    planFor_ = now;
    planned_ = 0;
    std::ranges::fill(needing_, PlanSet{});
    byHand_ = {};
    wholePlan_ = {};
    for (std::size_t index = 0; index < std::size(kFanRules); ++index) {
        const FanRule& row = kFanRules[index];
        const bool shared = kByCircumstance.has(row.fan);
        const int hits = shared ? (this->*row.check)(verdict) : PlannedFan::kEachSplit;
        if (shared && hits <= 0) continue;
        FanSet closes = row.excludes;
        closes.add(row.scoredAs);
        const int entry = planned_++;
        SplitCheck* const fromFacts = bySplitFacts(row.fan);
        plan_[entry] = {fromFacts != nullptr ? fromFacts : kRowChecks[index], row.needs, closes, entryOf(row.scoredAs),
                        hits};
        wholePlan_.add(entry);
        if (kByHand.has(row.fan)) byHand_.add(entry);
        forEachSign(signsNeededBy(row.fan), [&](int sign) { needing_[sign].add(entry); });
    }
    std::ranges::fill(ruledOutMade_, 0U);
}

template <CPublicJudge::Signs Of>
CPublicJudge::PlanSet CPublicJudge::ruledOutBy(Signs shown) {
    constexpr int kFirstTable = std::countr_zero(Of) / kSignsByTable;
    constexpr int kEndTable = (std::bit_width(Of) + kSignsByTable - 1) / kSignsByTable;
    static_assert(kEndTable <= kSignTables);
    constexpr unsigned kMix = (1U << kSignsByTable) - 1;
    const Signs lacking = Of & ~shown;
    PlanSet ruledOut;
    for (int table = kFirstTable; table < kEndTable; ++table) {
        ruledOut.add(ruledOutByMix(table, static_cast<unsigned>(lacking >> (table * kSignsByTable)) & kMix));
    }
    return ruledOut;
}

const CPublicJudge::PlanSet& CPublicJudge::ruledOutByMix(int table, unsigned lacking) {
    if ((ruledOutMade_[table] >> lacking & 1U) == 0) [[unlikely]]
        makeRuledOut(table, lacking);
    return ruledOutBy_[table][lacking];
}

void CPublicJudge::makeRuledOut(int table, unsigned lacking) {
    ruledOutMade_[table] |= 1U << lacking;
    PlanSet& ruledOut = ruledOutBy_[table][lacking];
    ruledOut = {};
    forEachSign(lacking, [&](int sign) { ruledOut.add(needing_[table * kSignsByTable + sign]); });
}

CPublicJudge::Signs CPublicJudge::splitSigns(const HURESULT& verdict) const {
    constexpr int kMelds = kWinningGroups - 1;
    const tagGroupsRelation& melds = groupRelation_;
    return (melds.chowCount >= 2 ? kTwoChows : 0U) | (melds.chowCount >= 3 ? kThreeChows : 0U) |
           (melds.chowCount >= kMelds ? kFourChows : 0U) | (melds.pungCount >= 1 ? kOnePung : 0U) |
           (melds.pungCount >= 3 ? kThreePungs : 0U) | (melds.pungCount >= kMelds ? kFourPungs : 0U) |
           (verdict.winForm == kSevenPairsForm ? kLaidOutInPairs : 0U) | (splitFacts_.winningChow ? kWinningChow : 0U) |
           (splitFacts_.winningPair ? kWinningPair : 0U) |
           (isSuit(verdict.groups[kPairSlot].stones[0].color) ? kSuitPair : 0U) |
           (splitFacts_.windMelds == 3 ? kThreeWindMelds : 0U) |
           (splitFacts_.concealedPungs >= 3 ? kThreeConcealedPungs : 0U) |
           (splitFacts_.concealedPungs == 2 ? kTwoConcealedPungs : 0U) |
           (terminalPungs() > 0 || splitFacts_.honourMelds > 0 ? kOutsidePungs : 0U) |
           (touchesOutside(verdict.groups[kPairSlot]) ? kOutsidePair : 0U);
}

// Counted without a branch where the counts of a hand follow no pattern a processor could learn.
CPublicJudge::Signs CPublicJudge::handSigns() const {
    const auto triple = [this](int color, int what) { return tilesOf(color, what) >= kMeldSize; };
    int windsHeld = 0;
    int windTriples = 0;
    int dragonTriples = 0;
    for (int wind = 0; wind < kWindRanks; ++wind) {
        windsHeld += tilesOf(kWinds, wind) > 0 ? 1 : 0;
        windTriples += triple(kWinds, wind) ? 1 : 0;
    }
    for (int dragon = 0; dragon < kDragonRanks; ++dragon) dragonTriples += triple(kDragons, dragon) ? 1 : 0;
    const bool honours = hasColor(kWinds) | hasColor(kDragons);
    bool everyRank = false;
    int terminals = 0;
    int middleRanks = 0;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const int* ranks = fanRelation_.kindCount + GetValue(suit, 0);
        // Every rank is held when the fewest tiles of a rank are some.
        int fewest = ranks[0];
        for (int rank = 1; rank < kSuitRanks; ++rank) fewest = std::min(fewest, ranks[rank]);
        everyRank |= fewest > 0;
        terminals += ranks[0] + ranks[kSuitRanks - 1];
        // As the check of terminals and honours counts them, which is not always the sum of the kinds' counts: a
        // question's meld that runs past the end of its suit counts kinds of the next suit, but not its colour.
        middleRanks += tilesBetween(suit, 1, kSuitRanks - 2);
    }
    // Seven shifted pairs in the first suit held cover its ranks five to seven, wherever they start.
    constexpr int kFive = 4;
    constexpr int kSeven = 6;
    const int* pairRanks = firstSuitHeld();
    const bool middlePairs = pairRanks != nullptr && std::all_of(pairRanks + kFive, pairRanks + kSeven + 1,
                                                                 [](int tiles) { return tiles == kPairSize; });
    // Twin dragons hold no four and no six of their suit, the only one held.
    constexpr int kFour = 3;
    constexpr int kSix = 5;
    const bool gaps = pairRanks != nullptr && pairRanks[kFour] == 0 && pairRanks[kSix] == 0;
    return (isConcealedHand() ? kConcealed : 0U) | (fanRelation_.colorsPresent == 1 ? kOneColor : 0U) |
           (honours ? kHonours : 0U) | (!honours && terminals == 0 ? kSimplesOnly : 0U) |
           (charactersPoints(fanRelation_.kindCount) >= kMillionPoints ? kHundredPoints : 0U) |
           (tilesBetween(kCharacters, kSix, kSuitRanks - 1) == kFullHandSize ? kFourteenAboveFive : 0U) |
           (tilesBetween(kCharacters, 0, kFour) == kFullHandSize ? kFourteenBelowFive : 0U) |
           (gaps ? kGapsAtFourAndSix : 0U) | (windsHeld == kWindRanks ? kEveryWind : 0U) |
           (windTriples == kWindRanks ? kFourWindTriples : 0U) | (dragonTriples >= 1 ? kDragonTriple : 0U) |
           (dragonTriples >= 2 ? kTwoDragonTriples : 0U) | (dragonTriples == kDragonRanks ? kThreeDragonTriples : 0U) |
           (triple(kWinds, rankOfId(currentParam_->prevailingWind)) ? kPrevailingWindTriple : 0U) |
           (triple(kWinds, rankOfId(currentParam_->seatWind)) ? kSeatWindTriple : 0U) |
           (everyRank ? kEveryRankOfASuit : 0U) | (middlePairs ? kMiddlePairs : 0U) |
           (kindsHeldFourTimes() > kongCount() ? kFourAlikeBeyondKongs : 0U) | (middleRanks == 0 ? kNoMiddleRanks : 0U);
}

void CPublicJudge::planHand(const HURESULT& verdict) {
    // Looked up, for which signs a hand lacks follows no pattern that a branch for each could learn.
    handPlan_ = wholePlan_;
    handPlan_.remove(ruledOutBy<kHandSigns>(handSigns()));
    (handPlan_ & byHand_).forEach([&](int entry) {
        PlannedFan& planned = plan_[entry];
        planned.hits = planned.check(*this, verdict);
        if (planned.hits <= 0) handPlan_.remove(entry);
    });
}

int CPublicJudge::scorePlanned(HURESULT& verdict) {
    GetGroupsInfo(verdict, groupRelation_, fanRelation_);
    planHand(verdict);
    std::ranges::fill(verdict.fanHits, 0);
    return scoreCounted(verdict);
}

void CPublicJudge::planSplitsOf(const KindRuns& runs, const HURESULT& verdict) {
    countSplitTiles(runs);
    planHand(verdict);
}

int CPublicJudge::scoreSplitOfHand(HURESULT& verdict) {
    CountMelds(verdict.groups, groupRelation_);
    std::ranges::fill(verdict.fanHits, 0);
    return scoreCounted(verdict);
}

int CPublicJudge::scoreSplitForPoints(HURESULT& verdict) {
    // The hits that scoring reads: the terminal pung's check those of the honour pungs' fans, which come before it,
    // and the multiplier that of self-drawn. Clearing all ninety for each split cost as much as a few checks.
    CountMelds(verdict.groups, groupRelation_);
    for (const Fan fan : kHonourPungFans) verdict.fanHits[entryOf(fan)] = 0;
    verdict.fanHits[entryOf(SelfDrawn)] = 0;
    return scoreCounted(verdict);
}

int CPublicJudge::scoreCounted(HURESULT& verdict) {
    verdict.totalPoints = 0;
    findSplitFacts(verdict);
    PlanSet looked = handPlan_;
    looked.remove(ruledOutBy<kSplitSigns>(splitSigns(verdict)));
    FanSet closed;
    looked.forEach([&](int entry) {
        const PlannedFan& planned = plan_[entry];
        if (closed.overlaps(planned.needs)) return;
        const int hits = planned.hits == PlannedFan::kEachSplit ? planned.check(*this, verdict) : planned.hits;
        if (hits <= 0) return;
        verdict.fanHits[planned.entry] = hits;
        verdict.totalPoints += hits * fanTable[planned.entry].points;
        closed.add(planned.closes);
    });
    multiplier = verdict.fanHits[entryOf(SelfDrawn)] > 0 ? 2 : 1;
    return verdict.totalPoints > 0 ? kWins : kCompleteWithoutPoints;
}
