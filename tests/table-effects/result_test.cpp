/*
 * Takes the end-of-round dialog through wins, losses, draws and the talk about doubling that
 * follows. A test sets up the result of the round, opens the dialog on it and posts the
 * notifications that move it from page to page. Buttons reach the test through `pressed`, while
 * requests are taken with `onlyRequest`. Timers are checked from both sides, once before they fire
 * and once after.
 */
#include "effects_fixture.h"
#include "framework/config/config_files_manager.h"
#include "table-effects/result/multiplier_text.h"

namespace Mahjong {
namespace {

using namespace testing;

// Ids in "fan_defines".
constexpr int kBigThreeDragons = 1;
constexpr int kFourKongs = 3;
constexpr int kHalfFlush = 30;
constexpr int kSelfDrawnFan = 67;

class Result : public EffectsTest {
protected:
    // An earlier dialog is closed first, so a test can open the result several times. The 0.8
    // seconds pass with the dialog already shown and belong to any timing a test adds up.
    void open() {
        scene->closeCurrentDialog();
        ASSERT_TRUE(showDialog("gameResult"));
        game.run(0.8f);
    }

    void openOnline(const PlayerPtr& winner) {
        setCurrentGameModeType(GameModeType_Online);
        endRoundWithWin(winner, {kHalfFlush}, 600);
        open();
    }

