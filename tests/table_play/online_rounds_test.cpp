/*
 * Plays three shuffled rounds against local servers, once from each seat, going through login,
 * quick start and the table as a player would.
 */
#include "rounds_fixture.h"
#include "support/standins/standins.h"

namespace Mahjong {
namespace {

/// The parameter is the seat that the server gives the player.
class OnlineRounds : public RoundsTest, public testing::WithParamInterface<int> {
protected:
    support::Standins servers;
};

TEST_P(OnlineRounds, ShuffledRoundsShowTheModelAtEveryTurn) {
    servers.game.playerSeat = GetParam();
    servers.wallet.setCoins(80'000);
    ASSERT_TRUE(game.launchToHomePage(servers.settings()) && game.runUntil([] { return g_lastLoginSuccess; }));
    ASSERT_TRUE(game.tap("quickStart") && game.waitForScene(sceneName::kGamePlay) && player.press("start"));
    for (int round = 0; round < 3; ++round) {
        // A fatal failure inside a helper only leaves that helper, so this check is what ends the
        // test.
        ASSERT_NO_FATAL_FAILURE(playGreedilyToResult());
        ASSERT_TRUE(goOnToNextRound());
    }
    EXPECT_EQ(servers.game.refusedAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(EitherSeat, OnlineRounds, testing::Values(0, 1));

}  // namespace
}  // namespace Mahjong
