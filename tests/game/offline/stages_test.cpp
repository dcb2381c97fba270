/*
 * Plays offline rounds and checks what the game announces, which stage it ends on and what it
 * stores. A test sets up a fixed deal with play(), or a table through enterRoom(), then posts
 * requests or answers and calls game->run(1) so that they are handled. Notifications gather in
 * `heard`, so a test that counts them after a later step clears it first. Calling launch() again
 * starts the game anew, which shows what was saved and not merely held in memory. Config files are
 * replaced through one shared manager, so the order of override, use and restore matters. The last
 * test needs no game and checks the wall of tiles by itself.
 */
#include "framework/config/config_files_manager.h"
#include "game/offline/offline_table.h"

namespace Mahjong {
namespace {

using Quillmere::configFile;
using Quillmere::ConfigTree;
using testing::ElementsAre;
using testing::Key;
using Stages = OfflineTable;

TEST_F(Stages, AWinIsBookedForBothSeatsAndSurvivesARestart) {
    // The hand has four complete sets and a single R, so a second R among the draws completes the
    // pair. The loop passes on each offer until a win is among the choices, which means the deal
    // has to bring one.
    play({1, "123m 456m 789m EEE R", kIdleOpponent, "1m R"});
    while (!offered(ServerRequestType::Win)) answer(ServerRequestType::Pass);
    answer(ServerRequestType::Win);
    game->run(1);
    // The score is copied, and the loser is held by a shared pointer, before launch() replaces the
    // running game; both are compared with the stored data afterwards.
    const Coins won = result().winnerScore;
    const auto loser = std::dynamic_pointer_cast<LocalPlayerInfo>(opponentPlayer());
    EXPECT_EQ(currentGame()->bankerSeat(), kOfflinePlayerSeat);
    EXPECT_EQ(key::kPreviousLevel.in(heardOf(NotificationType_LevelChange).at(0)), 1);
    EXPECT_EQ(heardOf(NotificationType_NeedConfirmContinue).size(), 1U);

    launch();
    const LocalPlayerInfo& player = *localPlayer();
    EXPECT_EQ(player.coins, game->kStartingCoins + won);
    // Experience is a tenth of the coins won: 1200 coins would give 120. The loser's 100, checked
    // below, does not depend on the score.
    EXPECT_EQ(player.exp, won / 10);
    EXPECT_THAT((std::vector{player.playTimes, player.winCount, player.loseCount}), ElementsAre(1, 1, 0));
    // A fresh object is filled from storage by name and sex, so the checks compare the saved
    // record with the opponent that sat at the table.
    LocalPlayerInfo stored;
    stored.restoreAIPlayer(loser->roleName, loser->sex);
    EXPECT_EQ(stored.coins, loser->coins);
    EXPECT_EQ(stored.exp, 100);
    EXPECT_EQ(stored.loseCount, 1);
}

TEST_F(Stages, GoingOnlineEndsTheRoundWithoutAResult) {
    play({0, "23m 567m 789m EEE RR", kIdleOpponent, "9m"});
    // Drops what the deal announced. ElementsAre then accepts exactly the three notifications
    // below, so a round result among them would fail the test.
    heard.clear();
    postGameRequest(RequestType_SingleToLink);
    game->run(1);
    EXPECT_THAT(heard, ElementsAre(Key(NotificationType_RoundFinish), Key(NotificationType_PlayerLeft),
                                   Key(NotificationType_SingleToLink)));
    EXPECT_EQ(game->stage(), "waitingStart");
    EXPECT_EQ(currentGame(), nullptr);
    EXPECT_EQ(localPlayer()->playTimes, 0);
}

TEST_F(Stages, APurchaseResultReachesThePlayerDuringARoundAndOnItsResult) {
    // Counts the announcements caused by one purchase result. Clearing first keeps the second call
    // from counting the first one's notification again.
    const auto purchaseEnds = [&] {
        heard.clear();
        postGameRequest(RequestType_XyranRechargeResult, {key::kRechargeResult(-1)});
        game->run(1);
        return heardOf(NotificationType_XyranRechargeResult).size();
    };
    play({1, "123m 456m 789m EEE R", kIdleOpponent, "1m R"});
    EXPECT_EQ(purchaseEnds(), 1U) << "during the round";
    while (!offered(ServerRequestType::Win)) answer(ServerRequestType::Pass);
    answer(ServerRequestType::Win);
    game->run(1);
    ASSERT_TRUE(game->isAtResult());
    EXPECT_EQ(purchaseEnds(), 1U) << "on the result";
}

TEST_F(Stages, TheResultLeadsToTheHomePageThroughTheLobbyStage) {
    play({1, "", kIdleOpponent, "B"});
    postGameRequest(RequestType_LeaveGame, {key::kLeaveGameType(LeaveGameType::GoOnline)});
    game->run(1);
    EXPECT_EQ(game->stage(), "lobby");
    EXPECT_EQ(key::kReturnTarget.in(heardOf(NotificationType_ReadyBackToLobby).at(0)), ReturnTarget::HomePage);
}

TEST_F(Stages, APlayerWithoutCoinsIsGivenTheRoomsStake) {
    localPlayer()->setCoins(0);
    ASSERT_TRUE(game->enterRoom(1));
    // The stake is read from the table just entered, so the test holds for whatever amount the
    // room's file gives.
    const Coins stake = currentGame()->channel()->aiScore;
    // Looks for the amount as plain digits anywhere in the first text of a call, so the wording
    // around it may change freely.
    const auto mentionsStake = [&](const support::ShellCall& call) {
        return call.text(0).find(std::to_string(stake)) != std::string::npos;
    };
    EXPECT_TRUE(std::ranges::any_of(game->shell.calls(), mentionsStake));
    launch();
    EXPECT_EQ(localPlayer()->coins, stake);
}

TEST_F(Stages, AnUnknownRoomOrAnEmptyRosterIsRefused) {
    const std::string roster = "singlePlayer/aiPlayers";
    const ConfigTree shipped = configFile(roster);
    const auto& manager = Quillmere::ConfigFilesManager::sharedConfigManager();
    // A null roster leaves the shipped one in place, so the first case fails for the room number
    // alone and the second for the empty roster alone.
    const struct {
        int room;
        const char* opponents;
    } cases[] = {{99, nullptr}, {1, "[]"}};
    for (const auto& [room, opponents] : cases) {
        if (opponents) manager->overrideConfigFile(roster, *ConfigTree::fromJson(opponents));
        heard.clear();
        postGameRequest(RequestType_EnterChannel, {key::kChannelId(room)});
        game->run(1);
        // The roster is needed only while run() handles the request. It is put back before the
        // checks so that the next case and later tests start from the shipped one.
        manager->overrideConfigFile(roster, shipped);
        EXPECT_EQ(key::kErrorCode.in(heardOf(NotificationType_EnterChannelFinished).at(0)), errorCode::kFailed);
        EXPECT_EQ(game->stage(), "singleLobby") << room;
        EXPECT_EQ(currentGame(), nullptr) << room;
    }
}

TEST_F(Stages, AFixedDealThatNamesNoSeatKeepsTheDrawnBanker) {
    const auto& manager = Quillmere::ConfigFilesManager::sharedConfigManager();
    // Deals are numbered from one in the file: with testDealIndex 0 the key is "test1". Banker 7
    // is no seat, so the seat already drawn has to stay.
    const std::string deal = R"({"enableCustomHandTiles": true, "tests": {"test)" + std::to_string(testDealIndex + 1) +
                             R"(": {"banker": 7, "handTiles": []}}})";
    manager->overrideConfigFile(kTestDealsFile, *ConfigTree::fromJson(deal));
    ASSERT_TRUE(game->enterRoom(1) && game->startRound() && game->awaitTurn());
    EXPECT_TRUE(isSeat(currentGame()->bankerSeat()));
    EXPECT_TRUE(game->offer());
}

