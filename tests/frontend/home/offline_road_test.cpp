/*
 * Plays the offline side of the game, from the splash over the home page, its dialogs and the
 * single lobby to a finished round, while logins fail. The first case runs two games one after the
 * other over the same data folder to show what is kept. The others use the one game of their
 * fixture, and some change the saved profile before launching it. Steps return bool and are
 * chained with &&, so no step is tried once an earlier one has failed.
 */
#include "engine/user_defaults.h"
#include "framework/audio/audio_manager.h"
#include "framework/bridge/profile_keys.h"
#include "game/model/game_context.h"
#include "home_fixture.h"
#include "platform/account/remembered_logins.h"
#include "support/table/deals.h"
#include "support/table/table_player.h"

namespace {

using namespace Mahjong;
using namespace Mahjong::sceneName;
namespace profileKey = Quillmere::profileKey;

constexpr Coins kStartingCoins = 100'000;

bool soundIsOn() {
    return Quillmere::AudioManager::sharedAudioManager()->getSoundEnable();
}

TEST(Newcomer, PlaysARoundWithoutANetworkAndFindsEverythingAgainOnTheNextStart) {
    // Declared outside the inner block because both games use it. The first game is destroyed at
    // the end of that block, before the second opens the same folder.
    const support::TemporaryFolder data;
    Coins coins = 0;
    {
        support::Game game(data.path());
        ASSERT_TRUE(game.launch());
        EXPECT_EQ(game.sceneName(), kSplash);
        ASSERT_TRUE(game.waitForScene(kHomePage) && game.waitForText(xyr::localized("logintimeout")));

        ASSERT_TRUE(game.tap("localGame") && game.waitForNode("createUserForm", 1)) << "the hint is in the way";
        EXPECT_FALSE(game.showsText(xyr::localized("logintimeout"))) << "the hint would cover the form's title";
        ASSERT_TRUE(game.fillIn("name", "小兰") && game.tap("shellWoman") && game.tap("shellSubmit"));
        ASSERT_TRUE(game.waitForScene(kSingleLobby) && game.waitForText("小兰"));
        EXPECT_TRUE(game.button("woman") && !game.button("man"));
        EXPECT_EQ(localPlayer()->coins, kStartingCoins);

        ASSERT_TRUE(game.tap("chuduanchang") && game.waitForScene(kGamePlay));
        support::TablePlayer player(game);
        ASSERT_TRUE(player.startRound(support::deals::kReadyHand) && player.playToResult());
        ASSERT_TRUE(game.tap("exitGame") && game.waitForScene(kSingleLobby));
        coins = localPlayer()->coins;
        EXPECT_GT(coins, kStartingCoins);

        ASSERT_TRUE(game.tap("back") && game.waitForScene(kHomePage));
        game.run(1);
        EXPECT_TRUE(game.showsText("小兰") && game.showsText(xyr::localized("homePage_playerHeadLayer_single")));
        EXPECT_FALSE(game.find("waitingIndicator")) << "a return from offline play tries no login";
        // The button is named after the present state: tapping soundSwitchOn turns the sound off,
        // which the next start must remember.
        ASSERT_TRUE(game.tap("gameSet") && game.tap("soundSwitchOn") && game.tap("delayclose"));
        ASSERT_TRUE(game.tap("exit") && game.tap("shellYes"));
        EXPECT_TRUE(game.runUntil([] { return engine::director().hasEnded(); }));
    }

    support::Game game(data.path());
    ASSERT_TRUE(game.launchToHomePage());
    EXPECT_FALSE(soundIsOn());
    ASSERT_TRUE(game.tap("localGame") && game.waitForScene(kSingleLobby) && game.tap("woman"));
    // The last text reads one win and no loss, from the single round played above.
    EXPECT_TRUE(game.waitForText(std::to_string(coins)) && game.showsText("小兰") && game.showsText("1 胜 0 负"));
    // This case does not derive from FrontEndTest, whose TearDown makes this check for the others.
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
}

using Splash = FrontEndTest;

TEST_F(Splash, BackKeyEndsTheGame) {
    ASSERT_TRUE(game.launch());
    game.run(1.5f);
    game.pressBack();
    EXPECT_TRUE(engine::director().hasEnded());
}

TEST_F(Splash, AProfileOfAnotherVersionIsCreatedAnew) {
    game.createPlayer();
    // Overwrites the version of the profile just created and before the launch, so the start finds
    // one it does not accept and a player has to be created again.
    engine::userDefaults().setInt(profileKey::kVersion, 1);
    ASSERT_TRUE(game.launchToHomePage() && game.tap("localGame"));
    EXPECT_TRUE(game.waitForNode("createUserForm"));
}

using OfflineHome = FrontEndTest;

TEST_F(OfflineHome, ComesBackWhenNoPlayerIsCreated) {
    ASSERT_TRUE(game.launchToHomePage() && game.tap("localGame") && game.waitForNode("createUserForm"));
    game.run(1);
    EXPECT_FALSE(game.button("localGame") || game.button("gameSet"));
    ASSERT_TRUE(game.tap("shellClose"));
    EXPECT_TRUE(opensSettings() && game.button("localGame"));
}

TEST_F(OfflineHome, EveryOnlineButtonSaysWhyNotAndLeavesThePageUsable) {
    ASSERT_TRUE(game.launchToHomePage());
    for (const char* button : {"quickStart", "enterLobby", "notice", "showPlayerInfo"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(game.runUntil([&] { return game.showsText(xyr::localized("logintimeout")); }));
        // The indicator is modal, so it must be gone before the button can be pressed.
        ASSERT_TRUE(game.runUntil([&] { return !game.find("waitingIndicator"); }));
        ASSERT_TRUE(game.tap(button) && sees("logintimeout") && opensSettings());
    }
    // This button answers with a message box instead, which has to be dismissed before the page
    // can be used.
    EXPECT_TRUE(game.tap("zarlo") && sees("NetConnectError") && game.tap("shellYes") && opensSettings());
}

TEST_F(OfflineHome, AnAccountRememberedFromAnOnlineStartMeetsTheMissingPlatformAsAGuestDoes) {
    game.createPlayer();
    // Saved before the launch, so that the start already finds this account and its login kind.
    RememberedLogins(ELoginType::Veloran).saveLastUserInfo({"ann", "pw"});
    RememberedLogins::saveLastLoginType(ELoginType::Veloran);
    ASSERT_TRUE(game.launchToHomePage() && sees("logintimeout"));
    ASSERT_TRUE(game.runUntil([&] { return !game.find("waitingIndicator"); }));
    ASSERT_TRUE(game.tap("quickStart") && sees("logintimeout") && opensSettings());
    ASSERT_TRUE(game.tap("localGame") && game.waitForScene(kSingleLobby) && game.tap("chuduanchang") &&
                game.waitForScene(kGamePlay));
    ASSERT_TRUE(game.tap("linkgame") && sees("logintimeout"));
    EXPECT_FALSE(game.find("messageBox"));
}

TEST_F(OfflineHome, TheGuideLeadsThroughTheLoginKindsToOfflinePlay) {
    game.createPlayer();
    ASSERT_TRUE(game.launchToHomePage() && game.tap("gameGuide"));
    game.run(1);
    // Two drags to the left lead from page1 to page2 and page3. The page in front has scale 1, and
    // page1, once left, 0.5. guideStart is missing until the last page.
    for (const char* marker : {"page2", "page3"}) {
        EXPECT_FALSE(game.button("guideStart"));
        game.drag({620, 240}, {180, 240});
        game.run(1);
        EXPECT_FLOAT_EQ(game.find(marker)->scale(), 1);
        EXPECT_FLOAT_EQ(game.find("page1")->scale(), 0.5f);
    }
    ASSERT_TRUE(game.tap("guideStart") && game.waitForDialog("selectLoginMode"));
    ASSERT_TRUE(game.tap("guestLogin") && sees("LoginFail") && game.tap("shellNo"));
    EXPECT_TRUE(game.waitForScene(kSingleLobby));
}

TEST_F(OfflineHome, TheEdgesMakeWayForADialogWhileTheExitButtonWaitsInPlace) {
    ASSERT_TRUE(game.launchToHomePage());
    // Lets the edges finish coming in, as the places read next are taken as their home.
    game.run(1);
    const auto placeOf = [this](const char* button) { return game.find<engine::MenuItem>(button)->position(); };
    const engine::Point exitHome = placeOf("exit"), settingsHome = placeOf("gameSet");
    ASSERT_TRUE(game.tap("gameGuide"));
    // At 0.3 seconds the settings button is on its way down while exit still stands in place; at
    // 0.8 both are gone.
    game.run(0.3f);
    EXPECT_EQ(placeOf("exit"), exitHome);
    EXPECT_LT(placeOf("gameSet").y, settingsHome.y);
    game.run(0.5f);
    EXPECT_FALSE(game.find("exit") || game.find("gameSet"));

    ASSERT_TRUE(game.tap("delayclose"));
    game.run(1);
    EXPECT_EQ(placeOf("exit"), exitHome);
    EXPECT_EQ(placeOf("gameSet"), settingsHome);
}

TEST_F(OfflineHome, BackKeyClosesADialogAndOnlyThenAsksToQuit) {
    ASSERT_TRUE(game.launchToHomePage());
    for (const char* button : {"gameGuide", "gameSet", "selectLogin"}) {
        ASSERT_TRUE(game.tap(button));
        ASSERT_NE(game.dialogName(), "");
        game.pressBack();
        EXPECT_EQ(game.dialogName(), "");
    }
    game.pressBack();
    ASSERT_TRUE(sees("exitgame") && game.tap("shellNo"));
    EXPECT_TRUE(opensSettings());
    EXPECT_FALSE(engine::director().hasEnded());
}

using Settings = FrontEndTest;

TEST_F(Settings, TheSwitchSilencesTheGameAndIsHeardWhenItComesBack) {
    ASSERT_TRUE(game.launchToHomePage() && game.tap("gameSet") && game.tap("soundSwitchOn"));
    // Counted after the sound was switched off, so the taps that follow must add nothing.
    const std::size_t heard = game.soundsPlayed().size();
    ASSERT_TRUE(game.tap("delayclose") && game.tap("gameSet"));
    EXPECT_FALSE(game.button("soundSwitchOn"));
    EXPECT_EQ(game.soundsPlayed().size(), heard);

    ASSERT_TRUE(game.tap("soundSwitchOff"));
    // One more sound: the switch is already on when its own tap is played.
    EXPECT_EQ(game.soundsPlayed().size(), heard + 1);
    // 0 is stored for on, and the default -1 tells a missing entry from a stored one.
    EXPECT_EQ(engine::userDefaults().getInt(profileKey::kSoundSwitch, -1), 0);
}

TEST_F(Settings, TheWholeSwitchTurnsNotOnlyItsKnob) {
    ASSERT_TRUE(game.launchToHomePage() && game.tap("gameSet"));
    // In this order none of them lies under the knob.
    for (const char* part : {"soundLabelOpen", "soundLabelClose", "soundLabelBg"}) {
        SCOPED_TRACE(part);
        const bool wasOn = soundIsOn();
        // Each pass flips the switch, so the name of the knob has to be worked out anew.
        const char* knob = wasOn ? "soundSwitchOn" : "soundSwitchOff";
        game.run(0.5f);
        const engine::Point point = game.find(part)->worldBoundingBox().center();
        // Makes sure that the point is off the knob, or the tap would prove nothing about the rest
        // of the switch.
        ASSERT_FALSE(game.button(knob)->containsWorldPoint(point));
        game.tap(point);
        EXPECT_NE(soundIsOn(), wasOn);
        EXPECT_EQ(engine::userDefaults().getInt(profileKey::kSoundSwitch, -1), wasOn ? 1 : 0);
        EXPECT_FALSE(game.button(knob));
    }
}

TEST_F(Settings, TheAboutPageNeverOutlivesTheDialog) {
    ASSERT_TRUE(game.launchToHomePage() && game.tap("gameSet") && game.tap("aboutUs") && game.waitForText("玩法"));
    EXPECT_FALSE(game.button("aboutUs"));
    game.pressBack();
    EXPECT_FALSE(game.find("webPanel"));

    // Closed before the page has come.
    ASSERT_TRUE(game.tap("gameSet") && game.tap("aboutUs"));
    // A touch outside closes the dialog. The page gets one more second to arrive and must not open
    // its panel then.
    game.tap(engine::Point{20, 460});
    EXPECT_FALSE(game.waitForNode("webPanel", 1));
}

class SingleLobby : public FrontEndTest {
protected:
    void SetUp() override { game.createPlayer(); }
    bool enter() { return game.launchToHomePage() && game.tap("localGame") && game.waitForScene(kSingleLobby); }
};

TEST_F(SingleLobby, ARoomAdmitsOnlyThoseWhoMeetItsRule) {
    // Too little for the first room tried and enough for the second. The 2 in at(2) and the type 2
    // below belong to different rooms, so the position in channels() is not the type.
    engine::userDefaults().setInt(profileKey::kScores, 120'000);
    ASSERT_TRUE(enter() && game.tap("gaoduanchang"));
    ASSERT_TRUE(game.waitForText(gameContext().channels().at(2)->noJoinTip) && game.tap("shellYes"));
    ASSERT_TRUE(game.tap("zhongduanchang") && game.waitForScene(kGamePlay));
    EXPECT_EQ(currentGame()->channel()->type, 2);
}

TEST_F(SingleLobby, TheFirstWayOutWins) {
    ASSERT_TRUE(enter());
    game.run(1);
    // Both within one frame, before the modal indicator can keep the second away.
    engine::Layer* scene = game.find<engine::Layer>(kSingleLobby);
    // Called directly and not through tap(), so that no frame passes between the two.
    game.button("chuduanchang")->activate();
    scene->onBackKey();
    ASSERT_TRUE(game.waitForScene(kGamePlay));
    // Gives the way back time to take over, had it been kept.
    game.run(2);
    EXPECT_EQ(game.sceneName(), kGamePlay);
}

TEST_F(SingleLobby, TheCardLightsTheTitlesThatWereEarned) {
    // Bits 0 and 3 are set. A title that was not earned is drawn in dark grey.
    engine::userDefaults().setInt(profileKey::kTitles, 0b1001);
    ASSERT_TRUE(enter() && game.tap("man") && game.waitForDialog("playerinfo"));
    EXPECT_EQ(game.find("chenhao11")->color(), engine::kWhite);
    EXPECT_EQ(game.find("chenhao10")->color(), (engine::Color{80, 80, 80}));
    EXPECT_FALSE(game.find("chenhao14"));

    game.run(1);
    // The open card takes the room buttons away, and closing it must bring them back.
    EXPECT_FALSE(game.button("chuduanchang"));
    game.pressBack();
    EXPECT_TRUE(game.tap("chuduanchang") && game.waitForScene(kGamePlay));
}

TEST_F(SingleLobby, TheHelpAlwaysOpensOnTheRules) {
    ASSERT_TRUE(enter() && game.tap("help") && game.tap("question"));
    EXPECT_TRUE(game.find("question14") && !game.find("gamehelp8") && !game.button("question"));
    ASSERT_TRUE(game.tap("delayclose"));
    game.run(1);
    ASSERT_TRUE(game.tap("help"));
    // Closed on the question page, the help opens again on gamehelp8: the page last seen is not
    // remembered.
    EXPECT_TRUE(game.find("gamehelp8") && !game.find("question1"));
    EXPECT_TRUE(game.tap("tickling") && game.waitForNode("messageBox"))
        << "a desktop says that it has no feedback view";
}

}  // namespace
