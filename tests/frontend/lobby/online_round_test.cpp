// Online rounds from the lobby to the table and back, with the table checked against the model and the server.

#include "framework/widgets/number_label.h"
#include "lobby_test.h"
#include "support/table_views/table_views.h"
#include "table/tiles/game_play_tiles_layer.h"

namespace Mahjong {
namespace {

/// The player draws 1m and 9m, which are of no use, and then wins on red.
const support::FixedDeal kReadyHand{"123456789 EE RR", "SSS WWW NNN GGG B", "1 5 9 2 R"};
/// The house wins with its first draw.
const support::FixedDeal kLoss{"1245 77 99 EE RR S", "SSS WWW NNN GGG B", "3 B"};

class OnlineRound : public LobbyTest {
protected:
    // Returns as soon as the table is on show; an opponent or a round may still be to come.
    [[nodiscard]] bool sitDown() { return player.enterLobby() && game.tap("quickgame") && waitForTable(); }

    std::string differenceFromModel() { return support::differenceFromModel(*game.find<GamePlayTilesLayer>()); }

    // An ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // as well. The table is compared before each turn, and a turn that cannot be played ends the
    // loop.
    void playCheckedRound() {
        while (game.dialogName() != "gameResult") {
            ASSERT_EQ(differenceFromModel(), "");
            ASSERT_TRUE(player.playTurn());
        }
        EXPECT_EQ(table.refusedAnswers(), 0);
    }