TEST_F(Stages, RoomsKeepTheFilesOrderAndOneWithoutANumberIsSkipped) {
    const std::string file = "singlePlayer/channels";
    const ConfigTree shipped = configFile(file);
    const auto& manager = Quillmere::ConfigFilesManager::sharedConfigManager();
    // Room 7 stands before room 3 to show that rooms are not sorted by number. "seven" yields no
    // room, and room 3, which gives no aiScore, gets 10000.
    manager->overrideConfigFile(file, *ConfigTree::fromJson(R"({"7": {"aiScore": 5}, "seven": {}, "3": {}})"));
    EXPECT_TRUE(game->openLobby());
    manager->overrideConfigFile(file, shipped);

    std::vector<std::pair<int, Coins>> rooms;
    for (const ChannelPtr& room : gameContext().channels()) rooms.emplace_back(room->id, room->aiScore);
    EXPECT_THAT(rooms, ElementsAre(std::pair(7, 5), std::pair(3, 10000)));
}

TEST_F(Stages, TheFansShownAreWorthWhatTheJudgeScores) {
    const CPublicJudge judge = support::twoPlayerJudge();
    for (int entry = 0; entry < rules::kFanCount; ++entry) {
        const auto [title, points] = parseFanList({entry}).front();
        // An entry worth nothing must have an empty title, and one with points must have a title;
        // a mismatch either way fails.
        EXPECT_EQ(points, judge.fanTable[entry].points) << entry;
        EXPECT_EQ(title.empty(), points == 0) << entry;
    }
}

TEST(Wall, AFaultyFixedDealStillHoldsEveryTileOnce) {
    // One 0 followed by kTileSetSize times 99 makes a row one entry longer than the whole set, and
    // 99 is no tile.
    std::string tooLong = "0";
    for (int i = 0; i < kTileSetSize; ++i) tooLong += ", 99";
    const std::string rows = "[[0, 0, 0, 0, 0, -1, \"x\", 15], [" + tooLong + "], [1, 1]]";

    Wall wall;
    wall.shuffle();
    const std::vector<int> whole = wall.tiles();
    // The first row asks for five copies of tile 0, then gives -1 and a string. Four copies are
    // dealt, and the 15 at index 7 still lands at index 7 of the hand as B, so a refused entry
    // uses up its place instead of moving the later ones forward.
    wall.arrange(*ConfigTree::fromJson(rows));
    // The comparison ignores order but counts copies, so a tile that is lost or doubled fails it.
    EXPECT_THAT(wall.tiles(), testing::UnorderedElementsAreArray(whole));
    const std::vector<int> bankers = wall.deal().front();
    EXPECT_EQ(support::textOf({bankers.begin(), bankers.begin() + 4}), "1111m");
    EXPECT_EQ(support::textOf({bankers[7]}), "B");
}

}  // namespace
}  // namespace Mahjong
