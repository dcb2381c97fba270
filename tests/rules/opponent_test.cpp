/*
 * Tests the computer opponent from the bottom up: how a hand splits into melds, what its tiles are
 * worth, and which decision follows from a draw or a discard. The short cases deal a fixed hand
 * and check single answers. The last case plays whole rounds and keeps its own count of the hand,
 * which must agree with the opponent's after each decision that does not end the round.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "rules/opponent/majong_ai.h"
#include "support/hands/hands.h"

namespace {

using namespace rules;
using namespace support;
using testing::_;
using testing::FieldsAre;

MajongAI dealt(const char* hand, int level) {
    MajongAI ai;
    ai.init(countsOf(hand));
    ai.setLevel(level);
    return ai;
}

// Leaves the second tile, the follow-up action and its tile unchecked. The doubled flag is
// compared even when the caller omits it, so a plain expectation also asserts that the opponent
// did not double.
auto decides(ACTION type, const char* tile, bool doubled = false) {
    return FieldsAre(type, kindOf(tile), _, _, _, doubled);
}

KindSet setOf(const char* tiles) {
    return kindsHeld(countsOf(tiles));
}

TEST(Splits, KnowHowFarAHandIsAndWhatItWaitsFor) {
    // Distance 1 means that one tile completes the hand. The fourth hand is six pairs and a lone
    // R, so it waits as seven pairs. The last has only four tiles, as after three melds.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"123m 789m EEE SS 45m", 1, "36m"}, {"123m EEE SSS RR 89m", 1, "7m"}, {"123m 789m EEE SS RR", 1, "SR"},
        {"1133557799m EE R", 1, "R"},       {"123m 789m EEE SS 5m R", 2, ""}, {"13m EE", 1, "2m"},
    };
    for (const auto& [hand, distance, waits] : cases) {
        Splits splits;
        splitHands(countsOf(hand), splits);
        EXPECT_EQ(countWinDistance(splits), distance) << hand;
        EXPECT_EQ(findWinTiles(splits), setOf(waits)) << hand;
    }
}

TEST(Valuation, AnEmptyWallCountsAsAWallOfPlenty) {
    KindCounts unseen;
    unseen.fill(3);
    Splits splits;
    splitHands(countsOf("1m 5m 9m E"), splits);
    // The lone E has 3 unseen copies, and the expected values fit 3 * (1 + 1 / wall): a wall of 1
    // gives 6 and a wall of 3 gives 4. An empty wall would divide by zero there, so it is expected
    // to give 3, the limit for a very long wall.
    for (const auto& [wall, lone] : {std::pair{0, 3.0}, {1, 6.0}, {3, 4.0}}) {
        for (const MELD_GROUP& split : splits) {
            const Valuation::Values values = Valuation(unseen, wall).countValue(split);
            EXPECT_TRUE(std::ranges::all_of(values, [](double value) { return std::isfinite(value); })) << wall;
            EXPECT_DOUBLE_EQ(values[kindOf("E")], lone) << wall;
        }
    }
}

TEST(Opponent, DeclaresReadyOnlyWhenItsWaitsAreWorthIt) {
    MajongAI wide = dealt("111m 999m EEE SS 4m R", MajongAI::kSteady);
    EXPECT_THAT(wide.draw(kindOf("5m")), decides(ACTION::Ready, "R"));
    EXPECT_THAT(wide.draw(kindOf("E")), decides(ACTION::Discard, "E")) << "a ready hand does not change";

    MajongAI narrow = dealt("111m 999m EEE SS 4m R", MajongAI::kSteady);
    // Without R the hand waits for 5m alone, four tiles at most, while the wide hand waits for
    // both 3m and 6m. With a long wall that is not enough to declare.
    EXPECT_THAT(narrow.draw(kindOf("6m")), decides(ACTION::Discard, "R"));
    // Twenty draws by the other seat take the wall from 37 to 17, and the draw of G leaves 16.
    for (int wall = 37; wall > 17; --wall) narrow.onDraw(0);
    EXPECT_THAT(narrow.draw(kindOf("G")), decides(ACTION::Ready, "G")) << "four winners in a wall of sixteen";
}

TEST(Opponent, TurnsDownAsManyWinsAsItsLevelAllows) {
    for (const auto& [level, doublings] : {std::pair{1, 0}, {2, 2}, {3, 8}, {4, 8}}) {
        MajongAI ai = dealt("111m 999m EEE SS 45m", MajongAI::kSteady);
        ASSERT_EQ(ai.draw(kindOf("R")).type, ACTION::Ready);
        // The hand is declared at the steady level first, so the level under test affects only the
        // refusals. The same winning 6m is then offered until an answer comes without doubling, so
        // the loop relies on every level having a limit.
        ai.setLevel(level);
        int refused = 0;
        while (ai.onDiscard(kindOf("6m")).doubled) ++refused;
        EXPECT_EQ(refused, doublings) << level;
    }
}

TEST(Opponent, ClaimsWhatItsBestSplitsNeed) {
    // The two tiles named are those that leave the hand to join the claimed 2m. The last two
    // matched values before the flag say what to do next and with which tile.
    EXPECT_THAT(dealt("13m 555m 999m EE SS R", 2).onDiscard(kindOf("2m")),
                FieldsAre(ACTION::Chow, kindOf("1m"), kindOf("3m"), ACTION::Discard, kindOf("R"), false));
    EXPECT_THAT(dealt("45m 111m 999m EE SS R", 2).onDiscard(kindOf("E")),
                FieldsAre(ACTION::Pung, kindOf("E"), _, ACTION::Ready, kindOf("R"), false));
    EXPECT_THAT(dealt("45m 111m 999m EE SS R", 2).onDiscard(kindOf("R")), decides(ACTION::Pass, "R"));
    EXPECT_THAT(dealt("45m 111m 999m EEE SS", 1).onExposedKong(kindOf("6m")), decides(ACTION::Win, "6m"));
}

TEST(Opponent, KeepsATileOnWhichTheOtherSeatDoubled) {
    MajongAI ai = dealt("111m 999m EE SS 4m 6m G", MajongAI::kSteady);
    ai.onReady();
    // The doubling is reported before the discard it belongs to, as in the full rounds below. G
    // and R are then both lone tiles, and G has to go.
    ai.onDouble();
    ai.onDiscard(kindOf("R"));
    EXPECT_THAT(ai.draw(kindOf("R")), decides(ACTION::Discard, "G"));
}

TEST(Opponent, ACorrectedHandHasItsOwnWaits) {
    MajongAI ai = dealt("111m 999m EEE SS 45m", MajongAI::kBeginner);
    ai.correctHand(countsOf("111m 999m EEE SS RR"));
    EXPECT_THAT(ai.onDiscard(kindOf("6m")), decides(ACTION::Pass, "6m"));
    EXPECT_THAT(ai.onDiscard(kindOf("R")), decides(ACTION::Win, "R"));
}

// Plays against a seat that discards what it draws, and doubles and declares ready at random.
TEST(Opponent, NamesOnlyTilesThatItHoldsAndWinsOnlyWithAWinningHand) {
    CPublicJudge judge = twoPlayerJudge();
    std::mt19937 random(1);
    std::map<ACTION, int> seen;
    int addedDrawnTiles = 0;
    int keptTileKongs = 0;
    for (int round = 0; round < 1200; ++round) {
        // Every run of kCopies consecutive numbers is one kind, which is why next divides by
        // kCopies.
        std::vector<int> wall(kSetKinds * kCopies);
        std::iota(wall.begin(), wall.end(), 0);
        std::ranges::shuffle(wall, random);
        const auto next = [&] {
            const int tile = wall.back();
            wall.pop_back();
            return tile / kCopies;
        };
        KindCounts hand{};
        for (int i = 0; i < kFullHandSize - 1; ++i) ++hand[next()];
        // Removes the other seat's hand, which the opponent never sees.
        wall.resize(wall.size() - (kFullHandSize - 1));
        MajongAI ai;
        ai.init(hand);
        ai.setLevel(round % 3 + 1);

        for (bool ownTurn = true; !wall.empty();) {
            const int kind = next();
            if (!ownTurn) ai.onDraw(kind);
            if (!ownTurn && random() % 4 == 0) {
                ai.onReady();
                ai.onDouble();
            }
            // Both are copied before the call because the decision updates the opponent's own
            // state. Afterwards it could no longer be told whether a kong extended an earlier
            // pung.
            const KindSet waitsBeforeDraw = ai.self().winTiles;
            const std::vector<MELD> meldsBeforeDraw = ai.self().melds;
            const MajongAI::Decision decision = ownTurn ? ai.draw(kind) : ai.onDiscard(kind);
            ++seen[decision.type];
            if (ownTurn && decision.type == ACTION::Kong) {
                const bool added = std::ranges::count(meldsBeforeDraw, MELD(MELD::Pung, decision.tile)) > 0;
                KindCounts held = hand;
                ++held[kind];
                Splits splits;
                splitHands(held, splits);
                // Adding the tile just drawn leaves the other held tiles as they were, so the
                // waits must not move. Any other kong takes tiles out of the hand, one for an
                // added kong or all copies otherwise, so the waits are worked out afresh from what
                // remains.
                if (added && decision.tile == kind) {
                    EXPECT_EQ(ai.self().winTiles, waitsBeforeDraw)
                        << "adding the drawn tile keeps the waits: " << round;
                    EXPECT_EQ(ai.self().winDistance, countWinDistance(splits)) << "and the draw's distance: " << round;
                    ++addedDrawnTiles;
                } else {
                    held[decision.tile] -= added ? 1 : kCopies;
                    splitHands(held, splits);
                    filter(splits, countWinDistance(splits) + 1);
                    EXPECT_EQ(ai.self().winTiles, findWinTiles(splits))
                        << "a kong of tiles held from before leaves the waits of the hand it holds: " << round;
                    ++keptTileKongs;
                }
            }
            // A passed tile stays with the other seat; any other answer first brings it into the
            // hand.
            if (decision.type != ACTION::Pass) ++hand[kind];
            if (decision.type == ACTION::Win) {
                CHECKPARAM question{};
                for (int held = 0; held < kSetKinds; ++held) {
                    for (int copy = 1; copy <= hand[held]; ++copy) {
                        question.stones[question.stoneCount++] = stoneOfId(idOfKind(held, copy));
                    }
                }
                HURESULT verdict;
                ASSERT_NE(judge.CheckWin(question, verdict), kIncomplete) << round;
                break;
            }
            const bool claimed = decision.type == ACTION::Chow || decision.type == ACTION::Pung;
            if (claimed) {
                // A pung spends its tile twice besides the claimed one. Thirteen tiles become 14
                // with the claim, lose three to the meld and one to the discard, and end at 10.
                const int second = decision.type == ACTION::Chow ? decision.tile2 : decision.tile;
                for (int spent : {kind, decision.tile, second, decision.discardTile}) --hand[spent];
            } else if (decision.type == ACTION::Kong) {
                // Zero fits every sort of kong, whether all copies leave the hand or only the one
                // added to a pung.
                hand[decision.tile] = 0;
            } else if (decision.type != ACTION::Pass) {
                --hand[decision.tile];
            }
            ASSERT_EQ(ai.self().counts, hand) << round;
            // Equality alone would miss a tile that both counts had spent without holding it.
            ASSERT_GE(std::ranges::min(hand), 0) << round;
            // A kong is followed by another draw for the same seat, and a pass hands the turn to
            // the opponent.
            ownTurn = decision.type == ACTION::Kong || decision.type == ACTION::Pass;
        }
    }
    EXPECT_EQ(seen.size(), 7U) << "every kind of decision was met";
    // Without these two, the kong checks above could pass by never being reached.
    EXPECT_GT(addedDrawnTiles, 0);
    EXPECT_GT(keptTileKongs, 0);
}

}  // namespace
