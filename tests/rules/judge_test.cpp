#include <functional>
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "rules/judge/hand_shape.h"
#include "rules/judge/kind_table.h"
#include "rules/judge/quadrant_tree.h"
#include "support/hands/hands.h"

namespace {

using namespace rules;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kAllClaims = kClaimChow | kClaimPung | kClaimKong | kClaimHonourGroup;

class Judge : public testing::Test {
protected:
    int checkWin(const char* hand) {
        question = questionOf(hand);
        return judge.CheckWin(question, verdict);
    }

    /// The winning tiles by discard; "" stands for no discard.
    std::map<std::string, std::string> waits(const char* hand) {
        question = questionOf(hand);
        std::vector<tagCallInfo> entries;
        judge.CheckTing(question, entries);
        std::map<std::string, std::string> found;
        for (const tagCallInfo& entry : entries) {
            std::vector<int> ids;
            for (const auto& win : std::span(entry.wins, entry.winCount)) ids.push_back(win.tileId);
            found[entry.discardId == kPlaceholder ? "" : textOf({entry.discardId})] = textOf(ids);
        }
        return found;
    }

    std::vector<std::pair<int, std::string>> claims(const CHECKPARAM& asked, int mask) {
        STONEGROUP groups[kFullHandSize];
        std::vector<std::pair<int, std::string>> found;
        for (const STONEGROUP& group : std::span(groups, judge.CheckShowTile(asked, mask, groups))) {
            int ids[kKongSize];
            found.emplace_back(group.type, textOf({ids, ids + CPublicJudge::GetID(group, ids)}));
        }
        return found;
    }

    CPublicJudge judge = twoPlayerJudge();
    CHECKPARAM question{};
    HURESULT verdict{};
};

/// Visits every hand of the 64-tile set. Hands that differ only in which honours they hold are visited once, with
/// their number.
class EveryHand {
public:
    using Visit = std::function<void(const CHECKPARAM&, long alike)>;

    explicit EveryHand(Visit visit) : visit_(std::move(visit)) { choose(kSetKinds - 1, kFullHandSize, 1, 0); }

private:
    void choose(int kind, int left, long alike, int run) {
        if (left == 0 && kind < kSuitRanks) return visit_(question_, alike);
        if (left > (kind + 1) * kCopies) return;
        const bool honour = kind >= kSuitRanks;
        const int most = honour && kind + 1 < kSetKinds ? counts_[kind + 1] : kCopies;
        for (int count = 0; count <= std::min(most, left); ++count) {
            counts_[kind] = count;
            if (count > 0) question_.stones[left - count] = stoneOfId(idOfKind(kind, count));
            const int same = count == most ? run + 1 : 1;
            choose(kind - 1, left - count, honour ? alike * (kSetKinds - kind) / same : alike, same);
        }
    }

