/*
 * Plays rounds against servers that the test starts itself, once for each seat the player can be
 * given. The seat, the coins and the next deal are set on `servers`, and the game then logs in and
 * plays as usual. Two of the tests also require that the server refused none of the game's
 * answers, and the last one compares pixels to see what the result dialog covers.
 */
#include "engine/host/offscreen.h"
#include "rounds_fixture.h"
#include "support/standins/standins.h"

namespace Mahjong {
namespace {

/// The parameter is the seat that the server gives the player.
class OnlineRounds : public RoundsTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // Seat and coins are set before the launch, since the game connects and logs in during it.
        servers.game.playerSeat = GetParam();
        servers.wallet.setCoins(80'000);
        ASSERT_TRUE(game.launchToHomePage(servers.settings()) && game.runUntil([] { return g_lastLoginSuccess; }));
        ASSERT_TRUE(game.tap("quickStart") && game.waitForScene(sceneName::kGamePlay));
    }

    // Built after the base fixture and destroyed before it, as members of a derived class are.
    support::Standins servers;
};

TEST_P(OnlineRounds, ShuffledRoundsShowTheModelAtEveryTurn) {
    ASSERT_TRUE(player.press("start"));
    for (int round = 0; round < 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(playGreedilyToResult());
        ASSERT_TRUE(goOnToNextRound());
    }
    EXPECT_EQ(servers.game.refusedAnswers(), 0);
}

TEST_P(OnlineRounds, AReadyHandSeesTheOtherOneAndIsLaidOpenWithItsSelfDrawnTileApart) {
    // Draws alternate, so the player gets 1, 9 and R and the other side 5 and 2. Without the 1 the
    // hand waits for E or R, and R completes it. The other hand waits for B alone and cannot win
    // first.
    servers.game.nextDeal = {"123456789 EE RR", "SSS WWW NNN GGG B", "1 5 9 2 R"};
    ASSERT_TRUE(player.press("start") && player.press("ting"));
    ASSERT_TRUE(shown(player.discard("1m")));
    ASSERT_EQ(game.dialogName(), "winRequest");
    for (const TileObjectPtr& tile : table().hand(Side::Top)->tiles()) EXPECT_TRUE(tile->face().isVisible());

    ASSERT_TRUE(player.playToResult());
    EXPECT_TRUE(isSelfDrawn(lastResult()));
    EXPECT_EQ(table().hand(Side::Bottom)->tiles().size(), 14u);
    EXPECT_EQ(support::misplacedTile(table()), "");
    EXPECT_EQ(servers.game.refusedAnswers(), 0);
}

TEST_P(OnlineRounds, TheResultLeavesTheRoomsNameAndTheFacesOfTheHandInView) {
    // The dialog's soft shadow falls on the upper rim of the tiles; anything darker hides what they show.
    constexpr int kShadowsMostShade = 24;
    ASSERT_TRUE(player.press("start"));
    ASSERT_NO_FATAL_FAILURE(playGreedilyToResult());
    game.run(1);
    const engine::Node* name = game.find("roomNameSprite");
    const engine::Node* background = game.find("gameResultBackgroundSprite");
    ASSERT_TRUE(name && background);
    std::vector<engine::Rect> inView{name->worldBoundingBox()};
    for (const TileObjectPtr& tile : table().hand(Side::Bottom)->tiles()) {
        inView.push_back(tile->face().worldBoundingBox());
    }
    // Walks the same boxes in the same order each time, so equal indexes in two results mean the
    // same point.
    const auto drawn = [&] {
        const engine::Offscreen& picture = game.picture();
        std::vector<engine::Color> colors;
        for (const engine::Rect& box : inView) {
            for (float y = box.minY(); y < box.maxY(); ++y) {
                for (float x = box.minX(); x < box.maxX(); ++x) colors.push_back(picture.colorAt({x, y}));
            }
        }
        return colors;
    };
    // Must be taken before the loop below, which hides the dialog's parts and does not bring them
    // back.
    const std::vector<engine::Color> withTheResult = drawn();
    // What the dialog shows goes; its dimming stays.
    for (const engine::Ref<engine::Node>& child : background->parent()->children()) {
        if (!dynamic_cast<engine::ColorLayer*>(child.get())) child->setVisible(false);
    }
    const std::vector<engine::Color> withoutIt = drawn();
    int mostShade = 0;
    for (std::size_t point = 0; point < withoutIt.size(); ++point) {
        const engine::Color &seen = withTheResult[point], &bare = withoutIt[point];
        // Keeps the largest difference in one channel: going from 150 to 120 in green alone gives
        // 30 and fails. The differences are signed, so points that became lighter count too.
        mostShade =
            std::max({mostShade, std::abs(seen.r - bare.r), std::abs(seen.g - bare.g), std::abs(seen.b - bare.b)});
    }
    EXPECT_LE(mostShade, kShadowsMostShade);
}

INSTANTIATE_TEST_SUITE_P(EitherSeat, OnlineRounds, testing::Values(0, 1));

}  // namespace
}  // namespace Mahjong
