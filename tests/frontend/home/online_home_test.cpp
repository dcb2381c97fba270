/*
 * Plays whole visits to the home page: silent guest login, own accounts, registration, updates,
 * quick start, resumed rounds and the way to offline play. A test mostly arranges the servers'
 * replies first, because launching already starts the login, then taps through the page and judges
 * by the texts shown and the requests the servers have counted. OnlineHome holds the shared steps,
 * while QuickStartMishap runs one story over the mishap tables of the fixture.
 */
#include "engine/user_defaults.h"
#include "game/model/game_context.h"
#include "online_fixture.h"
#include "platform/xyran_doc.h"

namespace {

using namespace Mahjong;
using namespace Mahjong::sceneName;

class OnlineHome : public OnlineFrontEndTest {
protected:
    // True once the form is sent, not once the login is accepted, so callers still wait for the
    // outcome. It opens the form itself and can therefore be repeated after a wrong password.
    bool logInAs(std::string_view account, std::string_view password) {
        return game.tap("selectLogin") && game.tap("pelrisaLogin") && game.waitForNode("loginForm") &&
               game.fillIn("account", account) && game.fillIn("password", password) && game.tap("shellSubmit");
    }

    /// The carrier edition's guest login is answered while the finger lifts from the offline button; later logins
    /// are answered at once.
    bool headOfflineAsAGuestLoginLands() {
        appPayType = payType::kTorrel;
        game.createPlayer();
        // A copy of the reply as it stands now: what a test adds before calling this, such as a
        // bulletin, is in it, and what it adds later is not.
        guestReply_ = servers.platform.loginReply;
        guestReply_.set_username(support::PlatformServer::kGuestName);
        guestReply_.set_rolename(support::PlatformServer::kGuestName);
        servers.platform.onPacket(PlatformCommand::kLogin, [this](const auto& peer, const auto&) {
            // The first request finds asking_ null, so its connection is kept and nothing is sent;
            // later ones get the reply at once. The cast to void gives both branches the same
            // type.
            asking_ ? servers.platform.send(peer, ACK_FLAG | PlatformCommand::kLogin, guestReply_)
                    : void(asking_ = peer);
        });
        if (!launch() || !game.waitForScene(kHomePage)) return false;
        game.run(1);
        // The request must have arrived before the finger goes down, because the reply below is
        // sent over the connection kept in asking_.
        if (!CXyrXyranDoc::guestLogin() || !game.runUntil([this] { return asking_ != nullptr; })) return false;

        // Both touch events use this one point, so the finger lifts on the button it pressed even
        // if the login changes the page meanwhile.
        const engine::Point offline = game.button("localGame")->worldBoundingBox().center();
        engine::input().touchBegan(offline);
        game.step();
        servers.platform.send(asking_, ACK_FLAG | PlatformCommand::kLogin, guestReply_);
        // Frames run here with the finger still down, until the game has taken in the reply.
        // Lifting earlier would leave for offline play before the login had landed.
        const bool answered = game.runUntil(isPlatformLoggedIn);
        engine::input().touchEnded(offline);
        return answered && game.waitForScene(kSingleLobby);
    }

    /// The first login of a run opens the announcement.
    bool launchAndSettle() {
        // Tests that go on to tap the page's buttons start with this. The tap falls outside the
        // announcement, which closes it, and the short run lets it go.
        if (!launchLoggedIn()) return false;
        game.tap(engine::Point{400, 20});
        game.run(1);
        return true;
    }