    Visit visit_;
    KindCounts counts_{};
    CHECKPARAM question_{.stoneCount = kFullHandSize};
};

bool splitsNormally(const CHECKPARAM& sorted) {
    for (int first = 0; first + 1 < kFullHandSize; ++first) {
        if (!CPublicJudge::IsJong(sorted.stones + first)) continue;
        std::vector<STONE> rest(std::begin(sorted.stones), std::end(sorted.stones));
        rest.erase(rest.begin() + first, rest.begin() + first + 2);
        if (CQuadrantTree().Create({}, rest, kFullHandSize - 2)) return true;
    }
    return false;
}

/// Whether counts of one suit split into melds, and a pair if asked, trying every way.
bool splitsByTrial(std::array<int, kSuitRanks> counts, bool pair) {
    const auto first = std::ranges::find_if(counts, [](int count) { return count > 0; });
    if (first == counts.end()) return !pair;
    const auto what = first - counts.begin();
    const auto tryWith = [&](auto take, auto again) {
        const bool fits = take(-1) && again();
        take(1);
        return fits;
    };
    const auto pung = [&](int sign) { return (counts[what] += sign * kMeldSize) >= 0; };
    const auto twins = [&](int sign) { return (counts[what] += sign * kPairSize) >= 0; };
    const auto chow = [&](int sign) {
        if (what + 2 >= kSuitRanks) return false;
        for (int i = 0; i < kMeldSize; ++i) counts[what + i] += sign;
        return counts[what + 1] >= 0 && counts[what + 2] >= 0;
    };
    return tryWith(pung, [&] { return splitsByTrial(counts, pair); }) ||
           tryWith(chow, [&] { return splitsByTrial(counts, pair); }) ||
           (pair && tryWith(twins, [&] { return splitsByTrial(counts, false); }));
}

TEST(HandShape, FindsTheCharactersThatCompleteEveryHandOfCharacters) {
    std::array<int, kSuitRanks> counts{};
    long hands = 0;
    int size = 0;
    const std::function<void(int, int)> choose = [&](int what, int left) {
        if (what == kSuitRanks) {
            if (left > 0) return;
            // Melds alone need the pair elsewhere.
            const bool withPair = size % kMeldSize == 1;
            std::vector<STONE> stones(withPair ? 0 : kPairSize, STONE{0, kWinds, 0});
            int odd = 0;
            for (int rank = 0; rank < kSuitRanks; ++rank) {
                stones.insert(stones.end(), counts[rank], STONE{0, kCharacters, rank});
                odd += counts[rank] % 2;
            }
            const std::uint16_t found = HandShape(stones).completingRanks()[kCharacters];
            for (int rank = 0; rank < kSuitRanks; ++rank) {
                ++counts[rank];
                const bool asPairs = odd == 1 && counts[rank] % 2 == 0;
                const bool completes = asPairs || splitsByTrial(counts, withPair);
                --counts[rank];
                ASSERT_EQ((found >> rank & 1) != 0, completes) << testing::PrintToString(counts) << " and " << rank + 1;
            }
            ++hands;
            return;
        }
        for (int count = 0; count <= std::min(kCopies, left); ++count) {
            counts[what] = count;
            choose(what + 1, left - count);
        }
        counts[what] = 0;
    };
    for (size = 1; size < kFullHandSize; ++size) choose(0, size);
    EXPECT_GT(hands, 100'000);
}

// A hand's shape less one tile must answer as the shape of the tiles left, whichever tiles were taken out before and
// whichever colours they had: what it keeps of the other colours is reused. Both must find exactly the kinds that make
// the tiles left complete, told by adding each kind in turn: a kind too many costs a judgement, and the opponent
// counts its chances by them.
TEST(HandShape, LessOneTileFindsWhatTheTilesLeftFind) {
    std::mt19937 random(17);
    long compared = 0;
    long found = 0;
    for (int hand = 0; hand < 20'000; ++hand) {
        // Melds and a pair of any colour, some of them spoiled, so that many discards leave waits.
        const int size = kFullHandSize - kMeldSize * static_cast<int>(random() % kWinningGroups);
        const int colors = random() % 2 == 0 ? kColorCount : 1;
        std::vector<STONE> stones;
        const auto anyKind = [&] {
            const STONE& kind = kKindTable[random() % kKindTable.size()];
            return colors == 1 ? stoneOfId(tileId(kCharacters, kind.what % kSuitRanks, 1)) : kind;
        };
        const STONE pair = anyKind();
        stones.assign(kPairSize, pair);
        while (static_cast<int>(stones.size()) < size) {
            const STONE lowest = anyKind();
            const bool chow = isSuit(lowest.color) && lowest.what < kChowHeads && random() % 2 == 0;
            for (int i = 0; i < kMeldSize; ++i)
                stones.push_back(stoneOfId(tileId(lowest.color, lowest.what + (chow ? i : 0), 1)));
        }
        for (int spoiled = static_cast<int>(random() % 3); spoiled > 0; --spoiled) stones[random() % size] = anyKind();
        std::ranges::shuffle(stones, random);

        HandShape shape(stones);
        for (std::size_t i = 0; i < stones.size(); ++i) {
            std::vector<STONE> rest = stones;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            HandShape::Ranks expected{};
            rest.push_back({});
            for (const STONE& kind : kKindTable) {
                rest.back() = kind;
                if (HandShape(rest).mayBeComplete())
                    expected[kind.color] |= static_cast<std::uint16_t>(1U << kind.what);
            }
            rest.pop_back();
            ASSERT_EQ(HandShape(rest).completingRanks(), expected) << "hand " << hand << " less tile " << i;
            ASSERT_EQ(shape.completingRanksWithout(stones[i]), expected)
                << "hand " << hand << ", tile " << i << " of colour " << stones[i].color << " and rank "
                << stones[i].what;
            ++compared;
            found += std::ranges::any_of(expected, [](std::uint16_t ranks) { return ranks != 0; });
        }
    }
    EXPECT_GT(found, compared / 10) << "too few of the hands wait for anything to tell much";
}

TEST_F(Judge, FindsEveryCompleteHandOfTheSet) {
    long all = 0;
    long complete = 0;
    long normal = 0;
    EveryHand([&](const CHECKPARAM& hand, long alike) {
        all += alike;
        if (judge.CheckWin(hand, verdict) == kIncomplete) return;
        complete += alike;
        normal += splitsNormally(hand) ? alike : 0;
    });
    EXPECT_EQ(all, 57'103'816);
    EXPECT_EQ(complete, 237'236);
    EXPECT_EQ(normal, 127'240);
}

// Natural hands are split by the counts of their kinds; the verdict must be the one that the splitting tree gives: the
// first of its splits that scores best, with the same stones in the same places. The hands hold all three suits, whose
// splits the counts find suit by suit, and now and then a fifth copy, as the tile that a ready hand waits for may be,
// or more copies still: a rank of a suit may hold the pair and two pungs, and an honour two pungs.
TEST_F(Judge, SplitsANaturalHandAsTheTreeDoes) {
    std::mt19937 random(11);
    const int kinds = static_cast<int>(kKindTable.size());
    int compared = 0;
    int withFifth = 0;
    int withMore = 0;
    while (compared < 3000) {
        const int suits = 1 + static_cast<int>(random() % kSuitCount);
        const auto anyKind = [&] {
            const int kind = static_cast<int>(random() % (suits * kSuitRanks + kWindRanks + kDragonRanks));
            return kind < suits * kSuitRanks ? kind : kind - suits * kSuitRanks + kSuitCount * kSuitRanks;
        };
        std::vector<int> hand(2, anyKind());
        for (int meld = 0; meld < kWinningGroups - 1; ++meld) {
            if (random() % 2 == 0) {
                hand.insert(hand.end(), kMeldSize, anyKind());
                continue;
            }
            const int shape = static_cast<int>(random() % (suits * kChowHeads));
            const int lowest = CPublicJudge::GetValue(shape / kChowHeads, shape % kChowHeads);
            for (int i = 0; i < kMeldSize; ++i) hand.push_back(lowest + i);
        }
        std::ranges::shuffle(hand, random);
        std::vector<int> copies(kinds);
        std::vector<int> ids;
        for (int kind : hand) {
            const STONE& stone = kKindTable[kind];
            // The fifth copy is the one that no real tile has, as a wait may be; a sixth or more makes an odd question.
            const int copy = ++copies[kind];
            ids.push_back(copy == kCopies + 1 ? stone.id : tileId(stone.color, stone.what, copy));
        }
        const int most = std::ranges::max(copies);
        question = {.winFlags = random() % 2 == 0 ? kSelfDrawn : 0};
        for (int id : ids) question.stones[question.stoneCount++] = stoneOfId(id);
        // Seven pairs are laid out, not split.
        if (std::ranges::all_of(copies, [](int count) { return count % 2 == 0; })) continue;
        const int answer = judge.CheckWin(question, verdict);

        STONE sorted[kFullHandSize];
        std::ranges::copy(question.stones, sorted);
        judge.Sort(sorted, kFullHandSize);
        HURESULT best{};
        int treeAnswer = kIncomplete;
        for (int first = 0; first + 1 < kFullHandSize; ++first) {
            if (!CPublicJudge::IsSameStone(sorted[first], sorted[first + 1]) ||
                (first > 0 && CPublicJudge::IsSameStone(sorted[first - 1], sorted[first]))) {
                continue;
            }
            std::vector<STONE> rest(sorted, sorted + kFullHandSize);
            rest.erase(rest.begin() + first, rest.begin() + first + 2);
            CQuadrantTree tree;
            tree.Create({{sorted[first], sorted[first + 1]}, kPair}, rest, kFullHandSize - kPairSize);
            for (int leaf = 0; leaf < tree.leafCount(); ++leaf) {
                HURESULT trial = verdict;
                tree.GetPath(leaf, trial.groups);
                treeAnswer = std::min(treeAnswer, judge.EnumerateFans(trial));
                if (trial.totalPoints > best.totalPoints) best = trial;
            }
        }
        ASSERT_EQ(answer, treeAnswer) << textOf(ids);
        if (answer != kWins) continue;
        ASSERT_EQ(best.totalPoints, verdict.totalPoints) << textOf(ids);
        for (int group = 0; group < kWinningGroups; ++group) {
            const auto idsIn = [](const STONEGROUP& meld) {
                return std::vector<int>{meld.stones[0].id, meld.stones[1].id, meld.stones[2].id, meld.type};
            };
            ASSERT_EQ(idsIn(best.groups[group]), idsIn(verdict.groups[group])) << textOf(ids) << " group " << group;
        }
        ++compared;
        withFifth += most == kCopies + 1 ? 1 : 0;
        withMore += most > kCopies + 1 ? 1 : 0;
    }
    EXPECT_GT(withFifth, compared / 20) << "too few hands with a fifth copy to tell much";
    EXPECT_GT(withMore, compared / 20) << "too few hands with six copies or more to tell much";
}

TEST_F(Judge, TellsWinsFromPointlessAndIncompleteHands) {
    EXPECT_EQ(checkWin("[123m] [456p] [789s] SS 34m 5m"), kCompleteWithoutPoints);
    EXPECT_EQ(checkWin("123m 456m 789m EEE S W"), kIncomplete);
    EXPECT_EQ(checkWin("123m 456m 789m ESW NN"), kIncomplete);
    EXPECT_EQ(checkWin("123m 456m 789m EEE S"), kIncomplete);

    EXPECT_EQ(checkWin("1111m 5555m EE SS RR"), kWins);
    EXPECT_EQ(verdict.winFlags, kOneFourAlike << 1);
    judge.Init();
    EXPECT_EQ(checkWin("1111m 5555m EE SS RR"), kCompleteWithoutPoints);
}

TEST_F(Judge, AVerdictKeepsTheTilesThatSevenPairsLaidOut) {
    const auto idsOf = [](std::span<const STONE> stones) {
        std::vector<int> ids;
        for (const STONE& stone : stones) ids.push_back(stone.id);
        return ids;
    };
    ASSERT_EQ(checkWin("111122223333m EE"), kWins);
    ASSERT_EQ(verdict.winForm, kNormalForm) << "quadruple chow is worth more than the pairs";
    EXPECT_THAT(idsOf(verdict.hand), testing::UnorderedElementsAreArray(idsOf(question.stones)));
    EXPECT_TRUE(
        std::ranges::is_sorted(verdict.hand, {}, [](const STONE& stone) { return CPublicJudge::GetValue(stone); }));

    ASSERT_EQ(checkWin("[123m] 456m 789m EEE SS"), kWins);
    EXPECT_THAT(idsOf(verdict.hand), testing::Each(0)) << "no pairs were laid out";
}

// The fans of the circumstances are settled once for all splits of a question; the next question, or a verdict with
// flags of its own, must not find them settled.
TEST_F(Judge, ScoresTheCircumstancesOfEachQuestionAndVerdict) {
    const char* hand = "[123m] 456m 789m EEE SS";
    ASSERT_EQ(checkWin(hand), kWins);
    EXPECT_EQ(verdict.fanHits[entryOf(Fan::SelfDrawn)], 0);
    verdict.winFlags |= kSelfDrawn;
    ASSERT_TRUE(judge.CanWin(question, verdict));
    EXPECT_EQ(verdict.fanHits[entryOf(Fan::SelfDrawn)], 1);
    EXPECT_EQ(judge.multiplier, 2);

    question = questionOf(hand, kLastDraw);
    ASSERT_EQ(judge.CheckWin(question, verdict), kWins);
    EXPECT_EQ(verdict.fanHits[entryOf(Fan::LastTileDraw)], 1);
    EXPECT_EQ(verdict.fanHits[entryOf(Fan::SelfDrawn)], 0);
    question.flowerCount = kKongSize;
    for (int what = 0; what < kKongSize; ++what) question.flowers[what] = stoneOfId(tileId(kSeasons, what, 1));
    ASSERT_EQ(judge.CheckWin(question, verdict), kWins);
    EXPECT_EQ(verdict.fanHits[entryOf(Fan::FourSeasons)], 1);
}

// The multiplier belongs to the last hand scored, here the last wait: twin dragons on 9m refuses self-drawn, which
// the 6m before it scored, and a ready hand's waits share one verdict.
TEST_F(Judge, AReadyHandLeavesTheMultiplierOfItsLastWait) {
    const std::pair<const char*, int> cases[] = {
        {"[123m] 123m 789m 78m 55m", 1},     // 6m, then twin dragons on 9m
        {"[123m] 123m 678m 78m 55m", 2},     // 6m and 9m
        {"[123m] 123m 78m 55m 789m 9m", 1},  // the last discard, 9m, leaves the same waits
    };
    for (const auto& [hand, multiplier] : cases) {
        question = questionOf(hand, kSelfDrawn);
        std::vector<tagCallInfo> entries;
        ASSERT_EQ(judge.CheckTing(question, entries), kWins) << hand;
        EXPECT_EQ(judge.multiplier, multiplier) << hand;
    }
}

TEST_F(Judge, ListsTheWaitsOfEachDiscard) {
    EXPECT_THAT(waits("123m 456m 789m EE 23m R"), ElementsAre(Pair("R", "147m")));
    EXPECT_THAT(waits("[123m] [456m] [789m] EEE S W"), ElementsAre(Pair("S", "W"), Pair("W", "S")));
    EXPECT_THAT(waits("13579m ESWN RGB 22m"), IsEmpty());
    EXPECT_THAT(waits("113355779m EE RR"), ElementsAre(Pair("", "9m"))) << "seven pairs";
    EXPECT_THAT(waits("[123m] [456m] [789m] EE 23p"), IsEmpty());
    EXPECT_THAT(waits("[123m] [456m] [789m] EEEE"), ElementsAre(Pair("", "E"))) << "a fifth copy counts";

    EXPECT_THAT(waits("1112345678999m"), ElementsAre(Pair("", "123456789m")));
    EXPECT_EQ(question.stoneCount, kFullHandSize);
    EXPECT_EQ(question.stones[0].id, kPlaceholder);
}

// The last hand holds thirteen kinds, the most that a hand can hold with a wait on a kind it lacks: 9m, here.
TEST_F(Judge, EachWaitIsWorthWhatTheWinOnItScores) {
    for (const char* hand :
         {"11122334556789m", "22334455667788m", "11123344455m EEE", "[123m] 11233445566m", "12345678m 123455p"}) {
        question = questionOf(hand);
        std::vector<tagCallInfo> entries;
        ASSERT_EQ(judge.CheckTing(question, entries), kWins) << hand;
        for (const tagCallInfo& entry : entries) {
            CHECKPARAM won = question;
            *std::ranges::find(won.stones, entry.discardId, &STONE::id) = question.stones[0];
            for (const auto& win : std::span(entry.wins, entry.winCount)) {
                won.stones[0] = stoneOfId(win.tileId);
                judge.CheckWin(won, verdict);
                EXPECT_EQ(win.points, verdict.totalPoints) << hand << " " << textOf({entry.discardId, win.tileId});
            }
        }
    }
}

// A question's long group of 9m counts two kinds of the next suit, whose colour stays absent: the fans that read a
// suit's ranks only where the suit has tiles must still find terminals and honours, in a win and in a ready hand.
TEST_F(Judge, AMeldThatRunsPastItsSuitLeavesTheFansOfTheRanksAsTheyRead) {
    const auto runPastNine = [](CHECKPARAM& asked) {
        ASSERT_EQ(asked.groupCount, 1);
        asked.groups[0].type = kLongGroup;
    };
    question = questionOf("[999m] 111m EEE SSS WW");
    runPastNine(question);
    ASSERT_EQ(judge.CheckWin(question, verdict), kWins);
    EXPECT_EQ(verdict.fanHits[entryOf(Fan::TerminalsAndHonours)], 1);

    CHECKPARAM ready = questionOf("[999m] 111m EEE SSS W");
    runPastNine(ready);
    std::vector<tagCallInfo> entries;
    ASSERT_EQ(judge.CheckTing(ready, entries), kWins);
    ASSERT_EQ(entries.size(), 1U);
    ASSERT_EQ(entries[0].winCount, 1);
    EXPECT_EQ(textOf({entries[0].wins[0].tileId}), "W");
    EXPECT_EQ(entries[0].wins[0].points, verdict.totalPoints);
}

// Ready hands are judged by their counts, wins by splitting the tiles themselves; the two must agree on every wait.
TEST_F(Judge, EachWaitOfManyReadyHandsWinsWhatItsWinScores) {
    std::mt19937 random(7);
    const auto anyKind = [&] { return static_cast<int>(random() % kSetKinds); };
    for (int hand = 0; hand < 1500; ++hand) {
        std::vector<int> kinds(2, anyKind());
        std::string melds;
        for (int meld = 0; meld < kWinningGroups - 1; ++meld) {
            const int shape = static_cast<int>(random() % (kSetKinds + kChowHeads));
            const int rise = shape < kSetKinds ? 0 : 1;
            const int lowest = shape < kSetKinds ? shape : shape - kSetKinds;
            std::vector<int> tiles;
            for (int i = 0; i < kMeldSize; ++i) tiles.push_back(lowest + i * rise);
            if (random() % 4 == 0) {
                std::vector<int> ids;
                for (int kind : tiles) ids.push_back(idOfKind(kind, 1));
                melds += "[" + textOf(ids) + "] ";
            } else {
                kinds.insert(kinds.end(), tiles.begin(), tiles.end());
            }
        }
        kinds.front() = anyKind();
        std::vector<int> ids;
        for (int kind : kinds) ids.push_back(idOfKind(kind, 1));
        const std::string text = melds + textOf(ids);
        question = questionOf(text.c_str(), random() % 3 == 0 ? kSelfDrawn : 0);
        if (std::ranges::max(countsOf(text)) > kCopies) continue;

        const CHECKPARAM asked = question;
        std::vector<tagCallInfo> entries;
        judge.CheckTing(question, entries);
        std::map<std::pair<int, int>, int> listed;
        for (const tagCallInfo& entry : entries) {
            for (const auto& win : std::span(entry.wins, entry.winCount))
                listed[{entry.discardId, win.tileId}] = win.points;
        }
        for (int slot = 0; slot < asked.stoneCount; ++slot) {
            for (const STONE& tile : kKindTable) {
                if (!isSuit(tile.color) && !isHonour(tile.color)) continue;
                if (isSuit(tile.color) && tile.color != kCharacters) continue;
                CHECKPARAM won = asked;
                won.stones[slot] = asked.stones[0];
                won.stones[0] = tile;
                const bool wins = judge.CheckWin(won, verdict) == kWins;
                const auto found = listed.find({asked.stones[slot].id, tile.id});
                ASSERT_EQ(wins, found != listed.end()) << text << " " << textOf({asked.stones[slot].id, tile.id});
                if (wins) {
                    EXPECT_EQ(found->second, verdict.totalPoints) << text;
                }
            }
        }
    }
}

TEST_F(Judge, WildTilesTakeTheirBestValue) {
    const std::pair<const char*, Fan> cases[] = {
        {"[123m] [456m] 79m SS EEE B", Fan::PureStraight},          // within a chow
        {"[123m] [456m] 9m SS EEE BB", Fan::PureStraight},          // below the lowest tile
        {"[EEE] [SSS] [WWW] 55m BBB", Fan::BigFourWinds},           // a whole meld
        {"[RRR] [GGG] [234m] [567m] BB", Fan::LittleThreeDragons},  // the pair
        {"[234m] [567m] [RRR] [GGG] E B", Fan::TwoDragonPungs},     // half the pair
        {"2233446677m BBBB", Fan::SevenShiftedPairs},               // two pairs of seven
        {"1133557799m ES BB", Fan::SevenPairs},
    };
    judge.SetHun(stonesOf("B")[0].id, 0);
    for (const auto& [hand, fan] : cases) {
        EXPECT_EQ(checkWin(hand), kWins) << hand;
        EXPECT_EQ(verdict.fanHits[entryOf(fan)], 1) << hand;
        EXPECT_TRUE(judge.CanWin(question, verdict)) << hand;
    }
    EXPECT_EQ(checkWin("[123m] [456m] [789m] E S W N B"), kIncomplete);
    EXPECT_THAT(waits("[123m] [456m] [789m] [EEE] B"), ElementsAre(Pair("", "123456789mESWNRG")));
}

// Until a wild kind is named, the wild id has colour and rank 15, and a stone whose id carries them is wild although
// its own colour and rank sort it among the others.
TEST_F(Judge, AStoneWithTheIdOfTheUnnamedWildKindIsWild) {
    question = questionOf("[123m] [111m] [999m] 789m 55m");
    for (STONE& five : std::span(question.stones, question.stoneCount)) {
        if (five.what == 4) five.id = tileId(0xF, 0xF, five.id & 0xF);
    }
    ASSERT_EQ(judge.CheckWin(question, verdict), kWins);
    EXPECT_EQ(verdict.fanHits[entryOf(Fan::OutsideHand)], 1) << "the pair is worth most as ones";
    EXPECT_EQ(verdict.groups[kPairSlot].stones[0].what, 0);
}

TEST_F(Judge, WildTilesCompleteLongGroupsBeforeHonours) {
    ASSERT_EQ(checkWin("1144m 2255p 33s EE SS"), kWins);
    std::vector<STONE> wilds(5);
    const int starts[] = {0, 1, -1};
    judge.UseHunForLong(wilds.data(), static_cast<int>(wilds.size()), starts);
    EXPECT_TRUE(std::ranges::equal(wilds, stonesOf("7m 8p 69s W"), CPublicJudge::IsSameStone));
}

TEST_F(Judge, RefusesAClaimedSplitThatIsNotTheHand) {
    const auto refusedAfter = [&](const char* hand, auto tamper) {
        checkWin(hand);
        tamper();
        return !judge.CanWin(question, verdict);
    };
    const char* normal = "[123m] 456m 789m EEE SS";
    STONE* pair = verdict.groups[kPairSlot].stones;
    EXPECT_TRUE(refusedAfter(normal, [&] { pair[1] = pair[0]; }));
    EXPECT_TRUE(refusedAfter(normal, [&] { pair[1].id = idOfKind(kindOf("S"), 4); }));
    EXPECT_TRUE(refusedAfter(normal, [&] { pair[0].what = pair[1].what = 2; }));
    EXPECT_TRUE(refusedAfter(normal, [&] { verdict.groups[0].type = kPung; }));
    EXPECT_TRUE(refusedAfter(normal, [&] { verdict.groupCount = 4; }));
    EXPECT_TRUE(refusedAfter("1133557799m EE RS", [&] {
        verdict.winForm = kSevenPairsForm;
        verdict.groupCount = kFullHandSize;
        std::ranges::copy(question.stones, verdict.hand);
    }));
}

TEST_F(Judge, OffersTheClaimsThatATileAllows) {
    EXPECT_THAT(claims(questionOf("3467m 555m 5m"), kAllClaims),
                ElementsAre(Pair(kChow, "345m"), Pair(kChow, "456m"), Pair(kChow, "567m"), Pair(kPung, "555m"),
                            Pair(kMeldedKong, "5555m")));
    EXPECT_THAT(claims(questionOf("8m 12p E 9m"), kAllClaims), IsEmpty());
    EXPECT_THAT(claims(questionOf("[EEE] 1111m E 23m 9m", kSelfDrawn), kClaimKong),
                ElementsAre(Pair(kConcealedKong, "1111m"), Pair(kAddedKong, "EEEE")));
    EXPECT_THAT(claims(questionOf("[EEE] 1111m E"), kClaimKong), IsEmpty());
    EXPECT_THAT(claims(questionOf("RGB ESN 11m"), kClaimHonourGroup),
                ElementsAre(Pair(kHonourGroup, "RGB"), Pair(kHonourGroup, "ESN")));
}

TEST_F(Judge, AQuestionOutOfRangeIsIncompleteAndAllowsNoClaim) {
    const std::function<void(CHECKPARAM&)> damages[] = {
        [](CHECKPARAM& q) { q.stoneCount = 17; },
        [](CHECKPARAM& q) { q.stoneCount = -1; },
        [](CHECKPARAM& q) { q.groupCount = 7; },
        [](CHECKPARAM& q) { q.flowerCount = 9; },
        [](CHECKPARAM& q) { q.stones[3].color = kFlowers; },
        [](CHECKPARAM& q) { q.stones[3].what = 9; },
        [](CHECKPARAM& q) { q.groups[0].stones[0].what = 8; },
        [](CHECKPARAM& q) { q.groups[0].stones[0].color = -1; },
    };
    for (const auto& damage : damages) {
        ASSERT_EQ(checkWin("[123m] 456m 789m SS EEE"), kWins);
        damage(question);
        std::vector<tagCallInfo> entries;
        EXPECT_FALSE(judge.CanWin(question, verdict));
        EXPECT_EQ(judge.CheckWin(question, verdict), kIncomplete);
        EXPECT_EQ(judge.CheckTing(question, entries), kIncomplete);
        EXPECT_THAT(claims(question, kAllClaims), IsEmpty());
    }
    EXPECT_EQ(checkWin("[123m] [123m] [123m] 456m 789m SS EEE"), kIncomplete);
}

}  // namespace