    /// The one request posted since the last look.
    Parameters onlyRequest(RequestType type) {
        const auto posted = requests();
        // This is an EXPECT because an ASSERT cannot leave a function that returns a value. The
        // next line therefore has to cope with an empty list.
        EXPECT_THAT(posted, ElementsAre(Pointee(Property(&IRequest::requestID, type))));
        return posted.empty() ? Parameters() : posted[0]->parameters();
    }
};

TEST_F(Result, AWinShowsItsFansAndWhatItBrings) {
    me->roleName = "小明";
    endRoundWithWin(me, {kHalfFlush, kSelfDrawnFan}, 1400)->winnerFans = 14;
    open();
    EXPECT_THAT(game.texts(), IsSupersetOf({"小明", "混一色", "6 番", "自摸", "1 番"}));
    // The listed fans, 6 and 1, make the 7, while 14 is `winnerFans` as set above and not a sum.
    EXPECT_THAT(numbers(), ElementsAre("7", "14", "1400"));
    EXPECT_THAT(frameOf("winOrLoseSprite"), EndsWith("/win"));
    EXPECT_THAT(frameOf("coinTypeSprite"), EndsWith("/zi_fen"));
    EXPECT_FALSE(shows("levelSprite") || shows("specialSprite") || shows("up") || shows("down"));
}

TEST_F(Result, ALossOnlineShowsTheLosersScoreAndTheWinnersLevel) {
    setCurrentGameModeType(GameModeType_Online);
    opponent->level = 12;
    // The loser's score is set apart from the 900 of the win, and the numbers below show 1000, not
    // 900.
    endRoundWithWin(opponent, {kFourKongs, kBigThreeDragons}, 900)->loserScore = -1000;
    open();
    play(NotificationType_NeedConfirmContinue);
    game.run(0.5f);
    EXPECT_THAT(numbers(), ElementsAre("176", "176", "1000", "-1000"));
    EXPECT_THAT(frameOf("winOrLoseSprite"), EndsWith("/lose"));
    EXPECT_THAT(frameOf("specialSprite"), EndsWith("/shibaxueshi"));
    EXPECT_EQ(frameOf("levelSprite"), "titles/level10");
    EXPECT_FALSE(shows("raysSprite"));
}

// Nine fans fill pages of 0 to 3, 4 to 7 and 8. The first and last slots identify a page, and a
// missing label or button adds nothing to the string, so the last page reads "8 up".
TEST_F(Result, FansArePagedByFours) {
    const GameResultPtr result = endRoundWithWin(me, {}, 1);
    for (int fan = 0; fan < 9; ++fan) result->fans.emplace_back(std::to_string(fan), 1);
    open();
    const auto page = [&] {
        return textOf("fanDescription0") + textOf("fanDescription3") + (game.button("up") ? " up" : "") +
               (game.button("down") ? " down" : "");
    };
    EXPECT_EQ(page(), "03 down");
    for (const auto& [button, expected] : {std::pair{"down", "47 up down"}, {"down", "8 up"}, {"up", "47 up down"}}) {
        ASSERT_TRUE(game.tap(button));
        EXPECT_EQ(page(), expected);
    }
}

TEST_F(Result, MultipliersAreListedInOrderAndAMissionCountsOnlyForTheWinner) {
    const auto text = [&] { return multiplierText(multipliersOf(me), {}); };
    EXPECT_EQ(text(), " =");
    me->gameData->doubleCount = 2;
    opponent->gameData->roundMultiple = 2;
    startMission("pengRed", me);
    // The bracketed 4 belongs to the double count of 2, the next factor is the opponent's round
    // multiple, and X 3 comes from the mission.
    EXPECT_EQ(text(), "X 2(4) X 2 X 3 =");
    startMission("pengRed", opponent);
    EXPECT_EQ(text(), "X 2(4) X 2 =");
    // A count of 1000 is written as 62, and 2 to the power of 62 still fits a signed 64-bit
    // integer.
    me->gameData->doubleCount = 1000;
    EXPECT_THAT(text(), StartsWith("X 62("));
}

// First there is a game without a result or an offer, then no game at all. The dialogs are asked
// for one after another without closing, so one that stayed up would get in the way of the next.
TEST_F(Result, WithNothingToShowADialogDoesNotBlockTheNext) {
    for (const bool atTable : {true, false}) {
        if (!atTable) gameContext().releaseCurrentGameInfo();
        for (const char* name : {"gameResult", "winRequest", "waitingForDouble"}) {
            showDialog(name);
            EXPECT_FALSE(scene->isDialogShowing()) << name;
        }
    }
}

TEST_F(Result, OfflineTheContinuePageWaitsForThePlayer) {
    endRoundWithWin(me, {kHalfFlush}, 600);
    open();
    play(NotificationType_NeedConfirmContinue);
    play(NotificationType_NeedConfirmContinue);
    game.run(1);
    EXPECT_FALSE(shows("continue") || shows("lianwang"));
    game.run(10);
    EXPECT_THAT(pressed, IsEmpty());
    // The results of the taps are not checked here; `pressed` shows that each button answered, and
    // in this order.
    for (const char* tag : {"lianwang", "continue", "exitGame"}) game.tap(tag);
    EXPECT_THAT(pressed, ElementsAre("lianwang", "continue", "exitGame"));
}

TEST_F(Result, TheWinnerProposesADoublingAndTheDoubledRoundStarts) {
    me->gameData->roundMultiple = 2;
    openOnline(me);
    play(NotificationType_NeedWinnerDouble);
    EXPECT_TRUE(game.showsFrame("gamePlay/gameResult/button/4beikaishi"));
    ASSERT_TRUE(game.tap("double"));
    // Time goes on after the tap, and `onlyRequest` then fails if anything was sent besides the
    // proposal.
    game.run(7);
    const Parameters proposal = onlyRequest(RequestType_Double);
    EXPECT_TRUE(key::kIsAgree.in(proposal));
    EXPECT_EQ(key::kDoubleRequestType.in(proposal), DoubleRequestType::NextRound);
    EXPECT_FALSE(shows("double") || shows("continue"));

    play(NotificationType_WaitOtherConfirm);
    EXPECT_THAT(textOf("waitingDoubleLabel"), HasSubstr("已提议"));

    currentGame()->setBankerSeat(me->seat);
    me->gameData->roundMultiple = 4;
    play(NotificationType_NeedStartNewRoundWithDouble);
    EXPECT_THAT(frameOf("doubleSprite"), EndsWith("doubelResult/4bei"));
    EXPECT_FALSE(shows("winOrLoseSprite") || shows("gameResultBackgroundSprite"));
    // No press after 4.8 seconds and exactly one by 14.8 show that the dialog continues by itself.
    game.run(4.8f);
    EXPECT_THAT(pressed, IsEmpty());
    game.run(10);
    EXPECT_THAT(pressed, ElementsAre("continue"));
}

TEST_F(Result, ASilentWinnerDeclinesAndIsNotAskedToContinueAgain) {
    openOnline(me);
    play(NotificationType_NeedWinnerDouble);
    game.run(13);
    EXPECT_FALSE(key::kIsAgree.in(onlyRequest(RequestType_Double)));

    play(NotificationType_NeedConfirmContinue);
    game.run(5.8f);
    EXPECT_FALSE(shows("continue"));
    EXPECT_THAT(pressed, IsEmpty());
    game.run(10);
    EXPECT_THAT(pressed, ElementsAre("continue"));
}

TEST_F(Result, TheLoserAnswersAProposalOnce) {
    openOnline(opponent);
    play(NotificationType_WaitOtherConfirm);
    EXPECT_THAT(textOf("waitingDoubleLabel"), HasSubstr("等待对方决定"));
    currentGame()->setCurrentDoubleAmount(8);
    // An answer hides both buttons, and posting the question again brings them back for the other
    // answer.
    for (const std::string answer : {"yes", "no"}) {
        play(NotificationType_NeedLosterDouble);
        EXPECT_THAT(frameOf("doubleSprite"), EndsWith("/8bei"));
        ASSERT_TRUE(game.tap(answer));
        EXPECT_EQ(key::kIsAgree.in(onlyRequest(RequestType_AnswerDouble)), answer == "yes");
        EXPECT_FALSE(shows("yes") || shows("no"));
    }
}

TEST_F(Result, APlayerInTrustModeLeavesInsteadOfContinuing) {
    me->gameData->inTrustMode = true;
    openOnline(opponent);
    play(NotificationType_NeedConfirmContinue);
    game.run(1.3f);
    EXPECT_EQ(key::kLeaveGameType.in(onlyRequest(RequestType_LeaveGame)), LeaveGameType::ExitFromResult);
    EXPECT_FALSE(gameContext().isPlaying() || shows("continue"));
}

TEST_F(Result, ADrawMovesOnByItselfUnlessItIsClosed) {
    endRoundDrawn();
    open();
    game.run(5);
    EXPECT_TRUE(game.showsFrame("gamePlay/gameResult/drawn"));
    // Reopening closes the first dialog after about 5.8 seconds. If its timer lived on, an extra
    // press could turn up in the final list.
    open();
    game.run(5);
    EXPECT_THAT(pressed, IsEmpty());
    game.run(10);
    // In trust mode the same wait ends in leaving instead of continuing.
    me->gameData->inTrustMode = true;
    open();
    game.run(15);
    EXPECT_THAT(pressed, ElementsAre("continue", "exitGame"));
}

TEST_F(Result, ANewLevelIsAnnounced) {
    endRoundWithWin(me, {kHalfFlush}, 600);
    const int highest = Quillmere::configFile("singlePlayer/levels").get("maxLevel", 0);
    for (const auto& [level, text] : {std::pair{3, "升到 3 级"}, {highest, "满级"}}) {
        open();
        me->level = level;
        play(NotificationType_LevelChange);
        EXPECT_TRUE(game.showsText(text));
        game.run(2.2f);
        EXPECT_FALSE(game.showsText(text));
    }
}

}  // namespace
}  // namespace Mahjong
