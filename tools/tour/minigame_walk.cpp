/*
 * Plays the mini game against a scripted server and photographs its screens, with one walk for
 * each situation: a full session, a very rich player, the help pages, too few coins, payment by
 * phone bill, and two messages from the server. A MachinePlayer built on the tour enters the game
 * and spins, while the tour taps named buttons, lets time pass and takes the pictures. Each step
 * needs the state the previous one left, so REQUIRE ends a walk at the first step that fails.
 */
#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "support/machine/machine_player.h"
#include "support/recording_shell/recording_shell.h"
#include "tour/tour.h"

namespace {

using Mahjong::ZarloPanel;
using support::MachinePlayer;
using support::MiniGameServer;

constexpr int kHelpPages = 7;
constexpr int kDoublesForABonus = 5;
constexpr Mahjong::Coins kHugeBalance = 98'765'432'100;
/// Long enough for a dialog to open or a banner to land.
constexpr float kSettleTime = 0.6f;

}  // namespace

// One session in the order a player would see it: a small win doubled and then lost, a jackpot,
// and a win doubled up to the bonus. It uses knock() and waitUntilOpen() apart, where other walks
// call enter(), to get a picture of the logo in between.
TOUR_WALK(miniGame) {
    MachinePlayer player(tour);
    REQUIRE(player.knock() && tour.waitForScene(MachinePlayer::kScene));
    tour.shootAfter(0.3f, "logo");
    REQUIRE(player.waitUntilOpen());
    tour.shoot("reels");

    REQUIRE(player.startSpin(MiniGameServer::kLeastLine));
    tour.shootAfter(0.5f, "spinning");
    // Waits add up: this picture is taken 1.6 seconds after the spin began, 0.5 for the one before
    // and 1.1 more.
    tour.shootAfter(1.1f, "reels-won");
    // The panel has to be up before its button can be tapped, and the doubling picks below depend
    // on that tap.
    REQUIRE(player.waitForPanel(ZarloPanel::DoubleUp) && tour.tap("threeButton"));
    tour.shootAfter(0.3f, "double-up");
    REQUIRE(player.pick(true));
    tour.shootAfter(kSettleTime, "double-won");
    REQUIRE(player.pick(false));
    tour.shootAfter(0.5f, "double-lost");
    REQUIRE(tour.tap("collectMoneyButton"));
    tour.shootAfter(2.7f, "small-prize");
    tour.shootAfter(1.2f, "collecting");

    // The reels must have come to rest from the previous prize before another spin is started.
    REQUIRE(player.waitForRest() && player.startSpin(MiniGameServer::kJackpot) &&
            player.waitForPanel(ZarloPanel::Prize));
    tour.shootAfter(4.7f, "jackpot");

    REQUIRE(player.waitForRest() && player.winSpin(MiniGameServer::kBestLine) && tour.tap("twoButton"));
    // Each pick is required by itself, so a failure stops the walk at that round and not at the
    // missing bonus later.
    for (int round = 0; round < kDoublesForABonus; ++round) REQUIRE(player.pick(true, MachinePlayer::kStoneLion));
    REQUIRE(tour.tap("collectMoneyButton"));
    tour.shootAfter(0.4f, "bonus");
    // Eight seconds after the money was collected, as the 0.4 of the bonus picture count too.
    tour.shootAfter(7.6f, "big-prize");

    REQUIRE(player.waitForRest() && tour.tap("record"));
    tour.shootAfter(kSettleTime, "history");
    REQUIRE(tour.tap("delayclose") && tour.tap("autoFuncReverseButton"));
    tour.shootAfter(0.2f, "auto-play");
}

// The widest figures, and a history without entries.
TOUR_WALK(miniGameRich) {
    MachinePlayer player(tour, kHugeBalance);
    REQUIRE(player.enter() && tour.tap("record"));
    tour.shootAfter(kSettleTime, "no-history");
    // The history is closed first, then chips are added one step at a time until addChips()
    // reports that no more can go on.
    REQUIRE(tour.tap("delayclose"));
    while (player.controls().addChips()) tour.step();
    tour.shootAfter(kSettleTime, "top-stake");
    REQUIRE(player.winSpin(MiniGameServer::kBestLine) && tour.tap("fiveButton"));
    for (int round = 0; round < kDoublesForABonus; ++round) REQUIRE(player.pick(true));
    tour.shootAfter(kSettleTime, "double-won");
}

// Photographs a page before turning it, so page 1 is the one help opens with. A missing arrow is
// passed over and doesn't fail the walk.
TOUR_WALK(miniGameHelp) {
    MachinePlayer player(tour);
    REQUIRE(player.enter() && tour.tap("help"));
    for (int page = 1; page <= kHelpPages; ++page) {
        tour.shootAfter(kSettleTime, "page" + std::to_string(page));
        // The arrow never rests, so it is tapped where it stands.
        if (const engine::Node* arrow = tour.button("arrowRight")) tour.tap(arrow->worldBoundingBox().center());
    }
}

// Nothing is tapped between entering and the guide: with the starting coins alone the dialog comes
// up by itself.
TOUR_WALK(miniGameTooFewCoins) {
    MachinePlayer player(tour, support::PlatformServer::kStartingCoins);
    REQUIRE(player.enter() && tour.waitForDialog("chargeGuide"));
    tour.shootAfter(kSettleTime, "guide");
    REQUIRE(tour.tap("quickCharge") && tour.waitForDialog("chargeCenter"));
    tour.shootAfter(1, "recharge");
}

// A carrier's card pays by the phone bill at one touch.
TOUR_WALK(miniGameByPhoneBill) {
    MachinePlayer player(tour, support::PlatformServer::kStartingCoins);
    REQUIRE(player.knock());
    // Put in place between knock() and waitUntilOpen(), so that the answer about the card is ready
    // before the guide opens. It has to live until the picture is taken.
    support::RecordingShell phone(tour.shell());
    phone.answer("isKQCard", 1);
    REQUIRE(player.waitUntilOpen() && tour.waitForDialog("chargeGuide"));
    tour.shootAfter(kSettleTime, "guide");
}

// Enters with the default balance, so the guide is brought up by the server's message and not by a
// lack of coins.
TOUR_WALK(miniGameLostTooMuch) {
    MachinePlayer player(tour);
    REQUIRE(player.enter());
    player.servers.miniGame.say(Mahjong::ZarloCommand::kAckLoseTooMuch, support::zarlo::AckLoseTooMuch());
    REQUIRE(tour.waitForDialog("chargeGuide"));
    tour.shootAfter(kSettleTime, "guide");
}

// The notice arrives in the same dialog as the charge guide, which is why that name is awaited
// here as well.
TOUR_WALK(miniGameMaintenance) {
    MachinePlayer player(tour);
    REQUIRE(player.enter());
    player.servers.miniGame.say(Mahjong::ZarloCommand::kAckServerInMaintaining,
                                support::zarlo::AckServerInMaintaining());
    REQUIRE(tour.waitForDialog("chargeGuide"));
    tour.shootAfter(kSettleTime, "guide");
}
