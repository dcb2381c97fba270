// The dialogs that show the platform's web pages.

#include "framework/ui/scene.h"
#include "frontend/dialogs/platform_pages.h"
#include "lobby_test.h"
#include "shell/settings.h"
#include "support/loopback/stepping.h"
#include "support/recording_shell/recording_shell.h"

namespace Mahjong {
namespace {

using support::WebServer;
using Notices = LobbyTest;

TEST_F(Notices, TheBoxShowsEachPageAndLeavesNoViewBehind) {
    // The role name comes in GBK, where the first character is the bytes D0 A1. The address
    // further down carries it in UTF-8 as E5 B0 8F, with the space written as a plus.
    servers.platform.loginReply.set_rolename("\xD0\xA1 1");  // "小 1"
    ASSERT_TRUE(player.logIn() && support::stepWhileWaitingFor([&] { return game.find("newNotice") != nullptr; }));
    ASSERT_TRUE(game.tap("notice") && game.tap("shellOpenInBrowser"));
    ASSERT_TRUE(game.tap("announcementUnSel") && game.tap("shellOpenInBrowser"));
    const std::string notices = servers.web.url(WebServer::kNoticePath);
    EXPECT_EQ(game.openedAddresses(),
              (std::vector{notices + "?type=2&roleName=%E5%B0%8F+1", notices + "?type=0&gameId=23081"}));

    // Set while the page is still open, so the mark can only vanish if the count is fetched again
    // after closing.
    servers.web.newNoticeCount = 0;
    game.pressBack();
    game.run(1);
    EXPECT_FALSE(game.find("webPanel"));
    EXPECT_TRUE(support::stepWhileWaitingFor([&] { return !game.find("newNotice"); })) << "the count is asked anew";
}

TEST_F(Notices, TheActivityPageGoesWithItsDialogAndWithTheLobby) {
    servers.platform.loginReply.set_mahjongactive(1);
    ASSERT_TRUE(player.enterLobby() && game.tap("adv"));
    // A tap near the corner closes the dialog while its page is still on the way. The page must
    // not appear afterwards, with no dialog left to take it down.
    game.tap(engine::Point{10, 10});
    EXPECT_FALSE(game.waitForNode("webPanel", 1)) << "closed before it had arrived";

    ASSERT_TRUE(game.tap("adv") && game.waitForNode("webPanel"));
    EXPECT_TRUE(game.showsText(servers.web.url(WebServer::kActivityPath) + "?gameId=23081&w=600&h=296"));
    game.pressBack();
    ASSERT_TRUE(game.waitForScene(sceneName::kHomePage));
    EXPECT_FALSE(game.find("webPanel"));
}

TEST_F(Notices, TheCardsBannerGoesWithTheCardAndWithTheLobby) {
    ASSERT_TRUE(player.enterLobby());
    support::RecordingShell phone(game.shell());
    // Only the latest call matters: 1 shows the banner, and other arguments count as hidden.
    const auto bannerShown = [&] { return phone.last("showBanner").arguments == shell::Arguments{1}; };
    ASSERT_TRUE(game.tap("avatar") && game.waitForDialog("playerinfo"));
    EXPECT_TRUE(bannerShown());
    game.pressBack();
    EXPECT_FALSE(bannerShown());

    ASSERT_TRUE(game.tap("avatar") && game.waitForDialog("playerinfo") && bannerShown());
    // The scene changes with the card still open, so the banner has to go by another way than the
    // card's own closing.
    lobby.cutConnection();
    ASSERT_TRUE(game.waitForScene(sceneName::kHomePage));
    EXPECT_FALSE(bannerShown()) << "the card was never closed";
    // Show, hide, show, hide: leaving the lobby hides the banner exactly once.
    EXPECT_EQ(phone.count("showBanner"), 4u);
}

TEST_F(Notices, TheInvitationLeadsToTheMiniGame) {
    ASSERT_TRUE(player.logIn() && Quillmere::Scene::currentScene()->showDialog("zarloNotice"));
    EXPECT_TRUE(game.tap("enterLook") && waitForWords("EnterZarlo"));
}

TEST(BulletinAddress, IsAskedOfTheServiceThatGoesWithThePlatform) {
    support::RecordingShell host;
    // Without the platform settings there is nothing to ask, so no request is built.
    EXPECT_EQ(bulletinAddressRequest("10.0.0.1", "wexa"), nullptr);
    host.set(shell::settings::kFirstKnownPlatform, "10.0.0.1");
    host.set(shell::settings::kSecondKnownPlatform, "10.0.0.2");
    host.set(shell::settings::kParameterServiceHost, "service.example");
    for (const auto& [platform, address] : {std::pair{"10.0.0.1", "http://10.0.0.1:80/xyran_serv/httpparam"},
                                            {"10.0.0.2", "http://10.0.0.2:8081/xyran_serv_tcp/httpparam"},
                                            {"10.0.0.3", "http://service.example:8080/xyran_serv/httpparam"}}) {
        const auto request = bulletinAddressRequest(platform, "wexa");
        EXPECT_EQ(request->url, address);
        EXPECT_EQ(request->body, R"({"gameId":"23081",keys:[{"key":"mahjong_wexa_bulletin_url"}]})");
    }

    engine::HttpResponse response;
    response.body = R"({"mahjong_wexa_bulletin_url": "http://b.example/"})";
    // The body is already complete, but it does not count until the response is marked as
    // succeeded.
    EXPECT_EQ(bulletinAddressIn(response, "wexa"), std::nullopt);
    response.succeeded = true;
    EXPECT_EQ(bulletinAddressIn(response, "wexa"), "http://b.example/");
    // A readable answer without the key gives an empty address, while an answer that cannot be
    // read gives none at all.
    EXPECT_EQ(bulletinAddressIn(response, "fenn"), "");
    response.body = "<html>";
    EXPECT_EQ(bulletinAddressIn(response, "wexa"), std::nullopt);
}

}  // namespace
}  // namespace Mahjong