    ACKQuickConn guestReply_;
    // Null until the first platform login arrives and not reset after that, so
    // headOfflineAsAGuestLoginLands() works once per test.
    support::PeerPtr asking_;
};

TEST_F(OnlineHome, AGuestIsLoggedInAtOnceAndQuickStartReachesATable) {
    ASSERT_TRUE(launchLoggedIn());
    // The charge button stands for being logged in: it is missing again after the refused login in
    // AnOwnAccountNeedsItsPassword.
    EXPECT_TRUE(game.showsText("guest") && sees("homePage_playerHeadLayer_guest") && game.button("charge"));
    EXPECT_FALSE(game.find("waitingIndicator"));

    ASSERT_TRUE(game.tap("quickStart") && game.waitForScene(kGamePlay));
    EXPECT_EQ(servers.game.channelId(), support::LobbyServer::kFirstChannel);
    EXPECT_TRUE(support::TablePlayer(game).press("start"));
}

TEST_F(OnlineHome, TheAnnouncementOpensOnceAndClosesOnATouchOutside) {
    VLBulletinInfo& bulletin = *servers.platform.loginReply.add_bulletinlist();
    bulletin.set_title("Title");
    // The raw string holds a backslash and an n as two characters, which the page must turn into
    // the line break awaited below. The 2000 letters would overflow the box if the text were not
    // fitted to it.
    bulletin.set_content(R"(one\ntwo)" + std::string(2000, 'x'));
    ASSERT_TRUE(launchLoggedIn() && game.waitForText("one\ntwo"));
    const auto* content = game.find<engine::Label>("content");
    EXPECT_LE(content->textSize().height, content->box().height);

    game.run(1);
    // A touch inside the announcement must leave it open; the later one at height 20 lies outside
    // and closes it.
    game.tap(engine::Point{300, 250});
    game.run(1);
    EXPECT_TRUE(game.showsText("Title"));
    game.tap(engine::Point{400, 20});
    game.run(1);
    EXPECT_FALSE(game.showsText("Title"));

    ASSERT_TRUE(game.tap("selectLogin") && game.tap("guestLogin"));
    EXPECT_FALSE(game.waitForText("Title", 3));
    // Two lobby logins show that the second login did take place, so the missing announcement is
    // not just the lack of a login.
    EXPECT_EQ(servers.lobby.count(LobbyCommand::kLogin), 2);
}

TEST_F(OnlineHome, AnOwnAccountNeedsItsPassword) {
    servers.platform.addAccount("xiaolan", "secret");
    ASSERT_TRUE(launchAndSettle());
    ASSERT_TRUE(logInAs("xiaolan", "wrong") && sees("PassWordError"));
    // The refused login also ends the silent guest login made at launch: the player is now logged
    // out, not a guest again.
    EXPECT_TRUE(sees("NoLogin") && !game.button("charge"));

    ASSERT_TRUE(logInAs("xiaolan", "secret") && sees("homePage_playerHeadLayer_veloran") && waitForLogin());
    // The lobby must be asked in the name of the account, not of the guest who was logged in
    // before.
    EXPECT_EQ(servers.lobby.last<ReqLogin>(LobbyCommand::kLogin).rolename(), "xiaolan");
}

TEST_F(OnlineHome, ARegistrationEndsLoggedIn) {
    ASSERT_TRUE(launchAndSettle() && game.tap("selectLogin") && game.tap("pelrisaLogin"));
    ASSERT_TRUE(game.tap("shellToRegistration") && game.waitForNode("verifyPicture"));
    // Filled in only after the verification picture is there. No login step follows the submit:
    // the registration itself has to lead to the account's head and on to the lobby.
    ASSERT_TRUE(game.fillIn("account", "newcomer") && game.fillIn("password", "secret") &&
                game.fillIn("passwordAgain", "secret") &&
                game.fillIn("verifyText", support::PlatformServer::verifyText(1)) && game.tap("shellSubmit"));
    ASSERT_TRUE(sees("homePage_playerHeadLayer_veloran") && waitForLogin());
    EXPECT_TRUE(game.showsText("newcomer") && opensSettings());
}

TEST_F(OnlineHome, SomeoneWhoHasNeverPlayedIsOfferedAQuickGameOnce) {
    servers.lobby.loginReply.set_ngamenum(0);
    ASSERT_TRUE(launchLoggedIn() && sees("QuickGameMSG") && game.tap("shellYes"));
    ASSERT_TRUE(game.tap("selectLogin") && game.tap("guestLogin"));
    // The lobby's reply still says 0 games at this second login, so it is the game's own memory
    // that holds the offer back.
    EXPECT_FALSE(game.waitForNode("messageBox", 3));
}

TEST_F(OnlineHome, AnOfferedUpdateOpensOnlyOnRequest) {
    servers.platform.loginReply.set_curversion(11);
    servers.platform.loginReply.set_downloadurl("https://example.org/update");
    ASSERT_TRUE(launchLoggedIn() && sees("downloadstr") && game.tap("shellYes"));
    // The first yes accepts the offer and leads to a question that names the address; the second
    // one opens it. The list must hold exactly one entry, so an address opened at the first yes as
    // well would fail the test.
    ASSERT_TRUE(game.waitForText("example.org") && game.tap("shellYes"));
    EXPECT_THAT(game.openedAddresses(), testing::ElementsAre("https://example.org/update"));
}

TEST_F(OnlineHome, TheCardShowsTheRecordAndTheRanks) {
    ASSERT_TRUE(launchAndSettle() && game.tap("showPlayerInfo") && game.waitForText("50000"));
    // The card opens on the record. The level button swaps in the ranks with their progress bar
    // and disappears itself, and closing the ranks returns to the card instead of closing the
    // dialog.
    EXPECT_FALSE(game.find("progressBar"));
    ASSERT_TRUE(game.tap("level"));
    EXPECT_TRUE(game.find("progressBar") && !game.button("level"));
    ASSERT_TRUE(game.tap("closeupgrade"));
    EXPECT_TRUE(game.button("level"));
    EXPECT_EQ(game.dialogName(), "playerinfo");
}

TEST_F(OnlineHome, TheCardsBadgeIsThatOfTheLevelOrElseTheLayouts) {
    ASSERT_TRUE(launchAndSettle());
    // Level 10 still has a badge of its own, while 11 and -1 lie outside the pictured levels and
    // show level0.
    const std::pair<int, const char*> cases[] = {
        {3, "titles/level3"}, {10, "titles/level10"}, {11, "titles/level0"}, {-1, "titles/level0"}};
    for (const auto& [level, badge] : cases) {
        SCOPED_TRACE(level);
        // Set while the card is closed, so that it is built with this level; hence the card is
        // closed and opened again for every row.
        localPlayer()->level = level;
        ASSERT_TRUE(game.tap("showPlayerInfo") && game.waitForDialog("playerinfo"));
        game.run(1);
        const auto* image = dynamic_cast<engine::Sprite*>(game.button("level")->normalImage());
        EXPECT_EQ(image->frame()->name(), badge);
        // An empty name waits until no dialog is open, so the next row's tap reaches the page.
        ASSERT_TRUE(game.tap("delayclose") && game.waitForDialog(""));
    }
}

TEST_F(OnlineHome, QuickStartResumesAnInterruptedRound) {
    ASSERT_TRUE(restartDuringARound() && game.tap("quickStart") && game.waitForScene(kGamePlay));
    EXPECT_TRUE(roundIsResumed());
    // This one request comes from the round before the restart. Resuming goes back to that table
    // without asking for a room again.
    EXPECT_EQ(servers.lobby.count(LobbyCommand::kEnterRoom), 1);
}

TEST_F(OnlineHome, AResumeThatIsNeverAnsweredHoldsThePageUntilItFails) {
    game.createPlayer();
    // Without a handler the request to resume stays unanswered, so just the game's own time limit
    // can end the wait.
    servers.game.onPacket(GameCommand::kBreakPlay, nullptr);
    ASSERT_TRUE(restartDuringARound() && game.tap("quickStart") && sees("GameResume"));
    // The wait is well under way before the tap. That tap goes to a point on the screen and not to
    // a button by name, so it meets whatever lies on top there.
    game.run(2);
    // Had the tap reached the page, it would wait for good under the text of offline play, the round never resumed.
    game.tap(game.find("localGame")->toWorld(game.find("localGame")->contentSize().center()));
    game.run(1);
    EXPECT_TRUE(game.showsText(xyr::localized("GameResume")));
    EXPECT_FALSE(game.showsText(xyr::localized("EnterSingleLobbying")));

    // The wait has to outlast the game's own limit for a silent server. Afterwards the same button
    // must work again.
    ASSERT_TRUE(game.waitForText(xyr::localized("GameResumeFail"), kAfterATimeOut));
    EXPECT_TRUE(game.tap("localGame") && game.waitForScene(kSingleLobby));
}

TEST_F(OnlineHome, ALobbyLostDuringAResumeStillLeadsToOfflinePlay) {
    game.createPlayer();
    // The lobby is cut at the moment the game server gets the request to resume, and the handler
    // sends no answer, so the loss arrives in the middle of the wait.
    servers.game.onPacket(GameCommand::kBreakPlay, [this](const auto&, const auto&) { servers.lobby.cutConnection(); });
    ASSERT_TRUE(restartDuringARound() && game.tap("quickStart") && sees("ConnectError"));
    EXPECT_TRUE(game.tap("shellNo") && game.waitForScene(kSingleLobby));
}

TEST_F(OnlineHome, ALostLobbyTakesTheIndicatorDownAndOffersOfflinePlay) {
    game.createPlayer();
    // Closing at the request for channels lets the lobby login succeed first, so the loss strikes
    // the quick start and not the launch.
    servers.lobby.onPacket(LobbyCommand::kChannelList, [](const auto& peer, const auto&) { peer->close(); });
    ASSERT_TRUE(launchLoggedIn() && game.tap("quickStart") && sees("LoginFail"));
    EXPECT_FALSE(game.find("waitingIndicator"));
    ASSERT_TRUE(game.tap("shellNo") && game.waitForScene(kSingleLobby));
    EXPECT_TRUE(game.waitForText("小明"));
}

TEST_F(OnlineHome, TheResultOfAnAbandonedRoundRefreshesTheCoins) {
    ASSERT_TRUE(launchAndSettle());
    // The wallet changes before the lobby speaks, because the notice makes the game log in again
    // and that login has to find the new amount.
    servers.wallet.setCoins(7000);
    servers.lobby.sayCoins();
    // The login before was a silent one, and this one still tells how it ended.
    EXPECT_TRUE(sees("LobbyResultAgainLogin") && sees("LoginSucceed") && indicatorGoes() && opensSettings());
    EXPECT_EQ(localPlayer()->coins, 7000);
}

TEST_F(OnlineHome, AQuickStartThatHasToLogInToTheLobbyTooIsToldOfTheLobbysRefusal) {
    // Kept so that the lobby's address can be put back: the launch has to fail for want of it, and
    // the quick start must then get as far as the lobby.
    const ACKQuickConn reply = servers.platform.loginReply;
    servers.platform.loginReply.clear_roomlist();
    ASSERT_TRUE(launch() && sees("NoServerAddress") && indicatorGoes());
    servers.platform.loginReply = reply;
    servers.lobby.loginReply.set_result(3);
    // The lobby login that follows the platform's has no indicator of its own, but the quick start has one up.
    ASSERT_TRUE(game.tap("quickStart") && sees("logintimeout") && indicatorGoes());
    // The tip for newcomers, whom the lobby has not told otherwise.
    ASSERT_TRUE(sees("QuickGameMSG") && game.tap("shellYes") && opensSettings());
    // One login from the launch and one from the quick start.
    EXPECT_EQ(servers.platform.count(PlatformCommand::kLogin), 2u);
}

TEST_F(OnlineHome, QuickStartWaitsWhileAnotherRoundIsRunning) {
    // This result still counts as logged in for waitForLogin(), so launchAndSettle() succeeds, but
    // quick start must stop before it asks for the channels.
    servers.lobby.loginReply.set_result(errorCode::kLoginStillInGame);
    ASSERT_TRUE(launchAndSettle() && game.tap("quickStart"));
    EXPECT_TRUE(sees("InGameWait") && opensSettings());
    EXPECT_EQ(servers.lobby.count(LobbyCommand::kChannelList), 0);
}

TEST_F(OnlineHome, AGuestAccountMadeAsThePlayerHeadsOfflineIsKeptAndTheGameStaysOffline) {
    ASSERT_TRUE(headOfflineAsAGuestLoginLands());
    // The new account's name has to be stored although the player was already leaving, or the
    // guest could not be found again.
    EXPECT_EQ(engine::userDefaults().getString("ELoginType_Guest"), support::PlatformServer::kGuestName);
    EXPECT_TRUE(game.showsText(xyr::localized("guestAccountCreated") + support::PlatformServer::kGuestName));
    ASSERT_TRUE(game.tap("shellYes") && game.tap("chuduanchang") && game.waitForScene(kGamePlay));
    EXPECT_FALSE(isOnlineMode());
    // The platform login was answered, yet the lobby must not be asked at any point on the way to
    // the offline table.
    EXPECT_EQ(servers.lobby.count(LobbyCommand::kLogin), 0u);
}

TEST_F(OnlineHome, ALoginThatLandsOnTheWayOfflineIsTheRunsFirstAndHasItsWelcome) {
    // Added before the helper runs, because the helper copies the reply. Later logins are answered
    // with that same copy, so the bulletin is still offered to them and the run's memory alone
    // keeps it closed.
    servers.platform.loginReply.add_bulletinlist()->set_title("Title");
    ASSERT_TRUE(headOfflineAsAGuestLoginLands() && game.tap("shellYes"));
    ASSERT_TRUE(game.tap("linkgame") && game.waitForScene(kHomePage));
    game.run(1);
    ASSERT_TRUE(game.tap("selectLogin") && game.tap("guestLogin") && waitForLogin());
    EXPECT_FALSE(game.waitForText("Title", 3)) << "the announcement opens once in a run";
}

TEST_F(OnlineHome, TheOfflineLobbysOnlineButtonLogsInAgain) {
    game.createPlayer();
    ASSERT_TRUE(launchLoggedIn() && game.tap("localGame") && game.waitForScene(kSingleLobby));
    // Leaving for offline play drops the lobby connection, so the button below has to log in anew
    // rather than reuse it.
    EXPECT_FALSE(servers.lobby.isPlayerConnected());
    ASSERT_TRUE(game.tap("linkgame") && game.waitForScene(kHomePage) && waitForLogin());
    EXPECT_TRUE(game.showsText("guest") && isOnlineMode());
}

class QuickStartMishap : public OnlineFrontEndTest, public testing::WithParamInterface<Mishap> {};

TEST_P(QuickStartMishap, IsExplainedAndLeavesTheHomePageUsable) {
    // Comes before launch(), which already starts the silent login that some of the mishaps are
    // meant to hit.
    GetParam().arrange(servers);
    ASSERT_TRUE(launch());
    // Gives the silent login time to fail. Whether that leaves a message box depends on the
    // mishap, so one is closed only if it is there.
    game.run(2);
    if (game.find("messageBox")) game.tap("shellYes");
    ASSERT_TRUE(indicatorGoes());

    // The mishap is still in place, so the quick start runs into it and must explain it, even
    // where the silent login has met it before.
    ASSERT_TRUE(game.tap("quickStart") && sees(GetParam().textKey));
    if (game.find("messageBox")) game.tap("shellYes");
    // Settings that open prove that no indicator or box still covers the page.
    EXPECT_TRUE(opensSettings());
    EXPECT_EQ(game.sceneName(), kHomePage);
}

INSTANTIATE_TEST_SUITE_P(Platform, QuickStartMishap, testing::ValuesIn(kPlatformMishaps),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Lobby, QuickStartMishap, testing::ValuesIn(kLobbyLoginMishaps),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Room, QuickStartMishap, testing::ValuesIn(kRoomMishaps), testing::PrintToStringParamName());

}  // namespace
