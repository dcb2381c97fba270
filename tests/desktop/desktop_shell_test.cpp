/*
 * Runs the game on the desktop shell and drives it as a player would, with taps, keys, typed text
 * and passing time. The tests call the bridge functions that the game uses for indicators, message
 * boxes, forms and web pages, then look at the nodes and texts on the screen. What gets past the
 * shell to the game's own screen is noted in `log`, where callbacks of the tests also leave their
 * letters, so its text gives both what happened and in which order.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "app/account_natives.h"
#include "desktop/views/text_field.h"
#include "engine/files.h"
#include "engine/missing.h"
#include "engine/user_defaults.h"
#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "framework/bridge/shell_text.h"
#include "framework/bridge/shell_views.h"
#include "framework/widgets/row_list.h"
#include "kit/common/device.h"
#include "kit/text/string_buffer.h"
#include "platform/xyran_doc.h"
#include "shell/settings.h"
#include "shell/shell.h"
#include "support/game/game.h"
#include "support/harness/opener_path.h"
#include "support/harness/subprocess.h"
#include "support/standins/platform_server.h"

namespace desktop {
namespace {

using namespace Quillmere;
using engine::Key;
using testing::ElementsAre;

/// A screen that notes the touches and back keys that get past the shell.
class Screen : public engine::Layer {
public:
    explicit Screen(std::string& log) : log_(log) {
        setTouchPriority(-1000);
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    bool onTouchBegan(const engine::Touch&) override {
        log_ += 't';
        return true;
    }
    void onBackKey() override { log_ += 'b'; }

private:
    std::string& log_;
};

struct DesktopShellTest : testing::Test {
    void launch(Settings settings = {}) {
        ASSERT_TRUE(game.launch(std::move(settings)));
        game.show(engine::make<Screen>(log));
    }

    // Runs after each test, so a resource that the engine missed along the way fails the test even
    // if its own checks pass.
    void TearDown() override { EXPECT_THAT(engine::missingResources(), ElementsAre()); }

    auto note(char letter) {
        return [this, letter] { log += letter; };
    }

    // Adds "tb" to the log when nothing stands between the input and the screen, and nothing when
    // both are kept back.
    void touchAndPressBack() {
        game.tap({5, 5});
        game.pressBack();
    }

    std::string fieldText(std::string_view name) const { return game.find<TextField>(name)->text(); }

    std::string log;
    support::Game game;
};

TEST_F(DesktopShellTest, OnlyTheModalIndicatorKeepsInputFromTheGame) {
    launch();
    progressShowWithStatus("等");
    touchAndPressBack();
    progressShowWithStatusmaskType("再等");
    touchAndPressBack();
    // Only the plain indicator's "tb" is there; the modal one let neither the touch nor the key
    // through.
    EXPECT_EQ(log, "tb");

    progressDismissWithErrorAfterDelay("错", 5);
    touchAndPressBack();
    EXPECT_EQ(log, "tbtb");
    // The error is due to go after 5 seconds, so at 4.5 it still stands when the new indicator
    // replaces it. The 10 seconds that follow go well past the error's end.
    game.run(4.5f);
    EXPECT_THAT(game.texts(), ElementsAre("错"));
    progressShowWithStatus("等");
    game.run(10);
    EXPECT_THAT(game.texts(), ElementsAre("等")) << "the error's time is not the new indicator's";
    progressDismissWithSuccess("好");
    game.run(3);
    EXPECT_THAT(game.texts(), ElementsAre());
}

TEST_F(DesktopShellTest, ALongOutcomeStaysReadableAndInTheWindow) {
    launch();
    // The digits hold no space at which a line could be broken.
    progressDismissWithError(std::string(150, '8'));
    const engine::Label* label = game.find<engine::Label>();
    // The font size times the vertical scale of the world transform is the size as drawn, so
    // shrinking the label to make it fit cannot pass unnoticed.
    EXPECT_GE(label->fontSize() * label->transformToWorld().d, 14);
    EXPECT_LE(label->worldBoundingBox().maxY(), engine::kDesignSize.height);
}

TEST_F(DesktopShellTest, AFormEndsTheNoticeAtTheTopWhereItsTitleStandsButNotAWait) {
    launch();
    progressDismissWithErrorAfterDelay("错", 5);
    showCreateUserView([](bool) {});
    EXPECT_FALSE(game.showsText("错"));
    // The form is closed first, so that the second half starts with no form and tests the wait
    // alone.
    ASSERT_TRUE(game.tap("shellClose"));
    progressShowWithStatusmaskType("等");
    showCreateUserView([](bool) {});
    EXPECT_TRUE(game.showsText("等"));
}

TEST_F(DesktopShellTest, NotEvenAListIsTouchedThroughABox) {
    launch();
    const auto list = game.show(engine::make<ListControl::RowList>(1000, engine::Color4{}, engine::kDesignSize));
    list->addChild(ListControl::RowListItem::itemWithColor(engine::kWhite), false);
    engine::showMessageBox("一", "");
    // A list that got this drag would scroll, as the finger moves 195 upwards.
    game.drag({5, 5}, {5, 200});
    EXPECT_EQ(list->scrollOffset(), 0);
}

// Back answers the first box with its second button, which notes 'n'. Enter closes the second box,
// which notes nothing, and the tap on the third notes 'Y', hence "nY". The indicator comes up
// after all three were asked for and must not block them.
TEST_F(DesktopShellTest, BoxesComeInTurnAndCanBeAnsweredAboveAModalIndicator) {
    launch();
    showMessageBoxWithCompletion("", "一", "是", "否", note('y'), note('n'));
    engine::showMessageBox("二", "");
    showMessageBoxWithCompletion("", "三", "是", "否", note('Y'), note('N'));
    progressShowWithStatusmaskType("等");
    game.pressBack();
    ASSERT_TRUE(game.waitForText("二", 1));
    game.press(Key::Enter);
    ASSERT_TRUE(game.waitForText("三", 1) && game.tap("shellYes"));
    game.run(0.2f);
    EXPECT_EQ(log, "nY");
    EXPECT_FALSE(game.find("messageBox"));
}

TEST_F(DesktopShellTest, TheCreateUserFormRefusesNamesThatCannotBeKept) {
    launch();
    showCreateUserView([this](bool created) { log += created ? 'c' : 'x'; });
    // Each of these names leaves the form open after Enter: an empty one, one of blanks only,
    // where U+3000 is the ideographic space, and one of characters that are refused.
    for (const char* name : {"", " \u3000", "發財"}) {
        game.fillIn("name", name);
        game.press(Key::Enter);
        ASSERT_TRUE(game.find("createUserForm")) << name;
    }
    // The leading space and the line break are dropped, and of the nine characters left the first
    // seven are kept.
    game.fillIn("name", " 一二\n三四五六七八九");
    engine::input().textComposed("shi");
    // While "shi" is still being composed, Backspace concerns the composition and not the name,
    // which keeps its seven characters.
    game.press(Key::Backspace);
    ASSERT_TRUE(game.tap("shellWoman") && game.tap("shellSubmit"));
    EXPECT_EQ(log, "c");
    EXPECT_EQ(engine::userDefaults().getString("localPlayer.roleName"), "一二三四五六七");
    EXPECT_EQ(engine::userDefaults().getInt("localPlayer.sex", -1), 0);
    // Once the form has gone, no field may go on taking text.
    EXPECT_TRUE(engine::input().textEntryArea().isEmpty());

    showCreateUserView([this](bool created) { log += created ? 'c' : 'x'; });
    game.pressBack();
    EXPECT_EQ(log, "cx");
}

TEST_F(DesktopShellTest, AnAddressIsOpenedOnlyOnAClickAndOnlyIfItIsHttp) {
    launch();
    initWebViewParam(400, 200, 200, 100, "file://" + engine::files::fullPath("help_about.html"), true, "page");
    const engine::Label* heading = game.visible<engine::Label>().back();
    const float top = heading->worldBoundingBox().maxY();
    game.drag({400, 150}, {400, 180});
    engine::input().wheelTurned(-1);
    // The drag accounts for 30 of the way, so passing 31 needs the wheel to have moved the text
    // too. Neither of them counts as a click or reaches the screen below.
    EXPECT_GT(heading->worldBoundingBox().maxY(), top + 31);
    EXPECT_EQ(log, "");

    // Neither a file address nor a text that looks like a command's option gets a button that
    // would open it.
    shell::call("openURL", shell::Bytes{"file:///etc/passwd"}, shell::Bytes{"page"});
    shell::call("showDownLoadView", std::string("--help"));
    EXPECT_THAT(game.buttons(), ElementsAre());

    openURL("https://example.org/a", "page");
    showDownLoadView("https://example.org/b");
    // Back closes the later page, for /b, so the button tapped below belongs to the page for /a.
    // Until that tap nothing has been opened.
    game.pressBack();
    EXPECT_THAT(game.openedAddresses(), ElementsAre());
    ASSERT_TRUE(game.tap("shellOpenInBrowser"));
    EXPECT_THAT(game.openedAddresses(), ElementsAre("https://example.org/a"));

    game.show(engine::make<Screen>(log));
    EXPECT_FALSE(game.find("webPanel")) << "it goes with its scene";
}

TEST_F(DesktopShellTest, ThePlayerIsToldWhenNoBrowserCouldBeOpened) {
    const struct {
        const char* opener;  // how the desktop's opener ends; there is none when null
        bool told;
    } cases[] = {{nullptr, true}, {"exit 3", true}, {"exit 0", false}};
    support::OpenerPath path;
    game.useDesktopBrowser();
    launch();
    // The query holds an ampersand, at which a command line would be split, so the check of
    // path.address() shows that the address arrives whole.
    const std::string address = "https://example.org/notices?type=1&gameId=23081";
    const std::string noBrowser = xyr::localized("shell_noBrowser");
    for (const auto& [opener, told] : cases) {
        SCOPED_TRACE(opener ? opener : "no opener");
        path.setOpener(opener);
        initWebViewParam(400, 200, 200, 100, address, true, "notices");
        ASSERT_TRUE(game.tap("shellOpenInBrowser"));
        if (opener) {
            // It may have ended and been reaped by the frame after the click already.
            ASSERT_TRUE(support::waitForTheChildToEnd());
            game.step();
            EXPECT_FALSE(support::hasChildren()) << "the opener is reaped";
            EXPECT_EQ(path.address(), address);
        }
        EXPECT_EQ(game.waitForText(noBrowser, 0.3f), told);
        // The notice has to go before the next case, which would otherwise take it for its own.
        ASSERT_TRUE(game.runUntil([&] { return !game.showsText(noBrowser); }));
    }
}

TEST_F(DesktopShellTest, AnOpenerLetGoAtWorkIsReapedWhenItEndsThoughNoOtherPageIsOpened) {
    support::OpenerPath path;
    path.setOpener("/bin/sleep 0.3");
    game.useDesktopBrowser(0.05);
    launch();
    initWebViewParam(400, 200, 200, 100, "https://example.org/", true, "notices");
    ASSERT_TRUE(game.tap("shellOpenInBrowser"));
    // The opener sleeps for 0.3 seconds, longer than the 0.05 it is given above. The frame after
    // this pause finds it still at work, and the frame after its end has to reap it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    game.step();
    ASSERT_TRUE(support::waitForTheChildToEnd());
    game.step();
    EXPECT_FALSE(support::hasChildren()) << "the opener is left a zombie";
    EXPECT_FALSE(game.showsText(xyr::localized("shell_noBrowser")));
}

// The page is asked for while the scene is still being entered, so it must count as the new
// scene's and not go with the old one.
TEST_F(DesktopShellTest, APanelThatASceneShowsAsItEntersStays) {
    struct Notice : engine::Node {
        void onEnter() override {
            Node::onEnter();
            initWebViewParam(400, 200, 200, 100, "https://example.org/a", true, "page");
        }
    };
    launch();
    game.show(engine::make<Notice>());
    EXPECT_TRUE(game.find("webPanel"));
}

TEST_F(DesktopShellTest, WhatADesktopLacksSaysSoAndLeavesNoIndicator) {
    launch();
    for (void (*ask)() : {CXyrXyranDoc::weiboLogin, showtickling}) {
        progressShowWithStatusmaskType("等");
        ask();
        ASSERT_TRUE(game.waitForNode("messageBox", 1));
        EXPECT_FALSE(game.find("waitingIndicator"));
        // Closes the box, so that the next round waits for a box of its own.
        game.pressBack();
    }
}

TEST_F(DesktopShellTest, AnswersFactsOfTheDeviceAndCountsCodePoints) {
    launch();
    EXPECT_FALSE(xyr::common::isWIFIEnabled());
    EXPECT_EQ(xyr::common::encryptionString("secret"), "");
    EXPECT_THAT(xyr::common::getUniqueID(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(xyr::common::getUniqueID(), xyr::common::getUniqueID());
    // The limit counts code points and not bytes: the first three take 1, 3 and 4 bytes, and the
    // dots mark the cut.
    EXPECT_EQ(subStringToIndex("a一🀄三四", 3), "a一🀄...");
    // The method takes a text, so a call with a number matches none and has no result.
    EXPECT_FALSE(shell::call("progressShowWithStatus", 1));
}

TEST_F(DesktopShellTest, AChannelThatTheSettingsLeaveOutIsTheGamesOwn) {
    launch({{std::string(shell::settings::kLoginChannel), "c7"}});
    EXPECT_EQ(CXyrProxy::getMetaData("XYRAN_LOGIN"), "c7");
    EXPECT_EQ(CXyrProxy::getMetaData("XYRAN_PAY"), "xyran");
}

TEST_F(DesktopShellTest, ThePlayerHearsOfAStoreThatCannotBeSaved) {
    launch();
    // With its folder gone the store cannot be written, and the notice that follows names that
    // folder.
    std::filesystem::remove_all(engine::files::writableFolder());
    game.createPlayer();
    EXPECT_TRUE(game.waitForText(engine::files::writableFolder(), 1));
}

TEST_F(DesktopShellTest, ARefusedRegistrationComesBackAndAnAcceptedOneFillsTheNextLogin) {
    support::PlatformServer platform;
    launch({{std::string(shell::settings::kPlatformAddress), "127.0.0.1"},
            {std::string(shell::settings::kPlatformPort), std::to_string(platform.port())},
            {std::string(shell::settings::kPasswordCipherKey), "test-key"}});
    CXyrXyranDoc::veloranLogin();
    ASSERT_TRUE(game.tap("shellToRegistration") && game.waitForNode("verifyPicture"));
    // Tab moves on to the next field, so the texts fill the form in order, the password twice and
    // a wrong answer to the picture last.
    for (const char* text : {"lan", "secret", "secret", "wrong"}) {
        game.type(text);
        game.press(Key::Tab);
    }
    EXPECT_FALSE(game.showsText("secret"));
    game.press(Key::Enter);
    // The refusal is a box. Once it is answered the form is back with a second picture, whose text
    // is verifyText(2).
    ASSERT_TRUE(game.tap("shellYes") && game.waitForNode("verifyPicture"));

    ASSERT_TRUE(game.fillIn("verifyText", platform.verifyText(2)) && game.tap("shellSubmit"));
    ASSERT_TRUE(game.runUntil([] { return natives::getLastUser() == "lan"; }));
    engine::showMessageBox("别的事", "");
    ASSERT_TRUE(game.tap("shellYes"));
    EXPECT_FALSE(game.find("registrationForm"));

    CXyrXyranDoc::veloranLogin();
    ASSERT_TRUE(game.waitForNode("loginForm"));
    EXPECT_EQ(fieldText("account"), "lan");
    EXPECT_EQ(fieldText("password"), "secret");
}

}  // namespace
}  // namespace desktop
