// What only a phone's shell can show.

#include "app/application_delegate.h"
#include "app/framework_natives.h"
#include "engine/files.h"
#include "engine/user_defaults.h"
#include "framework/bridge/profile_keys.h"
#include "frontend/home/offline_record_backup.h"
#include "online_fixture.h"
#include "platform/proxy.h"
#include "shell/settings.h"
#include "support/recording_shell/recording_shell.h"

namespace {

using namespace Mahjong;
using testing::HasSubstr;

class OnAPhone : public OnlineFrontEndTest {
protected:
    OnAPhone() {
        // The shell gets the settings of the test servers before a case starts the renderer.
        for (const auto& [key, value] : servers.settings()) shell.set(key, value);
        shell.answer("isWIFIEnabled", 1);
    }
    // Runs before the members are destroyed, so the shell still exists while the director shuts
    // down.
    ~OnAPhone() override { engine::director().shutDown(); }

    bool startToHomePage() { return startRenderer() && game.waitForScene(sceneName::kHomePage); }
    std::string record() const { return engine::files::read(recordPath).value_or(""); }

    support::RecordingShell shell;
    const std::string recordPath = engine::files::writableFolder() + "mahjong_single.xml";
};

TEST_F(OnAPhone, TheCarriersEditionShowsItsOwnLoadingViewAndLetsThePlayerChooseALogin) {
    appPayType = payType::kTorrel;
    ASSERT_TRUE(startRenderer());
    // Five seconds change nothing: this edition stays on its splash until goToHomeScene is called.
    game.run(5);
    EXPECT_EQ(game.sceneName(), sceneName::kSplash);
    EXPECT_EQ(shell.count("showTorrelLoading"), 1);

    natives::goToHomeScene();
    ASSERT_TRUE(game.waitForScene(sceneName::kHomePage));
    game.run(2);
    // Two seconds on the home page have sent no login, because the player is to choose one first.
    EXPECT_EQ(servers.platform.count(PlatformCommand::kLogin), 0);
    EXPECT_FALSE(game.button("zarlo"));

    ASSERT_TRUE(game.tap("selectLogin") && game.tap("guestLogin") && waitForLogin());
    EXPECT_EQ(engine::userDefaults().getString("ELoginType_Guest"), "guest");
    EXPECT_EQ(shell.last("saveKeyValue").text(1), "guest");
}

TEST_F(OnAPhone, APartnersEditionHasItsOwnRoomsAndNoAnnouncement) {
    ASSERT_TRUE(startRenderer());
    // An edition is told by a text of its string table.
    const_cast<std::string&>(xyr::localized("ChannelID")) = partnerChannel::kFenn;
    // The short limit is part of the check: a longer wait would also accept a start that shows a
    // title first.
    ASSERT_TRUE(game.runUntil([this] { return game.sceneName() == sceneName::kHomePage; }, 1.5f)) << "no title";
    ASSERT_TRUE(waitForLogin());
    game.run(1);
    EXPECT_EQ(linkRoomIDBase, 710);
    EXPECT_TRUE(game.showsText(xyr::localized("homePage_playerHeadLayer_dremlin")));
    EXPECT_FALSE(game.showsText(xyr::localized("noAnnouncement")) || game.button("zarlo"));
}

TEST_F(OnAPhone, TheSettingsRecommendTheGameInTheWaysThatTheDeviceHas) {
    shell.answer("canSendSMS", 1);
    shell.set(shell::settings::kGamePortalAddress, "https://example.org/games");
    ASSERT_TRUE(startToHomePage() && waitForLogin() && game.tap("gameSet") && game.tap("recommendOnSms"));
    EXPECT_EQ(shell.last("sendSMS").text(0), xyr::localized("mailSmsContent"));
    // Only the question about SMS was given the answer 1 above, so no e-mail button is offered.
    EXPECT_FALSE(game.button("recommendOnEmail"));
    ASSERT_TRUE(game.tap("moregame"));
    EXPECT_EQ(shell.last("openURL").text(0), "https://example.org/games");
}

TEST_F(OnAPhone, ABaiduLoginUploadsTheOfflineRecordUntilAnUploadIsAccepted) {
    // What a URL would have to encode.
    constexpr char kUserName[] = "老 王+%";
    game.createPlayer();
    ASSERT_TRUE(startToHomePage() && waitForLogin() && game.tap("selectLogin") && game.tap("baiduLogin"));
    // Logs in once and gives the total number of uploads so far, not those of this login alone.
    const auto uploadsAfterALogin = [&] {
        constexpr int kBaiduOpenId = 4;
        CXyrProxy::sendOpenIDLoginRequest({kUserName, "id", "key"}, kBaiduOpenId, "");
        game.run(2);
        return shell.count("baiduUpLoadFile");
    };

    // After the answer 1 the upload still counts as due, so the second login tries again. The
    // answer 0 accepts it, and the third login adds none. Once the last time differs, the fourth
    // uploads again, which makes 3.
    shell.answer("baiduUpLoadFile", 1);
    EXPECT_EQ(uploadsAfterALogin(), 1);
    shell.answer("baiduUpLoadFile", 0);
    EXPECT_EQ(uploadsAfterALogin(), 2);
    EXPECT_EQ(uploadsAfterALogin(), 2);
    engine::userDefaults().setString(Quillmere::profileKey::kLastTime, "42");
    EXPECT_EQ(uploadsAfterALogin(), 3);
    EXPECT_EQ(engine::userDefaults().getString(std::string(kUserName) + ".baiduLastUpload"), "42");

    EXPECT_EQ(shell.last("baiduUpLoadFile").text(0), recordPath);
    EXPECT_THAT(record(), HasSubstr("<SingleData><lasttime>42</lasttime><name>小明</name><sex>1</sex>"));
}

TEST_F(OnAPhone, TheRecordKeepsWhatElseItHoldsAndWritesTheNameAsText) {
    game.createPlayer("<a>&amp;");
    ASSERT_TRUE(engine::files::writeAtomically(recordPath, "<Other><extra>kept</extra><name>old</name>"));
    ASSERT_TRUE(baiduCreateTempDataFile(recordPath));
    // The old name is replaced in place and lasttime is added after it. The player's & is escaped
    // even where it begins an entity, so &amp; is written as &amp;amp;.
    EXPECT_THAT(record(), HasSubstr("<Other><extra>kept</extra><name>&lt;a&gt;&amp;amp;</name><lasttime>"));
    // The path uses the record file as if it were a folder, so writing fails and the result has to
    // say so.
    EXPECT_FALSE(baiduCreateTempDataFile(recordPath + "/no/such/folder"));
}

}  // namespace
