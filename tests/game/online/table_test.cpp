/*
 * Plays single scenarios at a table for two, from matching and dealing to results, doubling,
 * dropped connections and resuming. A test usually arranges the game server first, then drives the
 * client by requests, and compares what the screen was shown with what the servers received. Fixed
 * deals make the first offers predictable, while the last test plays random rounds and compares
 * both sides after each. Seats and deals have to be set before the client sits down or gets ready,
 * because the server uses them from then on.
 */
#include "XKit/XyranProtocol/protocol/VLDulpGameProtocol.pb.h"
#include "game/model/offline_channels.h"
#include "game/online/online_client.h"

namespace Mahjong {
namespace {

using com::veloran::games::mahjong::player2::game::model::proto::VLDulpReqEnterChannel;
using support::FixedDeal;
using testing::ElementsAre;
using enum ServerRequestType;

/// Far from any win, and with nothing to claim of a wind or a dragon.
constexpr char kHopelessHand[] = "1 2 4 5 7 8 9 E S W N R G";

// Four sets and a single B make 13 tiles; the B that is drawn completes the pair, so the first
// offer can be a win.
const FixedDeal kWinOnTheDeal{.player = "123 456 789 EEE B", .house = kHopelessHand, .draws = "B"};
// The house is banker here, so the one arranged draw goes to it and completes its hand.
const FixedDeal kHouseWins{
    .player = kHopelessHand, .house = "123 456 789 EEE B", .draws = "B", .playerIsBanker = false};
/// The player declares ready on a north wind and draws the winning white dragon after the house's turn.
const FixedDeal kReadyThenDrawn{.player = "123 456 789 EEE B", .house = kHopelessHand, .draws = "N S B"};

class TableTest : public OnlineTest {
public:
    static PlayerGameData& mine() { return *localPlayer()->gameData; }
    static Parameters drawnTile() { return {key::kAnswerTile(mine().lastTakenTile)}; }

    // Leaves the client at the result, where the winner is asked about doubling. A fatal failure
    // in here returns to the calling test, which goes on.
    void winOnTheDeal() {
        ASSERT_TRUE(startRound(kWinOnTheDeal));
        answer(Win);
        ASSERT_TRUE(await(NotificationType_NeedWinnerDouble));
    }

    /// The house may take its time over the win, to double first.
    void loseARound() {
        // startRound() would wait for an offer to the player, which need not come when the house
        // wins at once. The random player answers whatever offers do come.
        game.nextDeal = kHouseWins;
        ASSERT_TRUE(sitDown());
        playAtRandom(1);
        ASSERT_TRUE(ask(RequestType_GetReady, NotificationType_WaitOtherConfirm));
    }

    bool awaitSent(std::uint32_t messageId, std::size_t count = 1) {
        // Counts what the server has received so far, so a message that has already arrived
        // satisfies this at once.
        return harness.runUntil([=, this] { return game.count(messageId) >= count; });
    }

