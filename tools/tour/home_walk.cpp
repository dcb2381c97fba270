// From the splash screen to the offline lobby, and the home page of a player who is logged in.

#include "engine/user_defaults.h"
#include "framework/bridge/profile_keys.h"
#include "framework/bridge/shell_text.h"
#include "support/standins/standins.h"
#include "tour/tour.h"

namespace {

using Quillmere::convertStringFromUTF8ToGB2312;

constexpr engine::Point kBelowAnnouncement{400, 20};
constexpr engine::Point kRight{620, 240};
constexpr engine::Point kLeft{180, 240};
constexpr float kWhileLoggingIn = 0.05f;

/// Presses a button, and takes the picture once what it opens has come to rest.
bool shootAfter(tour::Tour& tour, const char* button, const char* picture) {
    if (!tour.tap(button)) return false;
    tour.run(1.2f);
    tour.shoot(picture);
    return true;
}

}  // namespace

TOUR_WALK(home) {
    REQUIRE(tour.launch());
    tour.shoot("splash");
    tour.run(1.95f);
    tour.shoot("splash-title");
    REQUIRE(tour.waitForScene("homePage"));
    tour.run(1);
    tour.shoot("offline-hint");
    tour.run(5);
    tour.shoot("logged-out");

    REQUIRE(shootAfter(tour, "selectLogin", "login-kinds"));
    REQUIRE(shootAfter(tour, "guestLogin", "no-network"));
    REQUIRE(tour.tap("shellYes") && tour.tap("delayclose"));

    REQUIRE(shootAfter(tour, "gameSet", "settings"));
    REQUIRE(shootAfter(tour, "soundSwitchOn", "settings-muted"));
    REQUIRE(shootAfter(tour, "aboutUs", "about"));
    REQUIRE(tour.tap("delayclose"));

    REQUIRE(shootAfter(tour, "gameGuide", "guide-tiles"));
    for (const char* page : {"guide-hand", "guide-claims"}) {
        tour.drag(kRight, kLeft);
        tour.run(1);
        tour.shoot(page);
    }
    REQUIRE(tour.tap("delayclose"));
    REQUIRE(shootAfter(tour, "exit", "exit"));
}

TOUR_WALK(singleLobby) {
    tour.createPlayer("江南一枝梅花", 0);
    engine::UserDefaults& store = engine::userDefaults();
    store.setInt(Quillmere::profileKey::kScores, 128'600);
    store.setInt(Quillmere::profileKey::kExp, 2'500);
    store.setInt(Quillmere::profileKey::kPlayTimes, 37);
    store.setInt(Quillmere::profileKey::kWinCount, 21);
    store.setInt(Quillmere::profileKey::kLoseCount, 14);
    store.setInt(Quillmere::profileKey::kMaxHuFans, 96);
    store.setInt(Quillmere::profileKey::kTitles, 0b1'0010'1110);
    REQUIRE(tour.launchToHomePage() && tour.tap("localGame") && tour.waitForScene("singleLobby"));
    tour.run(1);
    tour.shoot("rooms");

    REQUIRE(shootAfter(tour, "dashisai", "refused") && tour.tap("shellYes"));
    REQUIRE(shootAfter(tour, "playinfo", "card") && tour.tap("delayclose"));
    REQUIRE(shootAfter(tour, "help", "help-rules"));
    REQUIRE(shootAfter(tour, "question", "help-questions") && tour.tap("delayclose"));
    REQUIRE(tour.tap("back") && tour.waitForScene("homePage"));
    tour.run(1);
    tour.shoot("home-offline");
}

TOUR_WALK(homeOnline) {
    support::Standins servers;
    servers.wallet.setCoins(1'286'000);
    tour.createPlayer();
    REQUIRE(tour.launch(servers.settings()));
    servers.platform.loginReply.set_rolename(convertStringFromUTF8ToGB2312("名字很长很长的一位牌友"));
    VLBulletinInfo& bulletin = *servers.platform.loginReply.add_bulletinlist();
    bulletin.set_title(convertStringFromUTF8ToGB2312("欢迎来到二人麻将"));
    bulletin.set_content(
        convertStringFromUTF8ToGB2312(R"(大厅的宝箱每天可以领三次金币。\n\n祝您手气长旺，把把自摸！)"));
    REQUIRE(tour.waitForScene("homePage"));
    tour.run(2);
    tour.shoot("announcement");
    tour.tap(kBelowAnnouncement);
    tour.run(1);
    tour.shoot("logged-in");

    REQUIRE(shootAfter(tour, "showPlayerInfo", "card"));
    REQUIRE(shootAfter(tour, "level", "ranks") && tour.tap("delayclose"));
    tour.run(1);
    REQUIRE(shootAfter(tour, "charge", "recharge") && tour.tap("delayclose"));
    tour.run(1);

    REQUIRE(tour.tap("localGame") && tour.tap("chuduanchang") && tour.waitForScene("gamePlay"));
    // The offline table settles first, so that the picture shows what the player sees while the login runs. The
    // stand-ins answer within a few frames; soon after, the online table seats the player anew, and the own panel
    // slides out of sight and back in.
    tour.run(1);
    REQUIRE(tour.tap("linkgame"));
    tour.run(kWhileLoggingIn);
    tour.shoot("going-online");
    REQUIRE(tour.waitForText(support::GameServer::kHouseName));
    tour.run(1);
    tour.shoot("gone-online");
}
