/*
 * Covers the result dialog from its first page through the doubling talks to the moment it
 * continues or leaves. A test first ends a round in the model, then opens the dialog and steers it
 * with notifications, taps and the passing of time. What comes out is read from the texts and
 * frames on screen, from the requests posted, or from `pressed`, which also gets the buttons that
 * the dialog presses by itself when a count-down ends.
 */
#include "effects_fixture.h"
#include "framework/config/config_files_manager.h"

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
    void open() {
        // Several tests open the dialog more than once, so one left over from the last time has to
        // go first.
        scene->closeCurrentDialog();
        // A failed ASSERT leaves only this method, and the calling test runs on.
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
        EXPECT_THAT(posted, ElementsAre(Pointee(Property(&IRequest::requestID, type))));
        // With no request the expectation above has already failed. The empty parameters keep
        // posted[0] from being read out of range.
        return posted.empty() ? Parameters() : posted[0]->parameters();
    }
};

TEST_F(Result, AWinShowsItsFansAndWhatItBrings) {
    me->roleName = "小明";
    endRoundWithWin(me, {kHalfFlush, kSelfDrawnFan}, 1400)->winnerFans = 14;
    open();
    EXPECT_THAT(game.texts(), IsSupersetOf({"小明", "混一色", "6 番", "自摸", "1 番"}));
    // 7 is the sum of the listed fans, 6 + 1. The 14 and the 1400 are the values put into the
    // result above and do not follow from the 7.
    EXPECT_THAT(numbers(), ElementsAre("7", "14", "1400"));
    EXPECT_THAT(frameOf("winOrLoseSprite"), EndsWith("/win"));
    EXPECT_THAT(frameOf("coinTypeSprite"), EndsWith("/zi_fen"));
    EXPECT_FALSE(shows("levelSprite") || shows("specialSprite") || shows("up") || shows("down"));
}

TEST_F(Result, ALossOnlineShowsTheLosersScoreAndTheWinnersLevel) {
    setCurrentGameModeType(GameModeType_Online);
    opponent->level = 12;
    endRoundWithWin(opponent, {kFourKongs, kBigThreeDragons}, 900)->loserScore = -1000;
    open();
    play(NotificationType_NeedConfirmContinue);
    game.run(0.5f);
    // The loser sees the loserScore of -1000, and the winner's 900 appears nowhere. Both 176 come
    // from two fans of 88 each.
    EXPECT_THAT(numbers(), ElementsAre("176", "176", "1000", "-1000"));
    EXPECT_THAT(frameOf("winOrLoseSprite"), EndsWith("/lose"));
    EXPECT_THAT(frameOf("specialSprite"), EndsWith("/shibaxueshi"));
    // Level 12 gets the picture of level 10, so one title serves more than one level.
    EXPECT_EQ(frameOf("levelSprite"), "titles/level10");
    EXPECT_FALSE(shows("raysSprite"));
}