    std::string lostConnection() { return screen->last(NotificationType_LostConnection, key::kConnectionName); }
};

TEST_F(TableTest, TheTableIsEnteredOnceWhicheverComesFirstOfMatchAndStart) {
    game.playerSeat = 1;
    // The match takes 0.1 seconds, so a wait of 0 asks for the start before it and a wait of 1
    // after it.
    for (const float wait : {0.0f, 1.0f}) {
        // Without this, the second pass would also count the first pass's kEnterChannel.
        game.forgetReceived();
        ASSERT_TRUE(enterLobby());
        ASSERT_TRUE(ask(RequestType_EnterChannel, NotificationType_EnterChannelFinished, {key::kChannelId(kChannel)}));
        harness.run(wait);
        postGameRequest(RequestType_StartGame);
        harness.run(2);

        ASSERT_EQ(game.count(GameCommand::kEnterChannel), 1);
        const auto sent = game.last<VLDulpReqEnterChannel>(GameCommand::kEnterChannel);
        // The certificate contains a zero byte, so this also shows that it reaches the server in
        // full length.
        EXPECT_EQ(std::tuple(sent.roomid(), sent.roomname(), sent.btseat(), sent.tableno(), sent.certs()),
                  std::tuple(kChannel, "体验场", 1, game.kTableNumber, account.login.certificate));
        ASSERT_TRUE(leave());
    }
    harness.run(1);
    EXPECT_EQ(lobby.last<VLReqReturn>(LobbyCommand::kReturn).nchannelid(), kChannel);
    // Leaving on purpose, as both passes did, must not be taken for a lost connection.
    EXPECT_EQ(screen->count(NotificationType_LostConnection), 0);
}

TEST_F(TableTest, AGameServerThatRefusesIsReportedByName) {
    // The lobby still makes the match, so what fails is the connection to the table.
    game.stopListening();
    EXPECT_FALSE(sitDown());
    EXPECT_EQ(lostConnection(), connectionName::kGame);
}

TEST_F(TableTest, BothServersGetTheirKeepAlives) {
    ASSERT_TRUE(sitDown());
    // The lobby connection is the older one; keep-alives sent before the table opened must not
    // count towards the 64 seconds.
    lobby.forgetReceived();
    harness.run(64);
    EXPECT_EQ(lobby.count(LobbyCommand::kKeepAlive), 4);
    EXPECT_EQ(game.count(GameCommand::kKeepAlive), 3);
}

TEST_F(TableTest, WhenTheOpponentLeavesThePlayerIsMatchedAgainAndStaysReady) {
    ASSERT_TRUE(sitDown());
    game.reportHouseLeaving();
    ASSERT_TRUE(await(NotificationType_PlayerLeft));
    EXPECT_TRUE(await(NotificationType_DispatchTiles));
    // The new match brings a second connection to the game server.
    EXPECT_EQ(game.connectionsAccepted(), 2);
    // The test posts no RequestType_GetReady, so the deal above has to come from the client going
    // on by itself.
    EXPECT_EQ(game.count(GameCommand::kContinue), 1);
}

TEST_F(TableTest, APlayerWhoIsSentAwayIsBackInTheLobby) {
    ASSERT_TRUE(sitDown());
    game.sendPlayerAway();
    EXPECT_TRUE(await(NotificationType_BeingKickedOut));
    EXPECT_EQ(stage(), "lobby");
}

TEST_F(TableTest, AFailedSwitchFromOfflinePlayFindsAnOfflineRoomAgain) {
    ASSERT_TRUE(sitDown());
    // Puts the client into the state of a switch under way: the mode is already offline while the
    // online table is still open.
    setCurrentGameModeType(GameModeType_SinglePlayer);
    postGameRequest(RequestType_SingleToLinkFail);
    harness.run(1);
    EXPECT_EQ(stage(), "singleWaitingStart");
    EXPECT_EQ(currentGame()->channel()->id, loadOfflineChannels().front()->id);
    EXPECT_TRUE(opponentPlayer()->isAI);
    EXPECT_FALSE(lobby.isPlayerConnected());
    EXPECT_TRUE(game.isPlayerConnected()) << "the fallback closes the lobby connection only";
}

TEST_F(TableTest, TheGameServersPacketsCountOnlyFromItsConnection) {
    ASSERT_TRUE(sitDown());
    VLReqMahJongOpenDoor deal;
    for (int copy = 1; copy <= kHandSize; ++copy) deal.add_pnhantileid(copy);
    // The same message is sent over both connections; over the lobby's it must have no effect,
    // although its id and body are valid.
    lobby.say(GameCommand::kOpenDoor, deal);
    EXPECT_FALSE(await(NotificationType_NewRoundBegin, 1));
    game.say(GameCommand::kOpenDoor, deal);
    EXPECT_TRUE(await(NotificationType_NewRoundBegin));
    // The packet deals kHandSize tiles to the player, so the house is the one that starts with the
    // full hand.
    EXPECT_EQ(opponentPlayer()->gameData->handTiles.size(), kFullHandSize);
}

TEST_F(TableTest, TitlesAndSmileysAreShownWhenEchoed) {
    ASSERT_TRUE(sitDown());
    // Asks for the title that is already worn. The count of 1 below shows that no packet was sent
    // for it.
    postGameRequest(RequestType_ChangeTitle, {key::kTitleId(localPlayer()->currentTitle)});
    ASSERT_TRUE(ask(RequestType_ChangeTitle, NotificationType_TitleChanged, {key::kTitleId(2)}));
    EXPECT_EQ(localPlayer()->currentTitle, 2);
    EXPECT_EQ(game.count(GameCommand::kTitle), 1);

    ASSERT_TRUE(ask(RequestType_SendSmile, NotificationType_PlayerSendSmile, {key::kSmileId(5)}));
    EXPECT_EQ(screen->last(NotificationType_PlayerSendSmile, key::kSmileId), 5);
}

TEST_F(TableTest, TheOwnDiscardIsShownOnceAlsoWhenAnsweredTwice) {
    ASSERT_TRUE(startRound({.player = kHopelessHand, .house = kHopelessHand, .draws = "B"}));
    // Both answers are given before the harness runs again, so the second comes before the server
    // can have replied to the first.
    for (int tap = 0; tap < 2; ++tap) answer(Discard, drawnTile());
    // The next draw shows that the turn has moved on, so a second discard would have been counted
    // by now.
    ASSERT_TRUE(await(NotificationType_TakeTile));
    EXPECT_EQ(screen->count(NotificationType_DropTile), 1);
    EXPECT_EQ(game.count(GameCommand::kDiscardTile), 1);
}

TEST_F(TableTest, AnOfferThatTheHandCannotUseIsPassedUnseen) {
    // With its referee switched off, the server leaves the made-up offer and its answer unjudged.
    game.referees = false;
    ASSERT_TRUE(sitDown() && ask(RequestType_GetReady, NotificationType_DispatchTiles));
    VLReqMahJongRequest offer;
    // The number itself has no meaning; finding it in the answer proves that this very offer was
    // passed.
    offer.set_nrequestid(77);
    offer.set_nrequesttype(static_cast<int>(Chi | Peng));
    game.say(GameCommand::kRequest, offer);
    ASSERT_TRUE(awaitSent(GameCommand::kRequestAck));
    EXPECT_EQ(game.last<VLAckMahJongRequest>(GameCommand::kRequestAck).nrequestid(), 77);
    EXPECT_EQ(screen->count(NotificationType_ServerRequest), 0);
}

TEST_F(TableTest, DeclaringReadyOpensTheOtherHandAndMeetsTheMission) {
    ASSERT_TRUE(startRound(kReadyThenDrawn));
    // Declares ready by letting go of the N just drawn, which leaves four sets and a single B
    // waiting for its pair.
    answer(Ting, drawnTile());
    ASSERT_TRUE(awaitOffer());
    // With the player ready, this compares the opponent's real tiles instead of hidden ones.
    expectSameTableAsServer();
    EXPECT_EQ(opponentPlayer()->gameData->handTiles.front()->seat(), game.houseSeat());
    EXPECT_EQ(screen->last(NotificationType_MissionCompleted, key::kPlayerSeat), game.playerSeat);

    postGameRequest(RequestType_EnterTrushMode);
    // Waits until the harness gives up, as time is the only proof that nothing is sent.
    EXPECT_FALSE(awaitSent(GameCommand::kTrustPlay)) << "a ready hand plays itself";
}

TEST_F(TableTest, AReadyPlayerWhoDoublesDiscardsTheDrawnTile) {
    ASSERT_TRUE(startRound(kReadyThenDrawn));
    answer(Ting, drawnTile());
    ASSERT_TRUE(awaitOffer()->checkRequestType(Win));
    // Proposes to double in place of answering the win. The test sends nothing more, so the
    // discard below is the client's own doing.
    postGameRequest(RequestType_Double, {key::kDoubleRequestType(DoubleRequestType::InPlay)});
    ASSERT_TRUE(awaitSent(GameCommand::kDiscardTile));
    EXPECT_EQ(game.last<VLReqMahJongDiscardTile>(GameCommand::kDiscardTile).ntileid(), mine().lastTakenTile->ID());
    // The discard itself settles the offer; a pass as well would be a second answer to it.
    EXPECT_EQ(game.count(GameCommand::kRequestAck), 0);
    EXPECT_EQ(game.refusedAnswers(), 0);
}

TEST_F(TableTest, InTrustModeTheServersDiscardsAreShownAndItsOffersAreNot) {
    ASSERT_TRUE(startRound({.player = kHopelessHand, .house = kHopelessHand}));
    ASSERT_TRUE(ask(RequestType_EnterTrushMode, NotificationType_EnterTrustMode));
    // The test answers nothing, so these two discards were made by the server for the player's
    // seat.
    ASSERT_TRUE(harness.runUntil([] { return mine().thrownTiles.size() == 2; }));
    // The one offer shown is the one that startRound() waited for, before trust mode began.
    EXPECT_EQ(screen->count(NotificationType_ServerRequest), 1);

    ASSERT_TRUE(ask(RequestType_LeaveTrushMode, NotificationType_LeftTrustMode));
    ASSERT_TRUE(awaitOffer());
    expectSameTableAsServer();
}

TEST_F(TableTest, TheResultHoldsTheConnectionUntilItIsShown) {
    ASSERT_TRUE(startRound(kWinOnTheDeal));
    // Noted before the answer, because the winning tile leaves the hand with the result.
    const TileId winningTile = mine().lastTakenTile->ID();
    // Keeps the result from being finished on the screen, so that packets behind it have to wait.
    screen->holding = {NotificationType_ShowResult};
    answer(Win);
    EXPECT_FALSE(await(NotificationType_PlayerInfoChanged, 5));
    const auto sent = game.last<VLReqMahJongWin>(GameCommand::kWin);
    // The 5 groups are 123, 456, 789, EEE and the pair of B.
    EXPECT_EQ(std::tuple(sent.ntileid(), sent.npaoseat(), sent.asgroup_size()), std::tuple(winningTile, 0, 5));
    EXPECT_FALSE(containsTileId(mine().handTiles, winningTile));

    screen->release();
    ASSERT_TRUE(await(NotificationType_PlayerInfoChanged));
    EXPECT_GT(localPlayer()->coins, support::PlatformServer::kStartingCoins);
}

TEST_F(TableTest, TheWinnerMayDoubleTheNextRoundUpToEight) {
    winOnTheDeal();
    const Parameters proposal{key::kDoubleRequestType(DoubleRequestType::NextRound), key::kIsAgree(true)};
    for (const int multiple : {2, 4, 8}) {
        ASSERT_TRUE(ask(RequestType_Double, NotificationType_NeedStartNewRoundWithDouble, proposal));
        // Set again for each round, so that the player can win on the first draw every time.
        game.nextDeal = kWinOnTheDeal;
        ASSERT_TRUE(ask(RequestType_StartGame, NotificationType_ServerRequest));
        EXPECT_EQ(mine().roundMultiple, multiple);
        answer(Win);
        ASSERT_TRUE(await(NotificationType_NeedWinnerDouble));
    }
    // The fourth proposal would go beyond 8. It leads to the plain question whether to continue,
    // and the multiple falls back to 1.
    ASSERT_TRUE(ask(RequestType_Double, NotificationType_NeedConfirmContinue, proposal));
    EXPECT_EQ(mine().roundMultiple, 1);
}

TEST_F(TableTest, TheLoserAnswersTheWinnersProposal) {
    game.houseProposesDoubling = true;
    loseARound();
    ASSERT_TRUE(await(NotificationType_NeedLosterDouble));
    ASSERT_TRUE(ask(RequestType_AnswerDouble, NotificationType_NeedStartNewRoundWithDouble, {key::kIsAgree(true)}));
    // The multiple is kept with the winner, which is the house here and the player in the test
    // above.
    EXPECT_EQ(opponentPlayer()->gameData->roundMultiple, 2);
}

TEST_F(TableTest, ContinuingDuringASmileyDoesNotStallTheConnection) {
    winOnTheDeal();
    screen->holding = {NotificationType_PlayerSendSmile};
    game.sendSmile(game.houseSeat(), 3);
    ASSERT_TRUE(await(NotificationType_PlayerSendSmile));
    // Continues while the smiley is still being shown, so its release comes after the client has
    // moved on to the next round.
    ASSERT_TRUE(ask(RequestType_StartGame, NotificationType_PlayerGetReady));
    screen->release();
    EXPECT_TRUE(await(NotificationType_DispatchTiles));
}

TEST_F(TableTest, ADropDuringTheResultIsReportedOnlyOnContinuing) {
    winOnTheDeal();
    game.cutConnection();
    ASSERT_TRUE(await(NotificationType_NeedConfirmContinue));
    // The result stays undisturbed by the drop; the loss comes to light when the next request
    // needs the connection.
    EXPECT_EQ(screen->count(NotificationType_LostConnection), 0);
    ASSERT_TRUE(ask(RequestType_StartGame, NotificationType_LostConnection));
    EXPECT_EQ(lostConnection(), connectionName::kGame);
}

TEST_F(TableTest, AResumedRoundShowsItsMissionAndBeginsInTrustMode) {
    ASSERT_TRUE(startRound(kReadyThenDrawn));
    answer(Ting, drawnTile());
    ASSERT_TRUE(awaitOffer());
    game.cutConnection();
    ASSERT_TRUE(await(NotificationType_LostConnection) && leave());
    EXPECT_EQ(logIn(), errorCode::kLoginCanResume);

    // Stands in for the platform's text conversion, so the room name sent to the server can be
    // recognised below.
    shell.answer("convertStringFromUTF8ToGB2312", shell::Bytes{"converted"});
    ASSERT_TRUE(ask(RequestType_BreakPlay, NotificationType_BreakPlay));
    EXPECT_EQ(screen->last(NotificationType_BreakPlay, key::kErrorCode), errorCode::kResumed);
    EXPECT_EQ(game.last<VLDulpReqEnterChannelBreakPlay>(GameCommand::kBreakPlay).roomname(), "converted");

    // Cleared so that the list below begins with what RequestType_StartGame brings about.
    screen->shown.clear();
    ASSERT_TRUE(ask(RequestType_StartGame, NotificationType_EnterTrustMode));
    // Compares the exact sequence, repeats included, so a notification that is added, dropped or
    // moved fails the test.
    EXPECT_THAT(screen->types(), ElementsAre(10, 10, 12, 12, 13, 49, 16, 40, 41, 42));
    // The test answers no offer: the server draws the B and wins for the player in trust mode.
    EXPECT_TRUE(await(NotificationType_NeedConfirmContinue));
    EXPECT_EQ(currentGame()->lastGameResult()->winner, localPlayer());
}

TEST_F(TableTest, AResumeThatTheGameServerFailsEndsInTheLobby) {
    ASSERT_TRUE(startRound(kWinOnTheDeal));
    game.cutConnection();
    ASSERT_TRUE(leave());
    // The three cases are an empty reply, a cut just as the reply is sent, and no connection at
    // all. The second hook replaces the first, and no case needs undoing for the next.
    const std::function<void()> failures[] = {
        [&] { game.beforeSending = [](support::Packet& packet) { packet.body.clear(); }; },
        [&] { game.beforeSending = [&](support::Packet&) { game.cutConnection(); }; },
        [&] { game.stopListening(); },
    };
    for (const auto& arrange : failures) {
        arrange();
        ASSERT_TRUE(ask(RequestType_BreakPlay, NotificationType_BreakPlay));
        EXPECT_EQ(screen->last(NotificationType_BreakPlay, key::kErrorCode), -1);
        // Ending in the lobby is also what lets the next case ask again from the same starting
        // point.
        EXPECT_EQ(stage(), "lobby");
    }
}

TEST_F(TableTest, ARoundCanBeResumedFromATableThatIsWaiting) {
    ASSERT_TRUE(startRound(kWinOnTheDeal));
    game.cutConnection();
    ASSERT_TRUE(leave());
    // Moves on from the lobby without a match, so the client resumes from a stage other than the
    // usual one.
    controller().switchToNextStageWithCompletionFunc("waitingStart", {});
    EXPECT_TRUE(resume());
}

TEST_F(TableTest, WholeRoundsAtRandomKeepClientAndServerInStep) {
    constexpr int kRounds = 60;
    game.playerSeat = 1;
    ASSERT_TRUE(sitDown());
    playAtRandom(7);
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        // The first round needs the player to get ready; later ones continue from the result just
        // shown.
        postGameRequest(round == 0 ? RequestType_GetReady : RequestType_StartGame);
        ASSERT_TRUE(await(NotificationType_ShowResult, 120)) << "round " << round;
        expectSameTableAsServer();
        // Gives the new balance time to arrive after the result, before it is compared with the
        // wallet.
        harness.run(1);
        EXPECT_EQ(localPlayer()->coins, servers.wallet.coins());
    }
    EXPECT_EQ(game.refusedAnswers(), 0);
    for (const std::uint32_t id : {GameCommand::kChi, GameCommand::kPeng, GameCommand::kGang, GameCommand::kCall,
                                   GameCommand::kDouble, GameCommand::kWin, GameCommand::kRequestAck}) {
        // Proves that the 60 rounds were varied enough: an action that was not sent even once
        // would leave the comparison above saying nothing about it.
        EXPECT_GT(game.count(id), 0) << "no round came to send " << std::hex << id;
    }
}

}  // namespace
}  // namespace Mahjong
