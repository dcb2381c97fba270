#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "support/machine/machine_player.h"
#include "tour/tour.h"

namespace {

using Mahjong::ZarloPanel;
using support::MachinePlayer;
using support::MiniGameServer;

constexpr int kHelpPages = 7;
constexpr int kDoublesForABonus = 5;
/// Long enough for a dialog to open or a banner to land.
constexpr float kSettleTime = 0.6f;

void shootAfter(tour::Tour& tour, float seconds, const std::string& name) {
    tour.run(seconds);
    tour.shoot(name);
}

}  // namespace

TOUR_WALK(miniGame) {
    MachinePlayer player(tour);
    REQUIRE(player.knock() && tour.waitForScene(MachinePlayer::kScene));
    shootAfter(tour, 0.3f, "logo");
    REQUIRE(player.waitUntilOpen());
    tour.shoot("reels");

    REQUIRE(player.startSpin(MiniGameServer::kLeastLine));
    shootAfter(tour, 0.5f, "spinning");
    shootAfter(tour, 1.1f, "reels-won");
    REQUIRE(player.waitForPanel(ZarloPanel::DoubleUp) && tour.tap("threeButton"));
    shootAfter(tour, 0.3f, "double-up");
    REQUIRE(player.pick(true));
    shootAfter(tour, kSettleTime, "double-won");
    REQUIRE(player.pick(false));
    shootAfter(tour, 0.5f, "double-lost");
    REQUIRE(tour.tap("collectMoneyButton"));
    shootAfter(tour, 2.7f, "small-prize");
    shootAfter(tour, 1.2f, "collecting");

    REQUIRE(player.waitForRest() && player.startSpin(MiniGameServer::kJackpot) &&
            player.waitForPanel(ZarloPanel::Prize));
    shootAfter(tour, 4.7f, "jackpot");

    REQUIRE(player.waitForRest() && player.winSpin(MiniGameServer::kBestLine) && tour.tap("twoButton"));
    for (int round = 0; round < kDoublesForABonus; ++round) REQUIRE(player.pick(true, MachinePlayer::kStoneLion));
    REQUIRE(tour.tap("collectMoneyButton"));
    shootAfter(tour, 0.4f, "bonus");
    shootAfter(tour, 7.6f, "big-prize");

    REQUIRE(player.waitForRest() && tour.tap("record"));
    shootAfter(tour, kSettleTime, "history");
    REQUIRE(tour.tap("delayclose") && tour.tap("autoFuncReverseButton"));
    shootAfter(tour, 0.2f, "auto-play");
}

TOUR_WALK(miniGameHelp) {
    MachinePlayer player(tour);
    REQUIRE(player.enter() && tour.tap("help"));
    for (int page = 1; page <= kHelpPages; ++page) {
        shootAfter(tour, kSettleTime, "page" + std::to_string(page));
        // The arrow never rests, so it is tapped where it stands.
        if (const engine::Node* arrow = tour.button("arrowRight")) tour.tap(arrow->worldBoundingBox().center());
    }
}

TOUR_WALK(miniGameTooFewCoins) {
    MachinePlayer player(tour, support::PlatformServer::kStartingCoins);
    REQUIRE(player.enter() && tour.waitForDialog("chargeGuide"));
    shootAfter(tour, kSettleTime, "guide");
    REQUIRE(tour.tap("quickCharge") && tour.waitForDialog("chargeCenter"));
    shootAfter(tour, 1, "recharge");
}

TOUR_WALK(miniGameLostTooMuch) {
    MachinePlayer player(tour);
    REQUIRE(player.enter());
    player.servers.miniGame.say(Mahjong::ZarloCommand::kAckLoseTooMuch, support::zarlo::AckLoseTooMuch());
    REQUIRE(tour.waitForDialog("chargeGuide"));
    shootAfter(tour, kSettleTime, "guide");
}

TOUR_WALK(miniGameMaintenance) {
    MachinePlayer player(tour);
    REQUIRE(player.enter());
    player.servers.miniGame.say(Mahjong::ZarloCommand::kAckServerInMaintaining,
                                support::zarlo::AckServerInMaintaining());
    REQUIRE(tour.waitForDialog("chargeGuide"));
    shootAfter(tour, kSettleTime, "guide");
}