TEST_F(Result, FansArePagedByFours) {
    const GameResultPtr result = endRoundWithWin(me, {}, 1);
    // The fans are named "0" to "8", which makes three pages: 0 to 3, 4 to 7 and 8 alone. They
    // must be in the result before the dialog opens.
    for (int fan = 0; fan < 9; ++fan) result->fans.emplace_back(std::to_string(fan), 1);
    open();
    const auto page = [&] {
        // Joins the first and last row of a page, so the first page reads "03" and the last, with
        // its fourth row empty, just "8".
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
    // Each doubling multiplies by 2, so 2 doublings read ×4. The exponent stops at 62, as 2^62 is
    // the largest power of two that a signed 64-bit number holds, and 1000 doublings show that
    // value.
    const struct {
        int doublings;
        int startingMultiple;
        const char* missionTakenBy;
        const char* text;
    } cases[] = {
        {0, 1, nullptr, " ="},
        {0, 0, nullptr, "="},
        {1000, 1, nullptr, "×4611686018427387904(加倍62次) ="},
        {2, 2, "opponent", "×4(加倍2次) ×2(开局) ="},
        {2, 2, "me", "×4(加倍2次) ×2(开局) ×3(任务) ="},
        {0, 1, "me", " ×3(任务) ="},
    };
    for (const auto& [doublings, startingMultiple, missionTakenBy, text] : cases) {
        SCOPED_TRACE(text);
        endRoundWithWin(me, {kHalfFlush}, 600);
        me->gameData->doubleCount = doublings;
        me->gameData->roundMultiple = 0;
        // Only the opponent carries the starting multiple here, so the dialog must find it on
        // either side and not just on the winner's.
        opponent->gameData->roundMultiple = startingMultiple;
        if (missionTakenBy) startMission("pengRed", std::string(missionTakenBy) == "me" ? me : opponent);
        open();
        EXPECT_EQ(textOf("doubleInfoLabel"), text);
    }
}

TEST_F(Result, WithNothingToShowADialogDoesNotBlockTheNext) {
    for (const bool atTable : {true, false}) {
        // Comes in the second pass because it cannot be taken back: the first pass has a table
        // without a result, the second has no game at all.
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
    // The repeat must change nothing: the buttons still come late, and a tap on each is counted
    // once.
    play(NotificationType_NeedConfirmContinue);
    game.run(1);
    EXPECT_FALSE(shows("continue") || shows("lianwang"));
    game.run(10);
    // Offline no count-down presses anything, even after 11 seconds.
    EXPECT_THAT(pressed, IsEmpty());
    for (const char* tag : {"lianwang", "continue", "exitGame"}) game.tap(tag);
    EXPECT_THAT(pressed, ElementsAre("lianwang", "continue", "exitGame"));
}

TEST_F(Result, TheWinnerProposesADoublingAndTheDoubledRoundStarts) {
    me->gameData->roundMultiple = 2;
    openOnline(me);
    play(NotificationType_NeedWinnerDouble);
    // The button offers twice the current multiple: 2 becomes 4.
    EXPECT_TRUE(game.showsFrame("gamePlay/gameResult/button/4beikaishi"));
    const auto* held = dynamic_cast<const engine::Sprite*>(game.button("double")->selectedImage());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->frameName(), "gamePlay/gameResult/button/4beikaishi");
    // The held button uses the same frame in plain white, so it is not tinted while pressed.
    EXPECT_EQ(held->color(), engine::kWhite);
    ASSERT_TRUE(game.tap("double"));
    game.run(7);
    // Besides the answer itself, this proves that no second request followed the tap during the 7
    // seconds.
    const Parameters proposal = onlyRequest(RequestType_Double);
    EXPECT_TRUE(key::kIsAgree.in(proposal));
    EXPECT_EQ(key::kDoubleRequestType.in(proposal), DoubleRequestType::NextRound);
    EXPECT_FALSE(shows("double") || shows("continue"));

    play(NotificationType_WaitOtherConfirm);
    // The same notification reads differently for a loser, who has proposed nothing, as
    // TheLoserAnswersAProposalOnce shows.
    EXPECT_THAT(textOf("waitingDoubleLabel"), HasSubstr("已提议"));

    currentGame()->setBankerSeat(me->seat);
    me->gameData->roundMultiple = 4;
    play(NotificationType_NeedStartNewRoundWithDouble);
    EXPECT_THAT(frameOf("doubleSprite"), EndsWith("doubelResult/4bei"));
    EXPECT_FALSE(shows("winOrLoseSprite") || shows("gameResultBackgroundSprite"));
    // The doubled round starts without a tap, but not before 4.8 seconds, and "continue" is
    // pressed only once.
    game.run(4.8f);
    EXPECT_THAT(pressed, IsEmpty());
    game.run(10);
    EXPECT_THAT(pressed, ElementsAre("continue"));
}

TEST_F(Result, ASilentWinnerDeclinesAndIsNotAskedToContinueAgain) {
    openOnline(me);
    play(NotificationType_NeedWinnerDouble);
    game.run(13);
    // Running out of time sends a real refusal, so the server is not left waiting for an answer.
    EXPECT_FALSE(key::kIsAgree.in(onlyRequest(RequestType_Double)));

    play(NotificationType_NeedConfirmContinue);
    game.run(5.8f);
    // No button is offered after a refusal. The dialog continues by itself, later than 5.8 seconds
    // from here.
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
    for (const std::string answer : {"yes", "no"}) {
        play(NotificationType_NeedLosterDouble);
        // The proposed amount is shown as it stands and is not doubled again.
        EXPECT_THAT(frameOf("doubleSprite"), EndsWith("/8bei"));
        ASSERT_TRUE(game.tap(answer));
        EXPECT_EQ(key::kIsAgree.in(onlyRequest(RequestType_AnswerDouble)), answer == "yes");
        EXPECT_FALSE(shows("yes") || shows("no"));
    }
}

/// The real table under the result, online.
class ResultAtTable : public ListeningTableTest {
protected:
    ResultAtTable() {
        setCurrentGameModeType(GameModeType_Online);
        scene = game.show(Quillmere::Layer::layerWithConfiguration<Quillmere::Scene>(std::string("gamePlay/scene")));
        // Discards what building the scene has posted, so that the test sees only later requests.
        requests();
    }
};

TEST_F(ResultAtTable, APlayerInTrustModeLeavesTheTableOnceInsteadOfContinuing) {
    me->gameData->inTrustMode = true;
    endRoundWithWin(opponent, {kHalfFlush}, 600);
    play(NotificationType_ShowResult);
    game.run(0.8f);
    play(NotificationType_NeedConfirmContinue);
    game.run(1.3f);
    const auto sent = requests();
    ASSERT_THAT(sent, ElementsAre(Pointee(Property(&IRequest::requestID, RequestType_LeaveGame))));
    EXPECT_EQ(key::kLeaveGameType.in(sent[0]->parameters()), LeaveGameType::ExitFromResult);
    EXPECT_FALSE(gameContext().isPlaying() || scene->isDialogShowing());
    EXPECT_EQ(shell.count("progressShowWithStatus"), 1u);
    EXPECT_TRUE(g_forceBackToLobby);
    // The leave request is already on its way, and the back key must not send another.
    game.pressBack();
    game.step(2);
    EXPECT_THAT(requests(), IsEmpty());
}

TEST_F(Result, ADrawMovesOnByItselfUnlessItIsClosed) {
    endRoundDrawn();
    open();
    game.run(5);
    EXPECT_TRUE(game.showsFrame("gamePlay/gameResult/drawn"));
    open();
    game.run(5);
    // The first dialog was closed during its count-down. If that count-down lived on, `pressed`
    // would end up with "continue" twice.
    EXPECT_THAT(pressed, IsEmpty());
    game.run(10);
    // In trust mode the same count-down ends in leaving and not in the next round.
    me->gameData->inTrustMode = true;
    open();
    game.run(15);
    EXPECT_THAT(pressed, ElementsAre("continue", "exitGame"));
}

TEST_F(Result, ANewLevelIsAnnounced) {
    endRoundWithWin(me, {kHalfFlush}, 600);
    // Taken from the configuration, since the top level is announced with words of its own instead
    // of a number.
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

TEST_F(Result, TheLevelUpFlashIsDrawnOverItsText) {
    endRoundWithWin(me, {kHalfFlush}, 600);
    open();
    me->level = 3;
    play(NotificationType_LevelChange);
    game.run(0.5f);
    // The position in this list stands for the drawing order: a node further back in it is painted
    // over the earlier ones.
    const std::vector<engine::Node*> drawn = game.visibleNodes();
    const auto flash = std::ranges::find_if(drawn, [](const engine::Node* node) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->frameName().starts_with("gamePlay/actionEffect/flash");
    });
    const auto text = std::ranges::find(drawn, game.find("changeLevel"));
    // Must come before the comparison: a flash that was not found would be end(), which lies
    // behind every node and would pass as topmost.
    ASSERT_TRUE(flash != drawn.end() && text != drawn.end());
    EXPECT_GT(flash - drawn.begin(), text - drawn.begin()) << "the flash is drawn behind its text";
}

}  // namespace
}  // namespace Mahjong
