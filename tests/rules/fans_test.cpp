/*
 * Checks how the judge scores winning hands: which fans it finds, how many points they make and
 * which tiles its detail lines name. Hands are written as text, turned into a question by
 * questionOf() and judged by CheckWin through score(), whose verdict then feeds the other calls
 * under test, such as CanWin, ParseFans and the checks in fanTable. Fans appear as enumerators in
 * the expectations but as table entries in the judge, and entryOf() and fansOf() convert between
 * the two.
 */
#include <set>
#include <span>
#include <utility>

#include <gmock/gmock.h>

#include "support/hands/hands.h"

namespace rules {
// Makes a failed comparison print the fan's number. It has to stand in the namespace of Fan, where
// the test library finds it by argument-dependent lookup.
void PrintTo(Fan fan, std::ostream* out) {
    *out << static_cast<int>(fan);
}
}  // namespace rules

namespace {

using namespace rules;
using namespace support;
using enum Fan;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAreArray;

struct Case {
    const char* hand;
    int flags;
    int points;
    std::vector<Fan> fans;  ///< A counted fan once for each count.
};

constexpr int kDiscard = 0;

// Hands that earn little, so that the circumstances show.
constexpr const char* kConcealed = "123m 678m 888m SS 23m 4m";
// With three claimed melds the hand earns nothing for being concealed. It makes 8 points from
// HalfFlush and TileHog, the latter since [678m] and [888m] hold all four 8m without a kong. The
// circumstance rows build on that 8: a replacement tile makes it 16.
constexpr const char* kBare = "[123m] [678m] [888m] SS 23m 4m";

// clang-format off
const Case kCases[] = {
    {"[EEE] [SSS] [WWW] [NNN] 55m", kDiscard, 102, {BigFourWinds, HalfFlush, MeldedHand, Pair258, SingleWait}},
    {"[RRR] [GGG] [BBB] 33m 567m", kDiscard, 94, {BigThreeDragons, HalfFlush}},
    {"[EEE] [SSS] [WWW] NN 345m", kDiscard, 70, {LittleFourWinds, HalfFlush}},
    {"[RRR] [GGG] BB 234m 567m", kDiscard, 71, {LittleThreeDragons, HalfFlush, ShortStraight}},
    {"[EEE] [SSS] [RRR] WW GGG", kDiscard, 70, {AllHonours, TwoDragonPungs}},
    {"[EEE] [SSS] [WWW] 33m 456m", kDiscard, 18, {ThreeWindPungs, HalfFlush}},
    {"[NNN] [RRR] [EEE] 33m 456m", kDiscard, 12, {HalfFlush, DragonPung, PrevailingWind, SeatWind}},
    {"[111m] [999m] [EEE] SS WWW", kDiscard, 38, {TerminalsAndHonours, HalfFlush}},
    {"[123m] [999m] [EEE] SS 23m 1m", kDiscard, 13, {HalfFlush, OutsideHand, DoubleChow, TerminalPung, TerminalPung}},

    {"1112345678999m 5m", kSelfDrawn, 91, {NineGates, TwoConcealedPungs, Pair258}},
    {"[999m] [888m] [777m] 55m 666m", kDiscard, 138, {MillionStones, FourShiftedPungs, TerminalPung, Pair258}},
    {"[789m] [678m] [678m] 66m 89m 7m", kDiscard, 111, {MillionStones, UpperFour, AllChows, TileHog, TileHog, TileHog, DoubleChow, DoubleChow, EdgeWait}},
    {"[123m] [123m] [123m] 44m 23m 1m", kDiscard, 86, {QuadrupleChow, FullFlush, LowerFour, AllChows}},
    {"[123m] [123m] [789m] 55m 78m 9m", kDiscard, 65, {TwinDragons, Pair258}},
    {"[123m] [234m] [345m] EE 45m 6m", kDiscard, 38, {FourShiftedChows, HalfFlush}},
    {"[123m] [345m] [567m] EE 78m 9m", kDiscard, 38, {FourShiftedChows, HalfFlush}},
    {"[123m] [345m] [567m] EE SSS", kDiscard, 23, {ThreeShiftedChows, HalfFlush, TerminalPung}},
    {"[234m] [234m] [234m] EE 67m 8m", kDiscard, 30, {TripleChow, HalfFlush}},
    {"[222m] [333m] [444m] EE 67m 8m", kDiscard, 30, {ThreeShiftedPungs, HalfFlush}},
    {"[123m] [456m] [789m] SS RRR", kDiscard, 24, {PureStraight, HalfFlush, DragonPung}},
    {"[234m] [234m] [678m] 55m 67m 8m", kDiscard, 31, {FullFlush, AllChows, AllSimples, DoubleChow, DoubleChow, Pair258}},
    {"[123m] [789m] [555m] 99m SSS", kDiscard, 9, {HalfFlush, TerminalChows, TerminalPung, TerminalPair}},
    {"[123m] [456p] [789s] SS 34m 5m", kSelfDrawn, 1, {SelfDrawn}},

    // The better of two forms is the verdict.
    {"11223344556677m", kSelfDrawn, 94, {SevenShiftedPairs, AllChows, DoubleChow, DoubleChow, ShortStraight, TerminalPair}},
    {"1133557799m EE RR", kSelfDrawn, 30, {SevenPairs, HalfFlush}},
    {"1111m 5555m EE SS RR", kDiscard, 34, {SevenPairs, HalfFlush, TileHog, TileHog}},

    // A pung completed by a discard is not concealed.
    {"222m 444m 666m EE 888m", kSelfDrawn, 71, {FourConcealedPungs, HalfFlush, SelfDrawn}},
    {"222m 444m 666m EE 888m", kDiscard, 30, {ThreeConcealedPungs, AllPungs, HalfFlush, ConcealedHand}},
    {"[2222m] [4444m] [6666m] (8888m) EE", kDiscard, 101, {FourKongs, AllPungs, HalfFlush, SingleWait}},
    {"[2222m] [4444m] (8888m) EE 56m 7m", kDiscard, 38, {ThreeKongs, HalfFlush}},
    {"[2222m] [4444m] [678m] EE 67m 8m", kDiscard, 11, {HalfFlush, TwoMeldedKongs, DoubleChow}},
    {"[2222m] (4444m) [678m] EE 67m 8m", kDiscard, 10, {HalfFlush, ConcealedKong, MeldedKong, DoubleChow}},
    {"(2222m) (4444m) [678m] EE 67m 8m", kDiscard, 13, {HalfFlush, TwoConcealedKongs, DoubleChow}},
    {"(2222m) (4444m) [678m] EE 555m", kSelfDrawn, 23, {ThreeConcealedPungs, HalfFlush, SelfDrawn}},

    // A wait counts unless a concealed chow shows a second way to win.
    {"[678m] [678m] [SSS] EE 12m 3m", kDiscard, 9, {HalfFlush, DoubleChow, TerminalPung, EdgeWait}},
    {"[777m] [999m] EE 345m 12m 3m", kDiscard, 7, {HalfFlush, TerminalPung}},
    {"[777m] [999m] [SSS] EE 24m 3m", kDiscard, 9, {HalfFlush, TerminalPung, TerminalPung, ClosedWait}},
    {"[777m] [999m] EE 345m 24m 3m", kDiscard, 7, {HalfFlush, TerminalPung}},
    {"[777m] [999m] [SSS] 456m 3m 3m", kDiscard, 8, {HalfFlush, TerminalPung, TerminalPung}},

    {kBare, kDiscard, 8, {HalfFlush, TileHog}},
    {kBare, kSelfDrawn | kOnReplacementTile, 16, {HalfFlush, TileHog, ReplacementWin}},
    {kBare, kSelfDrawn | kLastDraw, 16, {HalfFlush, TileHog, LastTileDraw}},
    {kBare, kLastDiscard | kLastCopy, 20, {HalfFlush, TileHog, LastTileClaim, LastCopy}},
    {kBare, kRobbedKong | kLastCopy, 16, {HalfFlush, TileHog, RobbingTheKong}},
    {kBare, kDeclaredReady | kReach, 9, {HalfFlush, TileHog, DeclaredReady}},
    {kConcealed, kSelfDrawn, 12, {HalfFlush, TileHog, FullyConcealed}},
    {kConcealed, kDeclaredReady | kReach, 12, {HalfFlush, TileHog, Reach}},
    {kConcealed, kDeclaredReady | kReach | kReadyFromFirstTurn, 24, {HalfFlush, TileHog, HeavenlyReady}},
    {kConcealed, kHumanHand, 98, {HalfFlush, TileHog, HumanHand, ConcealedHand}},
    {"123m 678m 888m 234m SS", kSelfDrawn | kEarthlyHand, 101, {HalfFlush, TileHog, EarthlyHand, FullyConcealed, SingleWait}},
    {"123m 678m 888m 234m SS", kSelfDrawn | kHeavenlyHand, 100, {HalfFlush, TileHog, HeavenlyHand, FullyConcealed}},
    {"123m 678m 888m SS 24m 3m", kSelfDrawn | kHeavenlyHand, 100, {HalfFlush, TileHog, HeavenlyHand, FullyConcealed}},
};
// clang-format on

std::vector<Fan> fansOf(const HURESULT& verdict) {
    // Entry 0 of fanHits belongs to BigFourWinds, hence the offset. A fan hit three times is
    // listed three times, so the comparison with Case::fans checks the counts too.
    std::vector<Fan> fans;
    for (int entry = 0; entry < kFanCount; ++entry) {
        fans.insert(fans.end(), verdict.fanHits[entry], static_cast<Fan>(entry + static_cast<int>(BigFourWinds)));
    }
    return fans;
}

std::string tilesOf(const tagFanInfo& line) {
    return textOf({line.tileIds, line.tileIds + line.tileCount});
}

class Fans : public testing::Test {
protected:
    // Judges a copy, kept in the member question for tests that ask again about the same hand, and
    // leaves the caller's own question as it was. The winning tile and the winds are filled in
    // here after CheckWin. The winning tile lies in stones[0], and both winds take the seat wind
    // of the question.
    HURESULT score(const CHECKPARAM& asked) {
        question = asked;
        HURESULT verdict;
        EXPECT_EQ(judge.CheckWin(question, verdict), kWins);
        verdict.winningTile = question.stones[0].id;
        verdict.prevailingWind = verdict.seatWind = question.seatWind;
        return verdict;
    }

