#include "rounds_fixture.h"
#include "support/standins/standins.h"

namespace Mahjong {
namespace {

/// The parameter is the seat that the server gives the player.
class OnlineRounds : public RoundsTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        servers.game.playerSeat = GetParam();
        servers.wallet.setCoins(80'000);
        ASSERT_TRUE(game.launchToHomePage(servers.settings()) && game.runUntil([] { return g_lastLoginSuccess; }));
        ASSERT_TRUE(game.tap("quickStart") && game.waitForScene(sceneName::kGamePlay));
    }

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

TEST_P(OnlineRounds, TheResultLeavesTheRoomsNameInView) {
    ASSERT_TRUE(player.press("start"));
    ASSERT_NO_FATAL_FAILURE(playGreedilyToResult());
    game.run(1);
    const engine::Node* name = game.find("roomNameSprite");
    const engine::Node* result = game.find("gameResultBackgroundSprite");
    ASSERT_TRUE(name && result);
    EXPECT_FALSE(name->worldBoundingBox().intersects(result->worldBoundingBox()));
}

INSTANTIATE_TEST_SUITE_P(EitherSeat, OnlineRounds, testing::Values(0, 1));

}  // namespace
}  // namespace Mahjong
