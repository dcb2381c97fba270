/*
 * Plays whole offline rounds through the real scene, from sitting down to the result and on to the
 * next round or the lobby. Most tests fix the deal, so each claim, draw and win is known
 * beforehand, while one plays shuffled rounds. The moves go through `player`, and `shown` wraps
 * them to check the outcome after a step. Buttons, dialogs and tiles on screen are then compared
 * with the round's data, the coins and the last result.
 */
#include "engine/texture.h"
#include "engine/user_defaults.h"
#include "framework/bridge/profile_keys.h"
#include "rounds_fixture.h"
#include "support/table/deals.h"

namespace Mahjong {
namespace {

namespace deals = support::deals;
using testing::ElementsAre;
using testing::IsEmpty;

std::size_t countNodes(const engine::Node& node) {
    // Starts at 1 for the node itself, so a node with two leaves counts 3.
    std::size_t count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

class OfflineRounds : public RoundsTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(player.sitDown());
        support::fixMission("");
    }

    /// From right to left.
    std::vector<std::string> claimButtons() const {
        std::vector<std::string> tags{"chi", "peng", "gang", "ting", "qi"};
        // Has to come before the sorting, which reads the position of each button left in the
        // list.
        std::erase_if(tags, [&](const std::string& tag) { return !game.button(tag); });
        std::ranges::sort(tags, std::greater(), [&](const std::string& tag) { return game.button(tag)->position().x; });
        return tags;
    }
};

TEST_F(OfflineRounds, EveryClaimThenDoublingAndAWin) {
    const Coins before = localPlayer()->coins;
    ASSERT_TRUE(shown(player.startRound(deals::kEveryClaim)));
    // Sixteen faces in four copies make 64 tiles. With 13 in one hand and 14 in the other, 37 are
    // left.
    EXPECT_EQ(table().wall()->tiles().size(), 37u);
    EXPECT_THAT(claimButtons(), ElementsAre("gang"));
    ASSERT_TRUE(shown(player.press("gang")));
    ASSERT_TRUE(shown(player.discard("9m")));

    EXPECT_THAT(claimButtons(), ElementsAre("qi", "chi"));
    ASSERT_TRUE(shown(player.press("chi")));
    // The claimed 5 fits three runs, 345, 456 and 567. Tag "2" takes the one that begins with 3.
    EXPECT_TRUE(game.showsFrame("gamePlay/chi/456") && game.showsFrame("gamePlay/chi/567"));
    ASSERT_TRUE(shown(player.press("2")));
    EXPECT_EQ(mine().takeDownGroups.back()->tiles().front()->value(), 3);
    EXPECT_FALSE(table().discards(Side::Top).tiles().back()->enabled()) << "the claimed discard is dimmed";
    ASSERT_TRUE(shown(player.discard("9m")));

    EXPECT_THAT(claimButtons(), ElementsAre("qi", "peng"));
    ASSERT_TRUE(shown(player.press("peng")));
    ASSERT_TRUE(shown(player.discard("6m")));
    EXPECT_THAT(claimButtons(), ElementsAre("qi", "gang", "peng"));
    ASSERT_TRUE(shown(player.press("gang")));
    ASSERT_TRUE(shown(player.press("gang")));
    // Six tiles fewer than at the start: three replacements for the kongs, and three draws by the
    // opponent before the discards that were claimed.
    EXPECT_EQ(table().wall()->tiles().size(), 31u);

    ASSERT_EQ(game.dialogName(), "winRequest");
    EXPECT_FALSE(table().isSelecting());
    // Doubling passes up the win for now, so the round goes on and the player wins on a later
    // discard.
    ASSERT_TRUE(shown(player.press("double")));
    ASSERT_TRUE(shown(player.discard("7m")));
    ASSERT_TRUE(player.press("win"));

    ASSERT_EQ(game.dialogName(), "gameResult");
    EXPECT_EQ(lastResult()->gameDouble, 1);
    EXPECT_GT(localPlayer()->coins, before);
    // Four groups lie on the table and leave one tile in hand. The claimed one makes two.
    EXPECT_EQ(table().hand(Side::Bottom)->tiles().size(), 2u) << "the winning discard joins the hand";
    EXPECT_EQ(table().wall(), nullptr);
    EXPECT_TRUE(shown(player.startRound(deals::kDraw)));
}

TEST_F(OfflineRounds, TingCanBeCancelledShowsItsHintAndThenPlaysByItself) {
    ASSERT_TRUE(shown(player.startRound(deals::kReadyHand)));
    ASSERT_TRUE(player.press("ting"));
    EXPECT_THAT(claimButtons(), ElementsAre("qi"));
    game.tap(*player.placeOf("5m"));
    ASSERT_TRUE(player.press("qi"));
    // While ting is being chosen, only a discard that leaves the hand ready is accepted, so the
    // tap on 5m had no effect.
    EXPECT_THAT(mine().thrownTiles, IsEmpty()) << "5m does not leave the hand ready";
    EXPECT_THAT(claimButtons(), ElementsAre("ting"));
    // The tile must also still be found where it is drawn, or later touches would miss it.
    EXPECT_NE(table().tileAtPosition(*player.placeOf("5m")), nullptr);

    ASSERT_TRUE(player.press("ting"));
    // The touch is split in two because the hint shows only while the finger is down. Lifting it
    // on 1m makes the discard.
    engine::input().touchBegan(*player.placeOf("1m"));
    EXPECT_NE(game.find("pannel"), nullptr);
    engine::input().touchEnded(*player.placeOf("1m"));
    EXPECT_EQ(game.find("pannel"), nullptr);

    ASSERT_TRUE(shown(player.waitForTurn()));
    EXPECT_EQ(game.dialogName(), "winRequest");
    // The first is the 1m. The second was thrown without a tap, since a ready hand plays by
    // itself.
    ASSERT_EQ(mine().thrownTiles.size(), 2u);
    EXPECT_EQ(table().discards(Side::Bottom).tiles().front()->status(), TileObjectStatus::TingDiscard);
    EXPECT_TRUE(table().hand(Side::Top)->tiles().front()->face().isVisible());
    ASSERT_TRUE(player.playToResult());
    EXPECT_TRUE(lastResult()->winner->isLocalPlayer);
}

TEST_F(OfflineRounds, ALossShowsTheOpponentsHandAndLeadsBackToTheLobby) {
    ASSERT_TRUE(shown(player.startRound(deals::kLoss)));
    ASSERT_TRUE(shown(player.press("chi")) && shown(player.press("0")));
    ASSERT_TRUE(player.discard("S"));
    ASSERT_EQ(game.dialogName(), "gameResult");
    EXPECT_FALSE(lastResult()->winner->isLocalPlayer);
    // The hand of 13 and the S just discarded, which completes it.
    ASSERT_EQ(table().hand(Side::Top)->tiles().size(), 14u);
    for (const TileObjectPtr& tile : table().hand(Side::Top)->tiles()) EXPECT_TRUE(tile->face().isVisible());

    ASSERT_TRUE(game.tap("exitGame"));
    ASSERT_TRUE(game.waitForScene(sceneName::kSingleLobby));
    ASSERT_TRUE(game.tap("chuduanchang") && game.waitForScene(sceneName::kGamePlay));
    EXPECT_TRUE(shown(player.startRound(deals::kDraw)));
}

TEST_F(OfflineRounds, ShuffledRoundsShowTheModelAtEveryTurn) {
    ASSERT_TRUE(player.press("start"));
    for (int round = 0; round < 8; ++round) {
        // A failed ASSERT in the helper leaves only the helper, so without this wrapper the loop
        // would go on with a broken round.
        ASSERT_NO_FATAL_FAILURE(playGreedilyToResult());
        ASSERT_TRUE(goOnToNextRound());
    }
}

TEST_F(OfflineRounds, AnOpponentWithoutCoinsGivesUpTheSeatToAnother) {
    opponentPlayer()->setCoins(1);
    const PlayerPtr first = opponentPlayer();
    // The 13 tiles wait for R, and the draw is R, so the round is won at once. The opponent's
    // single coin cannot cover the loss.
    ASSERT_TRUE(player.startRound({0, "123456789m EEE R", deals::kIdleOpponent, "R"}) && player.playToResult());
    ASSERT_TRUE(shown(player.startRound(deals::kDraw)));
    EXPECT_NE(opponentPlayer(), first);
    // The newcomer's seat must have arrived flush with the upper edge of the screen.
    EXPECT_EQ(game.find("opponentSeat")->worldBoundingBox().maxY(), engine::kDesignSize.height);
}

TEST_F(OfflineRounds, ADrawnRoundEmptiesTheWallAndIsFollowedByTheNext) {
    ASSERT_TRUE(player.startRound(deals::kDraw));
    std::size_t wallAtLastTurn = 0;
    while (game.dialogName().empty()) {
        ASSERT_TRUE(shown(true));
        // Read before the turn is played, because the wall is gone once the result shows.
        wallAtLastTurn = table().wall()->tiles().size();
        ASSERT_TRUE(player.playTurn());
    }
    // At most one tile may remain at the player's last turn, which leaves the opponent a final
    // draw.
    EXPECT_LE(wallAtLastTurn, 1u);
    EXPECT_TRUE(lastResult()->drawnGame);
    EXPECT_THAT(game.soundsPlayed(),
                testing::Each(testing::AllOf(testing::Ne("tile_break"), testing::Ne("tile_flash"))));

    // Must be set before the result closes by itself, as the next round is dealt right after that.
    support::fixNextDeal(deals::kReadyHand);
    ASSERT_TRUE(game.waitForDialog(""));
    EXPECT_TRUE(shown(player.waitForTurn()));
}

TEST_F(OfflineRounds, OnlyATouchThatEndsOnATileDiscardsAndOnlyOnce) {
    ASSERT_TRUE(player.startRound(deals::kDraw));
    const engine::Point tile = *player.placeOf("5m");
    constexpr engine::Point kOffTheHand{400, 300};
    game.drag(tile, kOffTheHand);
    engine::input().touchBegan(tile);
    const engine::Point raised = *player.placeOf("5m");
    EXPECT_GT(raised.y, tile.y);
    // As when the window goes to the background under the finger.
    engine::input().touchCancelled();
    engine::input().touchBegan(tile);
    EXPECT_EQ(player.placeOf("5m"), raised) << "the next touch raises the tile no higher";
    engine::input().touchMoved(kOffTheHand);
    EXPECT_EQ(player.placeOf("5m"), tile) << "nor leaves it raised when the finger slides off";
    engine::input().touchEnded(kOffTheHand);
    // Gives a mistaken discard time to happen before the hand is checked.
    game.run(1);
    EXPECT_THAT(mine().thrownTiles, IsEmpty());

    // The tile under the end of the touch counts, not the one where it began: 5m goes although the
    // finger came down on 1m. The tap on 9m comes after the turn is used up and is ignored.
    game.drag(*player.placeOf("1m"), tile);
    game.tap(*player.placeOf("9m"));
    ASSERT_TRUE(shown(player.waitForTurn()));
    ASSERT_EQ(mine().thrownTiles.size(), 1u);
    EXPECT_EQ(mine().thrownTiles[0]->value(), 5);
}

TEST_F(OfflineRounds, GoingBackDuringARoundAsksFirst) {
    ASSERT_TRUE(player.startRound(deals::kDraw));
    game.pressBack();
    ASSERT_EQ(game.dialogName(), "exitToLobby");
    // The second press only closes the question, and the round can be played on.
    game.pressBack();
    ASSERT_TRUE(shown(player.playTurn()));

    ASSERT_TRUE(game.tap("backToLobby"));
    EXPECT_TRUE(game.waitForScene(sceneName::kSingleLobby)) << "the dialog's count-down confirms";
}

TEST_F(OfflineRounds, TheBackKeyClosesTheResultAndLeavesTheTable) {
    ASSERT_TRUE(player.startRound({0, "123456789m EEE R", deals::kIdleOpponent, "R"}) && player.playToResult());
    ASSERT_EQ(game.dialogName(), "gameResult");
    game.pressBack();
    EXPECT_EQ(game.dialogName(), "");
    game.pressBack();
    ASSERT_TRUE(game.waitForScene(sceneName::kSingleLobby));
    EXPECT_TRUE(game.tap("chuduanchang") && game.waitForScene(sceneName::kGamePlay));
}

// The parameter is the number of seconds between taking the win and pressing back.
class LeavingAfterAWin : public OfflineRounds, public testing::WithParamInterface<float> {};

TEST_P(LeavingAfterAWin, WaitsUntilTheWinIsBooked) {
    const Coins before = localPlayer()->coins;
    ASSERT_TRUE(player.startRound({0, "123456789m EEE R", deals::kIdleOpponent, "R"}) && game.tap("win"));
    game.run(GetParam());
    // An ASSERT, because the test proves nothing if the coins have already arrived before the
    // player leaves.
    ASSERT_EQ(localPlayer()->coins, before);
    game.pressBack();
    ASSERT_TRUE(game.waitForScene(sceneName::kSingleLobby));
    // Reads the stored profile, which has to hold the win even though the table was left early.
    EXPECT_GT(engine::userDefaults().getInt(Quillmere::profileKey::kScores, 0), before);
}

INSTANTIATE_TEST_SUITE_P(DuringBannerAndReveal, LeavingAfterAWin, testing::Values(0.2f, 2.2f));

TEST_F(OfflineRounds, FiftyRoundsLeaveNoMoreNodesOrTexturesThanTwo) {
    // Rich enough not to be replaced by another opponent, and the figures keep their lengths.
    const auto countsAfterRound = [&] {
        for (const PlayerPtr& seated : {PlayerPtr(localPlayer()), opponentPlayer()}) seated->setCoins(500'000);
        // Keeps experience from adding up over the rounds, so each one starts from the same state.
        localPlayer()->setExp(0);
        EXPECT_TRUE(player.startRound({0, "123456789m EE RR", deals::kIdleOpponent, "1m R"}) && player.playToResult());
        game.run(3);
        game.picture();
        // Counts from the table's parent, so that layers left beside the table are noticed too.
        return std::pair(countNodes(*table().parent()), engine::Texture::liveCount());
    };
    // The first round may load things that stay for good, so the second sets the measure. The loop
    // plays rounds 3 to 49 and the last line the 50th.
    countsAfterRound();
    const auto afterSecond = countsAfterRound();
    for (int round = 3; round < 50 && !HasFailure(); ++round) countsAfterRound();
    EXPECT_EQ(countsAfterRound(), afterSecond);
}

}  // namespace
}  // namespace Mahjong