    // Gives each detail line as its table entry and its tiles in text, in the sequence in which
    // ParseFans wrote them.
    std::vector<std::pair<int, std::string>> details(const char* hand, int flags) {
        std::vector<tagFanInfo> lines;
        judge.ParseFans(score(questionOf(hand, flags)), lines);
        std::vector<std::pair<int, std::string>> shown;
        for (const tagFanInfo& line : lines) {
            EXPECT_EQ(line.points, judge.fanTable[line.fanIndex].points);
            shown.emplace_back(line.fanIndex, tilesOf(line));
        }
        return shown;
    }

    // The test library builds a new fixture for each test, so a wild tile set in one does not
    // reach the next.
    CPublicJudge judge = twoPlayerJudge();
    CHECKPARAM question{};
};

// Matches one element of details(). Without the second argument the line must name no tiles at
// all.
auto line(Fan fan, const char* tiles = "") {
    return Pair(entryOf(fan), tiles);
}

TEST_F(Fans, HandsScoreTheirFans) {
    for (const Case& hand : kCases) {
        SCOPED_TRACE(hand.hand);
        const HURESULT verdict = score(questionOf(hand.hand, hand.flags));
        EXPECT_THAT(fansOf(verdict), UnorderedElementsAreArray(hand.fans));
        EXPECT_EQ(verdict.totalPoints, hand.points);

        // CanWin gets a copy, so the first verdict stays as the reference. The multiplier goes by
        // the SelfDrawn fan and not by the flag: the NineGates hand is self-drawn but has no such
        // fan, so it expects 1.
        HURESULT claimed = verdict;
        EXPECT_TRUE(judge.CanWin(question, claimed));
        EXPECT_EQ(claimed.totalPoints, hand.points);
        EXPECT_EQ(judge.multiplier, verdict.fanHits[entryOf(SelfDrawn)] ? 2 : 1);
    }
}

TEST_F(Fans, EachDoublingAddsTwoPoints) {
    const int plain = score(questionOf(kBare)).totalPoints;
    for (int doublings = 1; doublings <= kMaxDoublings; ++doublings) {
        const HURESULT verdict = score(questionOf(kBare, doublingFlag(doublings)));
        // Each number of doublings has its own entry, counted once, in a row from Double1. Two
        // doublings hit the second entry and add 4 points.
        EXPECT_EQ(verdict.fanHits[entryOf(Double1) + doublings - 1], 1);
        EXPECT_EQ(verdict.totalPoints, plain + 2 * doublings);
    }
    EXPECT_EQ(doublingFlag(kMaxDoublings + 1), 0);
}

TEST_F(Fans, FlowersScoreInSetsOfFourAndAnAddedKongAsAMeldedOne) {
    CHECKPARAM asked = questionOf("[2222m] [345m] [678m] EE 67m 8m");
    const int plain = score(asked).totalPoints;
    for (int color : {kFlowers, kSeasons}) {
        for (int what = 0; what < 4; ++what) asked.flowers[asked.flowerCount++] = stoneOfId(tileId(color, what, 1));
    }
    // The added kong must show up as MeldedKong and leave its own entry at zero. Together with the
    // two full sets of flowers it is worth 3 points.
    asked.addedKongCount = 1;
    const HURESULT verdict = score(asked);
    EXPECT_THAT(fansOf(verdict), testing::IsSupersetOf({FourFlowers, FourSeasons, MeldedKong}));
    EXPECT_EQ(verdict.fanHits[entryOf(AddedKong)], 0);
    EXPECT_EQ(verdict.totalPoints, plain + 3);
}

TEST_F(Fans, ThoseOfOtherRulesAreRecognisedButNeverScored) {
    const std::pair<const char*, Fan> cases[] = {
        {"[EEE] [SSS] [WWW] [NNN] GG", FourWindsAndFortune}, {"1111m EEEE RRRR SS", SupremePairs},
        {"1111m EEEE RR GG SS", GrandLuxuryPairs},           {"1111m EE WW RR GG SS", LuxuryPairs},
        {"[111m] [999m] [SSS] EE 46m 5m", CatchingTheFive},  {kBare, NoWilds},
    };
    for (const auto& [hand, fan] : cases) {
        HURESULT verdict = score(questionOf(hand));
        // Counting the fans leaves these entries at zero, although the check stored in the table,
        // called directly through its member pointer, recognises the hand. A fan can thus be known
        // to the judge without adding points.
        judge.EnumerateFans(verdict);
        EXPECT_EQ(verdict.fanHits[entryOf(fan)], 0) << hand;
        EXPECT_EQ((judge.*judge.fanTable[entryOf(fan)].check)(verdict), 1) << hand;
    }

    // The wild tile stays set for the rest of the test, so the cases above had to come first.
    // Below, four wild tiles as a kong count, while a single one that completes a chow does not.
    judge.SetHun(stonesOf("B")[0].id, 0);
    const HURESULT wildKong = score(questionOf("[2222m] (BBBB) [678m] EE 67m 8m"));
    EXPECT_TRUE(judge.CheckHunGang(wildKong));
    std::vector<tagFanInfo> lines;
    judge.ParseHunGang(wildKong, lines);
    EXPECT_EQ(tilesOf(lines.at(0)), "BBBB");
    EXPECT_FALSE(judge.CheckHunGang(score(questionOf("[2222m] [345m] [678m] EE 67m B"))));
}

TEST_F(Fans, ACheckAskedAboutAVerdictReadsThatVerdictsGroups) {
    // CheckWin scores other splits after the best one, which hold the winning tile elsewhere.
    const std::tuple<const char*, int, Fan, int> cases[] = {
        {"111m 44m 666m 7m 8888m 6m", kDiscard, ThreeConcealedPungs, 1},
        {"111m 44m 666m 7m 8888m 6m", kDiscard, TwoConcealedPungs, 0},
        {"444m 5555m 777m RRR 6m", kDiscard, ClosedWait, 1},
        {"111m 2222m 456m 777m 3m", kSelfDrawn, EdgeWait, 1},
        {"777m 8888m 9999m RR 7m", kSelfDrawn, OutsideHand, 1},
    };
    // In the first hand the discarded 6m can complete 666m or 678m. In the chow it leaves 111m,
    // 666m and 888m concealed, which makes ThreeConcealedPungs; in the pung it would leave only
    // two. The check must agree with the split that the verdict holds and not with one tried
    // later.
    for (const auto& [hand, flags, fan, hits] : cases) {
        const HURESULT verdict = score(questionOf(hand, flags));
        EXPECT_EQ(verdict.fanHits[entryOf(fan)], hits) << hand;
        EXPECT_EQ((judge.*judge.fanTable[entryOf(fan)].check)(verdict), hits) << hand;
    }
}

// The kong counts are the caller's and need not match the melds, nor stay above zero: the fans that read them take
// them as they stand, in a win and in the wait of a ready hand alike.
TEST_F(Fans, TheFansTakeTheKongCountsAsTheQuestionGivesThem) {
    struct Case {
        const char* hand;
        int exposedKongs;
        int concealedKongs;
        Fan fan;
    };
    const Case cases[] = {
        {"[123m] [456m] [789m] SS 23m 4m", -1, 0, TileHog},
        {"222m 444m 666m 888m E E", 0, 2, ThreeConcealedPungs},
    };
    // The first hand holds no tile four times, yet its kong count of -1 earns it a TileHog. The
    // second claims two concealed kongs while its groups are plain pungs.
    for (const auto& [hand, exposedKongs, concealedKongs, fan] : cases) {
        CHECKPARAM asked = questionOf(hand);
        asked.exposedKongCount = exposedKongs;
        asked.concealedKongCount = concealedKongs;
        const HURESULT verdict = score(asked);
        EXPECT_EQ(verdict.fanHits[entryOf(fan)], 1) << hand;

        // One short, the hand waits on the tile it won on, and the wait is worth the win.
        CHECKPARAM ready = asked;
        // The slot of the winning tile is blanked and the count lowered to match; the kong counts
        // stay as they were set.
        const STONE won = std::exchange(ready.stones[0], {});
        --ready.stoneCount;
        std::vector<tagCallInfo> entries;
        ASSERT_EQ(judge.CheckTing(ready, entries), kWins) << hand;
        ASSERT_EQ(entries.size(), 1U) << hand;
        const std::span wins(entries[0].wins, entries[0].winCount);
        // The first hand waits on both 1m and 4m, so the right win has to be looked up. Tiles are
        // compared with IsSameStone and not by id.
        const auto wait = std::ranges::find_if(
            wins, [&](const auto& win) { return CPublicJudge::IsSameStone(stoneOfId(win.tileId), won); });
        ASSERT_NE(wait, wins.end()) << hand;
        EXPECT_EQ(wait->points, verdict.totalPoints) << hand;
    }
}

TEST_F(Fans, EveryDetailLineNamesItsOwnFan) {
    // Between them these hold tiles for the fans that have no line without any.
    std::set<int> shown;
    for (const char* hand : {"[123m] [456m] [789m] SS 12m 3m", "[999m] [SSS] 678m 888m EE"}) {
        const HURESULT verdict = score(questionOf(hand));
        for (int entry = 0; entry < kFanCount; ++entry) {
            // Leaves the groups as they are but claims a single fan, whether or not the hand earns
            // it. A line under another index would mean that one fan's hit had produced another's
            // line.
            HURESULT alone = verdict;
            std::ranges::fill(alone.fanHits, 0);
            alone.fanHits[entry] = 1;
            std::vector<tagFanInfo> lines;
            judge.ParseFans(alone, lines);
            for (const tagFanInfo& each : lines) {
                EXPECT_EQ(each.fanIndex, entry);
                shown.insert(entry);
            }
        }
    }
    // Counts the fans for which at least one of the two hands gave a line. One that loses its line
    // lowers the number, and one that gains a line raises it.
    EXPECT_EQ(shown.size(), 69U);
}

TEST_F(Fans, ADetailLineLeavesOutTheTilesThatDoNotShowItsFan) {
    const std::tuple<const char*, Fan, const char*> cases[] = {
        {"[EEE] [SSS] [WWW] [NNN] 55m", BigFourWinds, "EEESSSWWWNNN"},
        {"[EEE] [SSS] [WWW] [NNN] 55m", Pair258, "55m"},
        {"[EEE] [SSS] [WWW] NN 345m", LittleFourWinds, "EEESSSWWWNN"},
        {"[RRR] [GGG] BB 234m 567m", LittleThreeDragons, "RRRGGGBB"},
        {"[RRR] [GGG] BB 234m 567m", ShortStraight, "567234m"},
        {"[EEE] [SSS] [RRR] WW GGG", TwoDragonPungs, "RRRGGG"},
        {"[234m] [234m] [234m] EE 67m 8m", TripleChow, "234234234m"},
        {"[222m] [333m] [444m] EE 888m", ThreeShiftedPungs, "222333444m"},
        {"[123m] [123m] [789m] EE SSS", TerminalChows, "123789m"},
        {"[123m] [345m] [456m] EE 56m 7m", ThreeShiftedChows, "345456567m"},
        {"[NNN] [SSS] [999m] EE 345m", TerminalPung, "SSS"},
        {"[2222m] (4444m) [678m] EE 67m 8m", MeldedKong, "2222m"},
        {"[2222m] (4444m) [678m] EE 67m 8m", ConcealedKong, "4444m"},
        {"(2222m) [7777m] 888m EE 555m", TwoConcealedPungs, "2222888m"},
        {"[2222m] [678m] 888m EE 345m", TileHog, "8888m"},
        {"1111m 5555m EE SS RR", TileHog, "1111m"},
    };
    // Looks for one line among those of the hand and compares its text exactly, sequence included.
    // For TileHog in [2222m] [678m] 888m the answer is 8888m, since the four 2m are a kong.
    for (const auto& [hand, fan, tiles] : cases) {
        EXPECT_THAT(details(hand, kDiscard), testing::Contains(line(fan, tiles))) << hand;
    }
}

TEST_F(Fans, DetailsListTheTilesThatShowEachFan) {
    // SingleWait names the tile that was won on, whereas the EdgeWait in the next hand names none.
    EXPECT_THAT(
        details("[2222m] [4444m] [6666m] (8888m) EE", kDiscard),
        ElementsAre(line(FourKongs, "2222444466668888m"), line(AllPungs), line(HalfFlush), line(SingleWait, "E")));
    EXPECT_THAT(
        details("[123m] [456m] [789m] SS 12m 3m", kDiscard),
        ElementsAre(line(PureStraight, "123456789m"), line(HalfFlush), line(DoubleChow, "123123m"), line(EdgeWait)));
    EXPECT_THAT(details("[123m] [345m] [567m] EE SSS", kDiscard),
                ElementsAre(line(ThreeShiftedChows, "123345567m"), line(HalfFlush), line(TerminalPung, "SSS")));
    // The fourth 8m comes from the claimed chow. The discard completed 444m, so that pung is not
    // concealed and its tiles are left out of the last line.
    EXPECT_THAT(details("[678m] 222m 888m EE 444m", kDiscard),
                ElementsAre(line(HalfFlush), line(TileHog, "8888m"), line(TwoConcealedPungs, "888222m")));
    EXPECT_THAT(details("1133557799m EE RR", kSelfDrawn | kHeavenlyHand),
                ElementsAre(line(HeavenlyHand), line(SevenPairs), line(HalfFlush)));
}

}  // namespace
