// From the offline table to an online one.

#include "engine/user_defaults.h"
#include "framework/bridge/profile_keys.h"
#include "game/model/game_context.h"
#include "online_fixture.h"
#include "support/table/deals.h"

namespace {

using namespace Mahjong;
using namespace Mahjong::sceneName;

constexpr int kOfflineCoins = 100'000;

class GoingOnline : public OnlineFrontEndTest {
protected:
    GoingOnline() { game.createPlayer(); }

    bool sitDownOffline() { return launchLoggedIn() && goToOfflineTable(); }
    bool goToOfflineTable() {
        return game.tap("localGame") && game.waitForScene(kSingleLobby) && game.tap("chuduanchang") &&
               game.waitForScene(kGamePlay);
    }

    void expectAnOnlineRound() {
        // A failed assertion here ends only this helper; the calling case goes on.
        ASSERT_TRUE(game.waitForText(support::GameServer::kHouseName));
        ASSERT_TRUE(player.waitForTurn() && player.playTurn());
        EXPECT_TRUE(isOnlineMode() && isAtOnlineTable());
        EXPECT_FALSE(game.button("linkgame"));
        EXPECT_EQ(servers.game.refusedAnswers(), 0);
    }

    void expectAnOfflineRound() {
        // The button is away during an attempt to go online, so its return tells that the attempt
        // is over.
        ASSERT_TRUE(game.runUntil([&] { return game.button("linkgame") != nullptr; }));
        game.run(1);
        EXPECT_EQ(localPlayer()->coins, kOfflineCoins);
        ASSERT_TRUE(player.startRound(support::deals::kReadyHand) && player.playToResult());
        // The ready hand is played to its end and won, so the saved coins rise above the starting
        // 100,000.
        EXPECT_GT(engine::userDefaults().getInt(Quillmere::profileKey::kScores), kOfflineCoins);
    }

    // Bound to the game of the base fixture, which is constructed earlier and destroyed later.
    support::TablePlayer player{game};
};

TEST_F(GoingOnline, BeforeTheFirstRound) {
    ASSERT_TRUE(sitDownOffline() && game.tap("linkgame"));
    expectAnOnlineRound();
}

TEST_F(GoingOnline, InTheMiddleOfARound) {
    ASSERT_TRUE(sitDownOffline() && player.startRound(support::deals::kDraw) && player.playTurn());
    ASSERT_TRUE(game.tap("linkgame"));
    expectAnOnlineRound();
    // The round that was left unfinished costs nothing: the saved coins are still those of the
    // start.
    EXPECT_EQ(engine::userDefaults().getInt(Quillmere::profileKey::kScores), kOfflineCoins);
}

TEST_F(GoingOnline, FromTheResultToTheOtherSeat) {
    servers.game.playerSeat = 1;
    ASSERT_TRUE(sitDownOffline() && player.startRound(support::deals::kReadyHand) && player.playToResult());
    ASSERT_TRUE(game.tap("lianwang"));
    expectAnOnlineRound();
}

TEST_F(GoingOnline, ResumesAnInterruptedRound) {
    ASSERT_TRUE(restartDuringARound() && goToOfflineTable() && game.tap("linkgame") && roundIsResumed());
    EXPECT_TRUE(game.showsText(support::GameServer::kHouseName) && indicatorGoes());
}

TEST_F(GoingOnline, ASilentLobbyIsGivenUp) {
    // With null as its handler, the request to enter a room stays unanswered, and the game has to
    // give up by its own time-out.
    servers.lobby.onPacket(LobbyCommand::kEnterRoom, nullptr);
    ASSERT_TRUE(sitDownOffline() && game.tap("linkgame") && game.waitForNode("messageBox", kAfterATimeOut));
    EXPECT_TRUE(game.tap("shellYes") && game.waitForScene(kLobby) && indicatorGoes());
}

TEST_F(GoingOnline, WithoutANetworkTheOfflineGameGoesOn) {
    ASSERT_TRUE(player.sitDown() && player.startRound(support::deals::kDraw));
    ASSERT_TRUE(game.tap("linkgame") && sees("logintimeout"));
    expectAnOfflineRound();
}

TEST_F(GoingOnline, CanBeTriedAtAnyMomentOfTheDeal) {
    ASSERT_TRUE(player.sitDown());
    // Thirteen attempts, from 0.3 to 8.7 seconds after the start, each in a new deal.
    for (float seconds = 0.3f; seconds < 9; seconds += 0.7f) {
        SCOPED_TRACE(seconds);
        // The failure of the previous attempt may still be showing, hence the longer wait for the
        // start button.
        ASSERT_TRUE(game.tap("start", 2 * kLoginErrorTime));
        game.run(seconds);
        ASSERT_TRUE(game.tap("linkgame") && sees("logintimeout"));
    }
    expectAnOfflineRound();
}

TEST_F(GoingOnline, LeavingWhileTheFailureShowsLeadsToTheOfflineLobby) {
    ASSERT_TRUE(player.sitDown() && game.tap("linkgame") && sees("logintimeout"));
    game.pressBack();
    ASSERT_TRUE(game.waitForScene(kSingleLobby));
    // Waits past the time of the failure message, so that anything it still set off would disturb
    // the lobby before the next tap.
    game.run(2 * kLoginErrorTime);
    EXPECT_TRUE(game.tap("chuduanchang") && game.waitForScene(kGamePlay));
}

class LoginMishap : public GoingOnline, public testing::WithParamInterface<Mishap> {};

TEST_P(LoginMishap, IsExplainedAndTheOfflineGameGoesOn) {
    ASSERT_TRUE(sitDownOffline());
    // Arranged only after sitting down, so that the launch with its login and the way to the table
    // are undisturbed.
    GetParam().arrange(servers);
    ASSERT_TRUE(game.tap("linkgame") && sees(GetParam().textKey));
    // Not every mishap opens a message box. Where there is one, it must be dismissed before play
    // can go on.
    if (game.find("messageBox")) game.tap("shellYes");
    expectAnOfflineRound();
}

INSTANTIATE_TEST_SUITE_P(Platform, LoginMishap, testing::ValuesIn(kPlatformMishaps), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Lobby, LoginMishap, testing::ValuesIn(kLobbyLoginMishaps), testing::PrintToStringParamName());

// A type of its own keeps the room mishaps out of the LoginMishap case, which expects the offline
// game to go on.
class RoomMishap : public LoginMishap {};

TEST_P(RoomMishap, IsExplainedAndLeadsToTheOnlineLobby) {
    ASSERT_TRUE(sitDownOffline());
    GetParam().arrange(servers);
    ASSERT_TRUE(game.tap("linkgame") && sees(GetParam().textKey));
    EXPECT_TRUE(game.runUntil([&] { return game.sceneName() == kLobby; }));
}

INSTANTIATE_TEST_SUITE_P(Room, RoomMishap, testing::ValuesIn(kRoomMishaps), testing::PrintToStringParamName());

}  // namespace
