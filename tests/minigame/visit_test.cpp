// Entering and leaving the mini-game, its dialogs, and what can go wrong with its server.

#include "engine/label.h"
#include "game/controller/parameter_keys.h"
#include "machine_fixture.h"
#include "minigame/stage/zarlo_stage.h"
#include "support/recording_shell/recording_shell.h"

namespace Mahjong {
namespace {

// Long enough for a wait on the server to run out: an unanswered pick is still being waited for at
// 39 seconds and is given up soon after, so 45 lies beyond that limit.
constexpr float kAfterATimeOut = 45;

class Visit : public MachineTest {
protected:
    // Waits for the guide and its button, then checks which picture it shows and that none of the
    // other four buttons is there. The ASSERT leaves only this helper, so a test goes on after a
    // failure here.
    void expectGuide(int number, const char* onlyButton) {
        ASSERT_TRUE(game.waitForDialog("chargeGuide") && game.waitForNode(onlyButton));
        EXPECT_TRUE(game.showsFrame("zarloCoinsGameChargeGuide/chargeGuide" + std::to_string(number)));
        // As string_views the tags are compared with onlyButton by their characters; two plain
        // char pointers would be compared by address.
        for (const std::string_view tag : {"quickCharge", "moreCoins", "goOnGame", "dontPlay", "yes"}) {
            EXPECT_EQ(game.button(tag) != nullptr, tag == onlyButton) << tag;
        }
    }
};

TEST_F(Visit, LogsInKeepsAliveAndGoesBackToTheHomePage) {
    ASSERT_TRUE(player.enter());
    const auto login = server.last<zarlo::ReqLogin>(kReqLogin);
    EXPECT_EQ(login.fathergameid(), 23081);
    EXPECT_FALSE(login.ticket().empty());
    EXPECT_EQ(login.ticket(), localPlayer()->certification);
    EXPECT_EQ(login.rolename(), game.find<engine::Label>("roleName")->text());
    EXPECT_EQ(server.count(kReqOpenZarlo), 1u);
    expectRestWith(kCoins);

    // Running past the time-out shows two things at once: the connection is kept alive by three
    // ticks, and the wait for the login ended when the game opened, since the scene is still there
    // to be left by its button.
    game.run(kAfterATimeOut);
    EXPECT_EQ(server.count(kDuxLiveTick), 3u);
    ASSERT_TRUE(game.tap("back"));
    expectBackHome();
    EXPECT_FALSE(game.find("messageBox"));
}

TEST_F(Visit, QuickStartStillFindsATableAfterwards) {
    ASSERT_TRUE(player.enter() && game.tap("back"));
    expectBackHome();
    game.run(3);
    ASSERT_TRUE(game.tap("quickStart"));
    EXPECT_TRUE(game.waitForScene(sceneName::kGamePlay));
}

TEST_F(Visit, FromTheLobbyLeadsBackThereWithTheNewBalance) {
    ASSERT_TRUE(player.enterLobby() && game.tap("zarlo") && player.waitUntilOpen());
    // A spin without a win makes the balance differ from the one the player came with, so the
    // lobby can only show kCoins - kStake if the mini-game's change was carried over.
    ASSERT_TRUE(player.startSpin(MiniGameServer::kNoWin) && player.waitForRest() && game.tap("back"));
    ASSERT_TRUE(player.waitForLobby());
    EXPECT_TRUE(player.servers.lobby.isPlayerConnected());
    EXPECT_EQ(localPlayer()->coins, kCoins - kStake);
}

TEST_F(Visit, ARefusalDuringTheLogoStillSendsThePlayerHome) {
    server.loginReply.set_success(0);
    // The reason holds format directives on purpose. It must reach the player character for
    // character, so the server's text may not be used as a format string.
    server.loginReply.set_failreason("今天不开门 %1% %s");
    ASSERT_TRUE(player.knock() && game.waitForScene(support::MachinePlayer::kScene));
    expectSentHomeWith("今天不开门 %1% %s", 1.5f);
}

/// The login's answer says this in its `Success`.
class LoginAnswer : public Visit, public ::testing::WithParamInterface<int> {};

// Any answer but a yes shows the reason and sends no open request; the two values differ in the
// balance alone. With 0 the 4,000,000 in the answer is ignored and kCoins stays, with 2 it is
// taken over although the game stays shut.
TEST_P(LoginAnswer, OnlyAYesOpensTheGameButOnlyANoLeavesTheBalance) {
    constexpr Coins kServersCoins = 4'000'000;
    server.loginReply.set_success(GetParam());
    server.loginReply.set_failreason("请稍后再来");
    rewriteAnswers<zarlo::AckLogin>(kAckLogin, [](zarlo::AckLogin& answer) { answer.set_usermoney(kServersCoins); });
    ASSERT_TRUE(player.knock() && game.waitForScene(support::MachinePlayer::kScene));
    // The balance has to be read while the box is still up, before the way home replaces it.
    ASSERT_TRUE(game.waitForNode("messageBox"));
    // Back in the lobby, its own server names the balance.
    EXPECT_EQ(localPlayer()->coins, GetParam() == 0 ? kCoins : kServersCoins);
    expectSentHomeWith("请稍后再来");
    EXPECT_EQ(server.count(kReqOpenZarlo), 0u);
}

// 0 is the plain no, and 2 stands for an answer that is neither yes nor no.
INSTANTIATE_TEST_SUITE_P(NotAYes, LoginAnswer, ::testing::Values(0, 2));

TEST_F(Visit, TheMachinesButtonsWaitForItsLogoToGo) {
    ASSERT_TRUE(player.knock() && game.waitForScene(support::MachinePlayer::kScene));
    // Once the open request has arrived the login itself is over, so from here on it is the logo
    // that holds the buttons back.
    ASSERT_TRUE(game.runUntil([this] { return server.count(kReqOpenZarlo) == 1; }, 1));
    ASSERT_TRUE(player.scene().getEffectLayer()->isLogoShowing());
    for (const char* tag : {"goButton", "addButton", "autoFuncReverseButton", "help", "record", "charge", "back"}) {
        const engine::MenuItem* button = game.button(tag);
        ASSERT_TRUE(button) << tag;
        // The touch goes to the button's place on the screen, and its result is not asserted
        // because the press is meant to have no effect.
        game.tap(button->worldBoundingBox().center());
    }
    // Had the logo gone during the loop, the presses would prove nothing about the time it covers.
    EXPECT_TRUE(player.scene().getEffectLayer()->isLogoShowing()) << "the presses came in time";
    ASSERT_TRUE(player.waitUntilOpen());
    // Each check answers for some of the presses: no stake sent, the stake not raised, automatic
    // play off, no dialog opened, and the machine still there at rest with its full balance.
    EXPECT_EQ(server.count(kReqChipIn), 0u);
    EXPECT_EQ(player.controls().chips(), kStake);
    EXPECT_FALSE(player.controls().isAuto());
    EXPECT_EQ(game.dialogName(), "");
    expectRestWith(kCoins);
}

TEST_F(Visit, AServerThatCannotBeReachedSendsThePlayerHome) {
    server.stopListening();
    ASSERT_TRUE(player.knock() && game.waitForScene(support::MachinePlayer::kScene));
    expectSentHomeWith(xyr::localized("LoginZarloError"));
}

TEST_F(Visit, ASilentServerTimesTheLoginOut) {
    // A null handler makes the server take the request and say nothing. The login before it is
    // answered as usual, so the time-out is shown to cover the opening of the game as well.
    server.onPacket(kReqOpenZarlo, nullptr);
    ASSERT_TRUE(player.knock() && game.waitForScene(support::MachinePlayer::kScene));
    ASSERT_TRUE(game.waitForText(xyr::localized("logintimeout"), kAfterATimeOut));
    expectBackHome();
}

TEST_F(Visit, AnUnansweredPickCountsAsALostConnection) {
    server.onPacket(kReqBet, nullptr);
    ASSERT_TRUE(player.enter() && player.winSpin() && game.tap(support::MachinePlayer::kStoneLion));
    // The wait of 39 seconds must end without a box, and the next line allows only a short while
    // more. Together they pin the limit from both sides, so changing the time-out means changing
    // both numbers.
    EXPECT_FALSE(game.waitForNode("messageBox", 39));
    expectSentHomeWith(xyr::localized("NetConnectError"), 2);
}

/// The server hangs up instead of answering this request.
class Drop : public Visit, public ::testing::WithParamInterface<std::uint32_t> {};

// One walk through the machine serves all the requests, because it stops tapping as soon as the
// request under test has reached the server. For kReqLogin nothing is tapped at all; for kReqBet
// the go button and the stone lion are tapped and the last two are skipped.
TEST_P(Drop, SendsThePlayerHome) {
    server.onPacket(GetParam(), [](const support::PeerPtr& peer, const support::Packet&) { peer->close(); });
    // The spin must win and the double-up must succeed, or there would be no lion to pick and
    // nothing to collect, and the later requests would not be reached.
    server.nextSpins = {MiniGameServer::kLeastLine};
    server.nextDoubles = {true};
    ASSERT_TRUE(player.knock() && game.waitForScene(support::MachinePlayer::kScene));
    const auto isDropped = [this] { return server.count(GetParam()) > 0; };
    for (const char* tag : {"goButton", support::MachinePlayer::kStoneLion, "collectMoneyButton", "record"}) {
        // The wait of up to 4 comes before the tap, giving the previous step time to send its
        // request. When it succeeds, the || skips the tap, which would otherwise fail on a machine
        // that is already closing.
        ASSERT_TRUE(game.runUntil(isDropped, 4) || game.tap(tag));
    }
    expectSentHomeWith(xyr::localized("NetConnectError"));
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, Drop,
                         ::testing::Values(kReqLogin, kReqOpenZarlo, kReqChipIn, kReqBet, kReqCharge,
                                           kReqEntityAwardHistory));

TEST_F(Visit, TheServerMayEndTheSessionInMidSpin) {
    ASSERT_TRUE(player.enter() && player.startSpin(MiniGameServer::kLeastLine));
    // The farewell is sent before the line is cut, and the player is still told of a lost
    // connection.
    server.say(kAckCloseConnection, zarlo::AckCloseConnection());
    server.cutConnection();
    expectSentHomeWith(xyr::localized("NetConnectError"));
}

TEST_F(Visit, TheServerMayCloseTheGameAfterWhichItsStageDoesNothing) {
    ASSERT_TRUE(player.enter());
    // The shared pointer keeps the stage alive after its scene has gone, so that the two requests
    // at the end reach an existing object.
    const auto stage = sharedGameDirector()->currentStageControler()->shared_from_this();
    // A new login is under way when the server closes the game, so leaving has to end that as
    // well.
    postGameRequest(RequestType_ZarloReLogin);
    game.step(10);
    server.say(kAckCloseZarlo, zarlo::AckCloseZarlo());
    expectBackHome();
    EXPECT_FALSE(stage->processRequest(makeRequest(RequestType_ZarloLogin)));
    EXPECT_FALSE(stage->processRequest(makeRequest(RequestType_ZarloClose)));
}

TEST_F(Visit, LeavingDuringANewLoginConnectsNoMore) {
    ASSERT_TRUE(player.enter());
    // Both requests are posted before any frame runs, so the close follows directly on the new
    // login.
    postGameRequest(RequestType_ZarloReLogin);
    postGameRequest(RequestType_ZarloClose);
    expectBackHome();
    // The extra time lets a connection that was still planned show itself; the count must stay at
    // the one made on entering.
    game.run(2);
    EXPECT_EQ(server.connectionsAccepted(), 1u);
}

TEST_F(Visit, NewsAndAnswersWithoutABalanceChangeNothing) {
    ASSERT_TRUE(player.enter());
    // These messages are sent with no field set. An absent balance read as 0 would wipe out the
    // player's coins and bring up the guide for too few of them, which is why both are checked.
    server.say(kAckTipMessage, zarlo::AckTipMessage());
    server.say(kAckDoubleChanceAward, zarlo::AckDoubleChanceAward());
    server.say(kAckHugeAward, zarlo::AckHugeAward());
    server.say(kAckCharge, zarlo::AckCharge());
    server.say(kAckBet, zarlo::AckBet());
    EXPECT_FALSE(game.waitForDialog("chargeGuide", 1));
    EXPECT_EQ(localPlayer()->coins, kCoins);
    ASSERT_TRUE(player.startSpin(MiniGameServer::kNoWin));
    expectRestWith(kCoins - kStake);
}

TEST_F(Visit, TheGuideComesUpWhileTheReelsTurnAndAWinBelowItIsStillCollected) {
    // 1,000,000 is just enough to enter without the guide, as 999,999 already brings it up. The
    // stake takes the balance below the mark, so the guide appears during the spin.
    player.servers.wallet.setCoins(1'000'000);
    ASSERT_TRUE(player.enter() && player.startSpin(MiniGameServer::kLeastLine));
    ASSERT_TRUE(game.waitForDialog("chargeGuide", 0.5f));
    EXPECT_FALSE(player.controls().areReelsAtRest());
    expectGuide(1, "quickCharge");
    ASSERT_TRUE(player.waitForPanel(ZarloPanel::DoubleUp));
    // Nobody touches the double-up panel, yet the win must arrive: the balance ends at 1,000,000
    // less the stake plus the win of 40,000.
    game.run(12);
    expectRestWith(1'000'000 - kStake + kWin);
    EXPECT_EQ(game.dialogName(), "chargeGuide");
}

TEST_F(Visit, TheGuideWaitsWhileTheDoubleUpAndThePrizeShow) {
    ASSERT_TRUE(player.enter() && player.winSpin());
    // Two pieces of news come while the double-up is open. No dialog may cover it or the prize
    // after it, and then a single guide follows, the one for the heavy loss and not the one for
    // maintenance.
    server.say(kAckServerInMaintaining, zarlo::AckServerInMaintaining());
    server.say(kAckLoseTooMuch, zarlo::AckLoseTooMuch());
    game.run(1);
    EXPECT_EQ(game.dialogName(), "");
    ASSERT_TRUE(game.tap("collectMoneyButton") && player.waitForPanel(ZarloPanel::Prize));
    game.run(1);
    EXPECT_EQ(game.dialogName(), "");
    expectGuide(2, "dontPlay");
    expectRestWith(kCoins - kStake + kWin);
    ASSERT_TRUE(game.tap("dontPlay"));
    expectBackHome();
}

TEST_F(Visit, MaintenanceStopsPlayAndATouchOutsideTheGuideLeaves) {
    ASSERT_TRUE(player.enter());
    server.say(kAckServerInMaintaining, zarlo::AckServerInMaintaining());
    expectGuide(3, "yes");
    game.tap(engine::Point{20, 240});
    game.tap(engine::Point{20, 240});
    expectBackHome();
}

TEST_F(Visit, TooFewCoinsLeadToTheRechargeCentreAndAPurchaseLogsInAgain) {
    player.servers.wallet.setCoins(999'999);
    ASSERT_TRUE(player.enter());
    expectGuide(1, "quickCharge");
    ASSERT_TRUE(game.tap("quickCharge") && game.waitForDialog("chargeCenter"));
    game.run(1);
    EXPECT_FALSE(game.button("goButton")) << "the machine has slid away";

    // The wallet is filled before the purchase is reported, because the new login fetches the
    // balance.
    player.servers.wallet.setCoins(6'000'000);
    postGameRequest(RequestType_XyranRechargeResult, {key::kRechargeResult(0)});
    // The purchase makes the game log in afresh over a second connection; waiting for the second
    // open request keeps waitUntilOpen from being satisfied by the first opening.
    ASSERT_TRUE(game.runUntil([this] { return server.count(kReqOpenZarlo) == 2; }) && player.waitUntilOpen());
    EXPECT_EQ(server.connectionsAccepted(), 2u);
    // The recharge centre is still open after the new login and has to be closed before the
    // machine can be played.
    ASSERT_TRUE(game.tap("delayclose") && player.startSpin(MiniGameServer::kNoWin));
    expectRestWith(6'000'000 - 50'000);
}

TEST_F(Visit, AfterAPurchaseTheOpenedGameStopsWaitingForItsLogin) {
    ASSERT_TRUE(player.enter());
    postGameRequest(RequestType_XyranRechargeResult, {key::kRechargeResult(0)});
    ASSERT_TRUE(game.runUntil([this] { return server.count(kReqOpenZarlo) == 2; }) && player.waitUntilOpen());
    // The second login starts a wait of its own. If opening the game did not end it, the time-out
    // would strike within these 45 seconds and throw the player out.
    game.run(kAfterATimeOut);
    EXPECT_EQ(game.sceneName(), support::MachinePlayer::kScene);
    EXPECT_FALSE(game.find("messageBox") || game.showsText(xyr::localized("logintimeout")));
    ASSERT_TRUE(player.startSpin(MiniGameServer::kNoWin));
    expectRestWith(kCoins - kStake);
}

TEST_F(Visit, TheMachineSlidesAwayUnderItsRechargeCentreAndBack) {
    ASSERT_TRUE(player.enter());
    // The place is noted before the machine moves, so that its return can be measured to within
    // half a point.
    const engine::Point goPlace = game.button("goButton")->worldBoundingBox().center();
    ASSERT_TRUE(game.tap("charge") && game.waitForDialog("chargeCenter"));
    game.run(1);
    EXPECT_FALSE(game.button("goButton"));
    ASSERT_TRUE(game.tap("delayclose"));
    game.run(1);
    ASSERT_TRUE(game.button("goButton"));
    EXPECT_NEAR(game.button("goButton")->worldBoundingBox().center().y, goPlace.y, 0.5f);
    ASSERT_TRUE(player.startSpin(MiniGameServer::kNoWin));
}

TEST_F(Visit, APurchaseThatEndsBeforeTheStakeIsAnsweredWaitsForTheSpin) {
    ASSERT_TRUE(player.enter());
    // Holding back the answer to the stake puts the purchase exactly between the request and the
    // spin. A login at that moment would lose the spin, so it must wait until the reels have
    // turned and stopped.
    holdAnswer(kAckChipInResult);
    server.nextSpins = {MiniGameServer::kNoWin};
    ASSERT_TRUE(game.tap("goButton") && game.runUntil([this] { return server.count(kReqChipIn) == 1; }));
    postGameRequest(RequestType_XyranRechargeResult, {key::kRechargeResult(0)});
    game.run(0.5f);
    sendHeldAnswer();
    ASSERT_TRUE(game.waitForNode("stopButton"));
    ASSERT_TRUE(game.runUntil([this] { return server.count(kReqOpenZarlo) == 2; }) && player.waitUntilOpen());
    expectRestWith(kCoins - kStake);
}

TEST_F(Visit, APurchaseThatEndsInMidSpinWaitsForTheWinToBeCollected) {
    ASSERT_TRUE(player.enter() && player.startSpin(MiniGameServer::kLeastLine));
    postGameRequest(RequestType_XyranRechargeResult, {key::kRechargeResult(0)});
    ASSERT_TRUE(player.waitForPanel(ZarloPanel::DoubleUp));
    // The spin is not over while its win can still be doubled, so no second login may have been
    // sent yet. After the doubled win is collected the balance gains 2 * 40,000.
    EXPECT_EQ(server.count(kReqLogin), 1u);
    ASSERT_TRUE(player.pick(true) && game.tap("collectMoneyButton"));
    ASSERT_TRUE(game.runUntil([this] { return server.count(kReqOpenZarlo) == 2; }));
    expectRestWith(kCoins - kStake + 2 * kWin);
}

TEST_F(Visit, WithACarriersCardTheGuideBuysTheCheapestProductAndLeaves) {
    player.servers.wallet.setCoins(999'999);
    ASSERT_TRUE(player.knock());
    // The recording shell takes over after the knock but before the guide appears, in time for the
    // question about the card.
    support::RecordingShell phone(game.shell());
    phone.answer("isKQCard", 1);
    expectGuide(1, "quickCharge");
    EXPECT_TRUE(game.showsFrame("zarloCoinsGameChargeGuide/carrier"));
    ASSERT_TRUE(game.tap("quickCharge"));
    expectBackHome();
    EXPECT_EQ(phone.last("chooseProductByType").text(1), "UMPAYC");
}

TEST_F(Visit, HelpTurnsItsPagesBetweenTheFirstAndTheLast) {
    ASSERT_TRUE(player.enter() && game.tap("help") && game.waitForNode("arrowRight"));
    EXPECT_FALSE(game.button("arrowLeft"));
    const auto turn = [this](const char* arrow, int page) {
        // The pause lets the previous page finish turning before the arrow is looked up again.
        game.run(0.4f);
        ASSERT_TRUE(game.button(arrow));
        game.tap(game.button(arrow)->worldBoundingBox().center());
        EXPECT_TRUE(game.showsFrame("zarloCoinsGameHelp/help_page" + std::to_string(page)));
    };
    // Six turns lead from page 1 to page 7, where the right arrow disappears just as the left one
    // was missing on page 1.
    for (int page = 2; page <= 7; ++page) turn("arrowRight", page);
    EXPECT_FALSE(game.button("arrowRight"));
    turn("arrowLeft", 6);
    EXPECT_FALSE(game.showsFrame("zarloCoinsGameHelp/help_page7"));
    ASSERT_TRUE(game.tap("delayclose") && player.startSpin(MiniGameServer::kNoWin));
}

TEST_F(Visit, TheHistoryListsEachRecordOnceWhenAnEarlierOpeningIsAnsweredLate) {
    server.onPacket(kReqEntityAwardHistory, nullptr);
    ASSERT_TRUE(player.enter() && game.tap("record"));
    // The dialog must be gone before it is opened again, or the second tap would not make a second
    // opening with its own request.
    ASSERT_TRUE(game.tap("delayclose") && game.runUntil([this] { return game.dialogName().empty(); }));
    ASSERT_TRUE(game.tap("record") && game.runUntil([this] { return server.count(kReqEntityAwardHistory) == 2; }));

    zarlo::AckEntityAwardHistory history;
    zarlo::EntityAward& award = *history.add_awardlist();
    award.set_date("正月初一");
    award.set_amount(kWin);
    // Both openings now get the same answer. The one meant for the closed dialog must not add its
    // record to the list, so the line appears once and not twice.
    for (int answer = 0; answer < 2; ++answer) server.say(kAckEntityAwardHistory, history);
    game.run(1);
    EXPECT_EQ(std::ranges::count(game.texts(), "正月初一　　赢得 40000 金币"), 1);
}

TEST_F(Visit, TheHistoryListsTheServersRecordsAsTheyCame) {
    server.on<zarlo::ReqEntityAwardHistory>(kReqEntityAwardHistory, [this](const auto&, const auto& request) {
        EXPECT_EQ(request.page(), 1);
        EXPECT_EQ(request.size(), 10);
        zarlo::AckEntityAwardHistory history;
        // The second date looks like format directives and must be shown as it came. The amount of
        // 5,000,000,000 does not fit in 32 bits, whose largest unsigned value is 4,294,967,295.
        for (const char* date : {"正月初一", "%3% %d"}) {
            zarlo::EntityAward& award = *history.add_awardlist();
            award.set_date(date);
            award.set_amount(5'000'000'000);
        }
        server.say(kAckEntityAwardHistory, history);
    });
    ASSERT_TRUE(player.enter() && game.tap("record"));
    EXPECT_TRUE(game.waitForText("正月初一　　赢得 5000000000 金币"));
    EXPECT_TRUE(game.showsText("%3% %d"));
}

}  // namespace
}  // namespace Mahjong
