/*
 * Checks the steps that carry a round forward by running them against a seated table and comparing
 * the notifications shown, the completion callbacks and the game data left behind. A step is
 * started with a callback, the harness is run, and the fixture's screen is then read for types and
 * parameters. Several tests first turn a command into its protocol message and feed that message
 * to the matching step, so both directions are checked against each other.
 */
#include "game/seated_test.h"
#include "game/stages/commands/game_commands.h"
#include "game/stages/common/playing_steps.h"
#include "game/stages/common/table_steps.h"

namespace Mahjong {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StepsTest : public SeatedTest {
public:
    /// Runs a step to its end, which must complete once, and answers what it has shown.
    std::vector<unsigned> run(const std::function<void(Completion)>& step) {
        // Drops what earlier steps have shown, so the answer covers this step alone.
        screen->shown.clear();
        int completions = 0;
        // Counting, instead of setting a flag, makes a step that completes twice fail just like
        // one that never completes.
        step([&] { ++completions; });
        harness.run(1);
        EXPECT_EQ(completions, 1);
        return screen->types();
    }

    std::vector<unsigned> finishRound(PlayerPtr winner) {
        const auto result = std::make_shared<GameResultInfo>();
        // Must be read before the next line moves from winner; a null winner stands for a drawn
        // round.
        result->drawnGame = !winner;
        result->winner = std::move(winner);
        return run([&](Completion done) { PlayingSteps::onRoundFinish(result, done); });
    }
};

TEST_F(StepsTest, OnlyATablesFirstRoundShowsTheBankerDice) {
    // The dice pair is ordered by seat, not by argument: with seat 1 as banker, 6 and 2 become (2,
    // 6), while seat 0 with 2 and 6 gives (6, 2) in a later test.
    WaitingSteps::setBanker(1, 6, 2);
    EXPECT_THAT(run(PlayingSteps::onRoundBegin), ElementsAre(13, 14, 15, 16, 14, 17));
    EXPECT_EQ(key::kDices.in(screen->shown[1].parameters), Dices(2, 6)) << "the banker has the higher die";

    EXPECT_THAT(finishRound(nullptr), ElementsAre(NotificationType_RoundFinish));
    // The finished round makes the difference: the first 14, which carried the banker's dice, is
    // missing, while the 14 before the 17 remains.
    EXPECT_THAT(run(PlayingSteps::onRoundBegin), ElementsAre(13, 15, 16, 14, 17));
}

TEST_F(StepsTest, OnlyTheBankerBeforeAnyDiscardWinsOnTheDeal) {
    currentGame()->setBankerSeat(0);
    // Finishes the round anew at each call, so the three wins below differ just in the winner's
    // seat and in whether the banker has thrown a tile.
    const auto eventOfWinBy = [&](int seat) {
        finishRound(seatedPlayer(seat));
        return screen->last(NotificationType_EventOccur, key::kEventType);
    };
    EXPECT_EQ(eventOfWinBy(0), GameEventType::WinOnDeal);
    EXPECT_EQ(eventOfWinBy(1), GameEventType::Win);
    // One thrown tile on the banker's own record is enough to turn the same win into an ordinary
    // one.
    data(0).lastThrownTile = tile(0x01);
    EXPECT_EQ(eventOfWinBy(0), GameEventType::Win);
}

TEST_F(StepsTest, AStepForAnEmptySeatOnlyCompletesAndALateOneDoesNothing) {
    // Nobody sits on seat 7. The step must still complete, because run expects exactly one
    // completion even when nothing is shown.
    EXPECT_THAT(run([](Completion done) { PlayingSteps::onPlayTakeTile(7, 0x01, true, done); }), IsEmpty());
    EXPECT_THAT(run([](Completion done) { WaitingSteps::onPlayGetReady(7, done); }), IsEmpty());
    EXPECT_THAT(run([](Completion done) { PlayingSteps::onMessionCompleted(localPlayer(), done); }), IsEmpty());

    gameContext().setIsPlaying(false);
    // Called without run, which would demand a completion; here a completion is itself the
    // failure, and the hand must stay as it was.
    PlayingSteps::onPlayTakeTile(0, 0x01, true, [] { FAIL(); });
    harness.run(1);
    EXPECT_THAT(data(0).handTiles, IsEmpty());
}

TEST_F(StepsTest, AWinShownAfterThePlayerHasLeftDoesNotEndAnotherTablesRound) {
    const auto result = std::make_shared<GameResultInfo>();
    result->winner = localPlayer();
    PlayingSteps::onRoundFinish(result, [] { FAIL(); });
    // Replaces the game after the step has started but before the harness runs, so whatever the
    // step still has pending meets a different game, which must go on playing.
    gameContext().createNewGameInfo(0);
    gameContext().setIsPlaying(true);
    harness.run(1);
    EXPECT_TRUE(gameContext().isPlaying());
}

// Each claim goes out as a command and comes back as the server's announcement.
TEST_F(StepsTest, ClaimsNameTheTileThatMakesThemAndKeepItsOwner) {
    // The claims below use up this hand: 0x21 and 0x41 go into the chi around 0x31, the three
    // 0x30x tiles into the exposed kong, and 0x84 joins the triplet already laid down.
    deal(0, {0x21, 0x41, 0x301, 0x302, 0x303, 0x84});
    data(0).takeDownGroups = {meld(TileGroupType::Triplet, {0x81, 0x82, 0x83})};
    const auto lastMeld = [&] { return screen->last(NotificationType_TakeDownGroup, key::kTileGroup); };

    const auto chi = messageOf<VLReqMahJongChi>(ReqChiCommand(0, 9, *checkChi(data(0).handTiles, tile(0x31, 1))[0]));
    EXPECT_EQ(chi->ntileid(), 0x31);
    EXPECT_THAT(run([&](Completion done) { PlayingSteps::onPlayChiTile(chi, done); }),
                ElementsAre(NotificationType_EventOccur, NotificationType_TakeDownGroup));
    EXPECT_THAT(seatsOf(lastMeld()), ElementsAre(0, 1, 0));

    // Sends the first choice through its command and plays the resulting message, then answers the
    // kong type and tile that the message named.
    const auto kong = [&](const TileGroups& choices) {
        const auto message = messageOf<VLReqMahJongGang>(ReqGangCommand(0, 9, *choices.at(0)));
        run([&](Completion done) { PlayingSteps::onPlayGangTile(message, done); });
        return std::pair(static_cast<GangType>(message->ngangtype()), message->ntileid());
    };
    // Seat 1 owns this tile, and the finished kong must still say so: the seats read 0, 0, 0, 1.
    data(1).lastThrownTile = tile(0x304, 1);
    EXPECT_EQ(kong(checkGang(data(0).handTiles, data(1).lastThrownTile)), std::pair(GangType::Exposed, 0x304));
    EXPECT_THAT(seatsOf(lastMeld()), ElementsAre(0, 0, 0, 1));
    EXPECT_EQ(kong(checkBuGang(data(0).handTiles, data(0).takeDownGroups)), std::pair(GangType::Added, 0x84));
    EXPECT_EQ(currentGame()->paoTile()->ID(), 0x84);
    EXPECT_THAT(data(0).handTiles, IsEmpty());
    // The added kong grows the existing triplet instead of laying a new group, so the total is
    // that one, the chi and the exposed kong.
    EXPECT_EQ(data(0).takeDownGroups.size(), 3);
}

TEST_F(StepsTest, ATingIsShownAfterItsDiscardAndOnlyTheFirstTurnsIsOfType2) {
    deal(0, {0x01, 0x11});
    const auto call = messageOf<VLAckMahJongCall>(AckTingCommand(0, 9, 0x11));
    EXPECT_EQ(call->ncalltype(), 2);
    EXPECT_THAT(run([&](Completion done) { PlayingSteps::onPlayTingTile(call, done); }),
                ElementsAre(NotificationType_DropTile, NotificationType_EventOccur));
    EXPECT_TRUE(data(0).hasTing);
    // No argument says which turn it is. The command takes that from the game, where seat 0 has
    // discarded since the first call, so the type falls from 2 to 1.
    EXPECT_EQ(messageOf<VLAckMahJongCall>(AckTingCommand(0, 9, 0x01))->ncalltype(), 1);
}

TEST_F(StepsTest, ATableKeepsItsBankerAcrossRoundsAndStaysForAnUnknownChannel) {
    WaitingSteps::setBanker(0, 2, 6);
    // Names another seat and other dice, and neither may replace the first banker.
    WaitingSteps::setBanker(5, 1, 1);
    EXPECT_EQ(std::pair(currentGame()->bankerSeat(), currentGame()->bankerDices()), std::pair(0, Dices(6, 2)));

    currentGame()->setLastGameResult(std::make_shared<GameResultInfo>());
    // New dice clear the last result but leave the banker's seat alone.
    WaitingSteps::setDice(3, 4);
    EXPECT_EQ(currentGame()->lastGameResult(), nullptr);
    EXPECT_EQ(std::pair(currentGame()->bankerSeat(), currentGame()->dices()), std::pair(0, Dices(3, 4)));

    // Held so that the comparison is by identity: a refused creation must leave this very object
    // in place.
    const GameInfoPtr table = currentGame();
    EXPECT_FALSE(gameContext().createNewGameInfo(99));
    EXPECT_EQ(currentGame(), table);
}

TEST_F(StepsTest, GettingReadyEndsTrustModeAndSaysWhetherItIsTheLocalPlayer) {
    for (const int seat : {0, 1}) {
        // Switched on first, so that finding it off afterwards proves the step did it.
        data(seat).inTrustMode = true;
        run([&](Completion done) { WaitingSteps::onPlayGetReady(seat, done); });
        EXPECT_TRUE(seatedPlayer(seat)->isReady);
        EXPECT_FALSE(data(seat).inTrustMode);
        EXPECT_EQ(screen->last(NotificationType_PlayerGetReady, key::kIsLocalPlayer), seat == 0);
    }
}

TEST_F(StepsTest, CommandsLeaveUnsetWhatTheTableCannotName) {
    // This command has a message id but no packet, so null is a valid answer from getPacket.
    EXPECT_EQ(RestoredCommand().getPacket(), nullptr);
    EXPECT_EQ(RestoredCommand().messageId(), 0x301C);
    EXPECT_EQ(messageOf<VLReqMahJongDiscardTile>(ReqThrowTileCommand(0, 9, kHiddenTileId))->ntileid(), -1)
        << "the 32-bit id is sign-extended";

    const auto kong = [&](TileGroupType type) {
        return messageOf<VLReqMahJongGang>(ReqGangCommand(0, 9, *meld(type, {0x81, 0x82, 0x83, 0x84})));
    };
    // The type is known from the group, but the tile would be the one that joins a laid-down
    // triplet, and seat 0 has none here.
    const auto added = kong(TileGroupType::AddedKong);
    EXPECT_EQ(std::tuple(added->has_ngangtype(), added->ngangtype(), added->has_ntileid()), std::tuple(true, 2, false))
        << "no triplet to add to";
    // A pair is no kong, so type and tile both stay unset, yet the ids of its tiles are still
    // sent.
    const auto pair = kong(TileGroupType::Pair);
    EXPECT_FALSE(pair->has_ngangtype() || pair->has_ntileid());
    EXPECT_THAT(pair->pngangtileid(), ElementsAre(0x81, 0x82, 0x83, 0x84));
}

}  // namespace
}  // namespace Mahjong
