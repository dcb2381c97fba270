/*
 * Checks three pure display functions without starting the game: coin amounts, bulletin escapes
 * and rank progress.
 */
#include <gtest/gtest.h>

#include "frontend/dialogs/upgrade_layer.h"
#include "frontend/home/home_page_announcement_layer.h"
#include "frontend/home/home_page_player_login_layer.h"

namespace {

using namespace Mahjong;

// Amounts are cut, never rounded up: 999,999,999 falls to 999,990,000 in units of 10,000, and
// 5,123,456,789 to 5,100,000,000 in units of 100 million.
TEST(Presentation, CoinsAreCutToAUnitThatFits) {
    const std::pair<Coins, Coins> cases[] = {
        {9'999, 9'999},
        {10'001, 10'000},
        {999'999'999, 999'990'000},
        {1'099'999'999, 1'000'000'000},
        {-12'345, -12'345},
        {5'123'456'789, 5'100'000'000},
    };
    for (const auto& [coins, shown] : cases) EXPECT_EQ(roundedForDisplay(coins), shown);
}

// A doubled backslash is used up as a pair, so the n after it stays a letter.
TEST(Presentation, OnlyKnownEscapesOfABulletinAreResolved) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(a\nb\t\"c\')", "a\nb\t\"c'"}, {R"(a\qb)", R"(a\qb)"}, {R"(a\\nb)", R"(a\nb)"}, {R"(end\)", R"(end\)"}};
    for (const auto& [written, shown] : cases) EXPECT_EQ(resolveEscapes(written), shown);
}

// Level 1 runs from 100 to 200, so 150 coins are halfway: 0.1 + 0.5 × 0.1 = 0.15. Level 2 holds
// the single amount 201, a span of zero that must not be divided by.
TEST(Presentation, RankProgressStaysWithinItsLevel) {
    const auto thresholds = *Quillmere::ConfigTree::fromJson(R"({"1": 100, "2": 201, "3": 202})");
    const struct {
        int level;
        Coins coins;
        float progress;
    } cases[] = {{1, 150, 0.15f}, {1, 9'000, 0.2f}, {1, 0, 0.1f}, {2, 201, 0.2f},
                 {5, 1, 0.5f},    {9, 0, 0.92f},    {-1, 0, 0}};
    for (const auto& row : cases) EXPECT_FLOAT_EQ(rankProgress(row.level, row.coins, thresholds), row.progress);
}

}  // namespace