    support::GameServer& table = servers.game;
};

class EverySeat : public OnlineRound, public testing::WithParamInterface<int> {};

TEST_P(EverySeat, AMatchThatComesAfterTheTableIsOnShowIsPlayedAndBooked) {
    table.playerSeat = GetParam();
    // The match takes longer than the change of scene, so the table is first shown without an
    // opponent.
    lobby.matchingSeconds = 3;
    ASSERT_TRUE(sitDown() && player.startRound({}));
    ASSERT_NO_FATAL_FAILURE(playCheckedRound());
    ASSERT_TRUE(game.tap("exitGame", 30) && player.waitForLobby());
    EXPECT_EQ(table.roundsFinished(), 1);
    EXPECT_EQ(game.find<Quillmere::NumberLabel>("scorelabel")->number(), servers.wallet.coins());
}

TEST_F(OnlineRound, DoublingsAreAgreedBetweenRounds) {
    table.houseProposesDoubling = true;
    // The draws alternate, beginning with the player: 1 and 9 are useless, and R, the fifth tile,
    // completes the hand. Here playToResult handles everything after 1m.
    ASSERT_TRUE(sitDown() && player.startRound(kReadyHand) && player.discard("1m") && player.playToResult());
    EXPECT_GT(servers.wallet.coins(), support::PlatformServer::kStartingCoins);

    // Has to be set before the tap, which leads straight into the next round.
    table.nextDeal = kLoss;
    ASSERT_TRUE(game.tap("double", 30) && game.waitForDialog("") && player.waitForTurn());
    // The player has drawn the 3 and gives away S; the house then draws B, the partner of its
    // single B, and wins.
    ASSERT_TRUE(player.discard("S") && player.playToResult());
    ASSERT_TRUE(game.tap("yes", 30) && game.waitForDialog("") && player.waitForTurn());
    EXPECT_EQ(differenceFromModel(), "");
    EXPECT_EQ(table.roundsFinished(), 2);
    EXPECT_EQ(localPlayer()->coins, servers.wallet.coins());
}

TEST_P(EverySeat, ADroppedRoundIsResumedAndWon) {
    table.playerSeat = GetParam();
    ASSERT_TRUE(sitDown() && player.startRound(kReadyHand) && player.discard("1m"));
    table.cutConnection();
    ASSERT_TRUE(waitForWords("LoginSucceedInGame") && player.waitForLobby());
    // The same run of the game is told of its open round again and is not taken back to the table;
    // only a new run resumes it.
    ASSERT_TRUE(game.tap("quickgame") && waitForWords("LoginSucceedInGame")) << "not in the run that left it";

    table.thinkingSeconds = 3;
    ASSERT_TRUE(player.logInAsInNewRun() && game.tap("quickgame") && waitForTable());
    EXPECT_FALSE(game.find("waitingIndicator"));
    // The resumed round is being played on the player's behalf, so that has to be ended before a
    // turn can be taken by hand.
    ASSERT_TRUE(game.tap("exitTrustMode") && player.waitForTurn());
    EXPECT_TRUE(game.showsText(table.kHouseName));
    EXPECT_EQ(differenceFromModel(), "");
    // 1m went before the connection was cut, so 9m is the last useless draw before the winning R.
    ASSERT_TRUE(player.discard("9m"));
    ASSERT_NO_FATAL_FAILURE(playCheckedRound());
    EXPECT_GT(servers.wallet.coins(), support::PlatformServer::kStartingCoins);
}

INSTANTIATE_TEST_SUITE_P(Online, EverySeat, testing::Values(0, 1));

TEST_F(OnlineRound, AnIdlePlayerIsPlayedForUntilTheyComeBack) {
    table.nextDeal = kReadyHand;
    ASSERT_TRUE(sitDown());
    // Nothing is pressed until the game has taken over by itself, for which it gets up to 90
    // seconds.
    ASSERT_TRUE(game.runUntil([&] { return game.button("exitTrustMode") != nullptr; }, 90));
    ASSERT_TRUE(player.press("exitTrustMode"));
    ASSERT_NO_FATAL_FAILURE(playCheckedRound());
}

TEST_F(OnlineRound, WhenTheOpponentLeavesAnotherIsFound) {
    ASSERT_TRUE(sitDown() && game.waitForText(table.kHouseName));
    game.run(1);
    table.reportHouseLeaving();
    // Seat and deal are changed after the house has gone but before the next match, so they apply
    // to the new opponent's round.
    table.playerSeat = 1;
    table.nextDeal = kReadyHand;
    ASSERT_TRUE(player.waitForTurn());
    // The first request came from sitting down. The second is made by the game itself, as the test
    // taps nothing in between.
    EXPECT_EQ(lobby.count(LobbyCommand::kEnterRoom), 2u);
    ASSERT_TRUE(player.discard("1m"));
    ASSERT_NO_FATAL_FAILURE(playCheckedRound());

    // This time the house leaves while the result is on show, and the new search begins only with
    // the tap on continue.
    table.reportHouseLeaving();
    table.playerSeat = 0;
    ASSERT_TRUE(game.tap("continue", 30) && game.waitForDialog("") && player.waitForTurn());
    EXPECT_EQ(lobby.count(LobbyCommand::kEnterRoom), 3u);
    EXPECT_TRUE(game.showsText(table.kHouseName));
    ASSERT_NO_FATAL_FAILURE(playCheckedRound());
}

TEST_F(OnlineRound, EveryWayOutOfTheTableEndsInALobbyThatWorks) {
    // Each entry starts at a table without a round and returns whether its way out could be taken.
    // Arriving in the lobby is checked by the loop, which then sits down again for the next entry.
    const std::pair<const char*, std::function<bool()>> exits[] = {
        {"before the round", [&] { return game.tap("backToLobby"); }},
        {"during the round", [&] { return player.startRound({}) && game.tap("backToLobby"); }},
        {"sent away",
         [&] {
             game.run(1);
             table.sendPlayerAway();
             return true;
         }},
        {"lobby lost",
         [&] {
             const bool playing = player.startRound({});
             lobby.cutConnection();
             return playing && waitForWords("ServerLostToLobby") && game.tap("shellYes");
         }},
    };
    ASSERT_TRUE(sitDown());
    for (const auto& [way, leave] : exits) {
        SCOPED_TRACE(way);
        ASSERT_TRUE(leave() && player.waitForLobby());
        // Whatever round was left behind is over by now.
        lobby.loginReply.set_result(errorCode::kSuccess);
        ASSERT_TRUE(game.tap("quickgame") && waitForTable());
    }
    EXPECT_TRUE(player.startRound({}));
}

}  // namespace
}  // namespace Mahjong
