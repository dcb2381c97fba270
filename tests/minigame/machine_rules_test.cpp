/*
 * Checks three sets of rules that need no running scene: which stakes a player may choose, which
 * lamps are lit in a given frame, and how coin sums behave at the ends of their range. The stake
 * brackets come from the real configuration file, so a change to that file can fail these tests
 * too.
 */
#include <gtest/gtest.h>

#include "framework/config/config_files_manager.h"
#include "game/model/coin_arithmetic.h"
#include "minigame/scene/frame_lights.h"
#include "minigame/scene/stake_ladder.h"
#include "support/harness/harness.h"

namespace Mahjong {
namespace {

constexpr Coins kMost = std::numeric_limits<Coins>::max();
constexpr Coins kLeast = std::numeric_limits<Coins>::min();

TEST(StakeLadder, StartsAtTheGateAndNeverOffersMoreThanThePlayerHas) {
    const support::Harness harness;
    const StakeLadder ladder(Quillmere::configFile("zarloCoinsGame/controls").child("constants"));
    EXPECT_FALSE(ladder.bracketOf(999'999));

    int brackets = 0;
    // Walks up the brackets, each starting one coin above the last one's `maxMoney`. The top
    // bracket ends at `kMost`, and the loop has to leave there before the addition overflows.
    for (Coins poorest = 1'000'000;;) {
        const auto bracket = ladder.bracketOf(poorest);
        ASSERT_TRUE(bracket);
        ++brackets;
        EXPECT_GT(bracket->minChips, 0);
        EXPECT_LE(bracket->maxChips, poorest);
        // Stepping up from the least stake must land exactly on the greatest.
        EXPECT_EQ((bracket->maxChips - bracket->minChips) % bracket->step, 0);
        EXPECT_EQ(ladder.bracketOf(bracket->maxMoney)->minChips, bracket->minChips) << "a bound belongs below";
        if (bracket->maxMoney == kMost) break;
        poorest = bracket->maxMoney + 1;
    }
    EXPECT_EQ(brackets, 7);
}

TEST(FrameLights, DrawEachPattern) {
    const auto run = [](std::vector<int> lamps, int first, int last) {
        for (int lamp = first; lamp <= last; ++lamp) lamps.push_back(lamp);
        return lamps;
    };
    // Lamps are numbered from 1 here. Frames 49 and 50 lie on either side of a step of the slow
    // chase. The half ring lights 20 lamps and wraps from 39 to 1.
    const struct {
        lightAniKind kind;
        int frame;
        std::vector<int> lit;
    } cases[] = {
        {lightAniKind::SlowChase, 49, {1, 4, 7, 10, 13, 16, 19, 20, 23, 26, 29, 32, 35, 38}},
        {lightAniKind::SlowChase, 50, {2, 5, 8, 11, 14, 17, 22, 25, 28, 31, 34, 37}},
        {lightAniKind::FastChase, 20, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39}},
        {lightAniKind::RunningHalfRing, 10, run({1, 2, 3, 4, 5, 6}, 26, 39)},
        {lightAniKind::Flash, 8, {}},
        {lightAniKind::Flash, 9, run({}, 1, 39)},
    };
    for (const auto& [kind, frame, expected] : cases) {
        std::vector<int> lit;
        for (int light = 0; light < kLightCount; ++light) {
            if (isLightOn(kind, light, frame)) lit.push_back(light + 1);
        }
        EXPECT_EQ(lit, expected) << "frame " << frame;
    }
}

TEST(CoinArithmetic, SaturatesTowardsTheTrueResult) {
    EXPECT_EQ(saturatedSum(kMost, 1), kMost);
    EXPECT_EQ(saturatedSum(kLeast, -1), kLeast);
    // The true result is one more than `kMost`, because the least value has no positive
    // counterpart. The next line's result is one less than `kLeast`.
    EXPECT_EQ(saturatedDifference(0, kLeast), kMost);
    EXPECT_EQ(saturatedDifference(-2, kMost), kLeast);
    EXPECT_EQ(saturatedProduct(kMost / 2, 5), kMost);
    EXPECT_EQ(saturatedProduct(kLeast / 2, 5), kLeast);
    EXPECT_EQ(saturatedProduct(-7, 3), -21);
}

}  // namespace
}  // namespace Mahjong
