/*
 * Plays rounds at the table from prepared deals and photographs the claims, choosers, details and
 * results. A TablePlayer sits down, starts a round with a chosen deal and then presses buttons or
 * discards tiles by name, so the steps of a walk must match its deal exactly. The last walk plays
 * no round: it writes online states straight into the shared game model and posts notifications to
 * make the table show them. Small helpers cover pictures that need a finger held down or a certain
 * animation frame.
 */
#include "framework/bridge/shell_text.h"
#include "game/controller/director.h"
#include "game/controller/parameter_keys.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "game/stages/common/playing_steps.h"
#include "game/stages/common/table_steps.h"
#include "support/table/deals.h"
#include "support/table/table_player.h"
#include "support/table_views/table_views.h"
#include "tour.h"

namespace {

using namespace Mahjong;
using support::TablePlayer;

constexpr engine::Point kLocalSeat{100, 20};
constexpr engine::Point kOpponentSeat{100, 460};
// A bare spot on the table; a tap here closes the details of a seat.
constexpr engine::Point kEmptyCloth{700, 300};

// Leaves the table as it was: the second tap and wait take the details away again, so they don't
// cover the next picture.
void shootDetails(tour::Tour& tour, const std::string& name, engine::Point seat) {
    tour.tap(seat);
    tour.run(0.5f);
    tour.shoot(name);
    tour.tap(kEmptyCloth);
    tour.run(0.5f);
}

// Shows what is visible only while a finger is down. The one step lets the game react to the
// touch. The touch is then cancelled, not ended, so it doesn't count as a tap and the tile stays
// in hand.
void shootWhileHolding(tour::Tour& tour, const std::string& name, engine::Point place) {
    engine::input().touchBegan(place);
    tour.step();
    tour.shoot(name);
    engine::input().touchCancelled();
}

/// Runs on to a moment inside an animation.
bool waitForFrame(tour::Tour& tour, std::string_view frame) {
    return tour.runUntil([&] { return tour.showsFrame(frame); });
}

}  // namespace

// One round that goes through chi, peng and several gangs to a win, all on a single deal. Changing
// a press or discard shifts what the later steps find.
TOUR_WALK(tableClaims) {
    TablePlayer player(tour);
    REQUIRE(player.sitDown());
    tour.run(1.5f);
    tour.shoot("waiting");
    shootDetails(tour, "own-details", kLocalSeat);
    shootDetails(tour, "opponent-details", kOpponentSeat);

    REQUIRE(player.startRound(support::deals::kEveryClaim));
    tour.shoot("first-turn");
    REQUIRE(player.press("gang") && player.discard("9m") && player.press("chi"));
    tour.shoot("three-sequences");
    // The offered sequences are pressed by number; tableReady takes "0" from its own chooser.
    REQUIRE(player.press("2"));
    // The raised 9m is the very tile discarded next, which works because the held touch was
    // cancelled.
    shootWhileHolding(tour, "tile-raised", player.placeOf("9m").value());
    REQUIRE(player.discard("9m") && player.press("peng") && player.discard("6m"));
    tour.run(0.5f);
    tour.shoot("peng-or-gang");
    REQUIRE(player.press("gang") && player.press("gang") && tour.tap("double") &&
            waitForFrame(tour, "gamePlay/button/ting"));
    tour.shoot("three-kongs");
    // Waits for a frame of the burst instead of a fixed time, so the picture falls inside the
    // animation.
    REQUIRE(player.discard("7m") && tour.tap("win") && waitForFrame(tour, "tiles/burst/flash4"));
    tour.shoot("winning-tile");
    REQUIRE(tour.waitForDialog("gameResult"));
    tour.run(3);
    tour.shoot("won");
}

TOUR_WALK(tableChoices) {
    TablePlayer player(tour);
    REQUIRE(player.sitDown() && player.startRound(support::deals::kAllClaimsAtOnce));
    tour.run(0.5f);
    tour.shoot("four-buttons");
    REQUIRE(player.press("chi"));
    tour.shoot("chooser-locks-the-others");
}

// Three rounds at one table: a ready hand, a loss and a draw. Each is played to its result before
// the next startRound().
TOUR_WALK(tableReady) {
    TablePlayer player(tour);
    REQUIRE(player.sitDown() && player.startRound(support::deals::kReadyHand) && player.press("ting"));
    shootWhileHolding(tour, "choosing-ting", player.placeOf("1m").value());
    // This time the touch is a whole tap, so 1m is really chosen, and the frame awaited next shows
    // that it took effect.
    tour.tap(player.placeOf("1m").value());
    REQUIRE(waitForFrame(tour, "tiles/tile/ownsp_l"));
    tour.run(0.5f);
    shootWhileHolding(tour, "waiting-tiles", player.placeOf("5m").value());
    REQUIRE(player.waitForTurn() && player.playToResult());

    REQUIRE(player.startRound(support::deals::kLoss) && player.press("chi"));
    tour.shoot("two-sequences");
    REQUIRE(player.press("0") && player.discard("S"));
    tour.run(3);
    tour.shoot("lost");

    REQUIRE(player.startRound(support::deals::kDraw));
    // Sixteen turns fill the table with discards before the picture; the round must not end
    // sooner, or playTurn() fails the walk.
    for (int turn = 0; turn < 16; ++turn) REQUIRE(player.playTurn());
    tour.shoot("late-in-the-round");
    REQUIRE(player.playToResult());
    tour.run(1);
    tour.shoot("drawn");
}

// The states that are shown online only, and the longest names and figures, put straight into the model.
TOUR_WALK(tableFullest) {
    REQUIRE(TablePlayer(tour).sitDown());
    tour.run(2);
    // Mode and channel are set before the players join, so that the views are built from online
    // values.
    setCurrentGameModeType(GameModeType_Online);
    currentGame()->channel()->id = linkRoomIDBase + 3;
    currentGame()->channel()->scorePerFan = 1'500'000;
    for (const PlayerPtr& player : {PlayerPtr(localPlayer()), opponentPlayer()}) {
        // The model keeps names in GB2312, while the literal is UTF-8, so it is converted first.
        player->roleName = Quillmere::convertStringFromUTF8ToGB2312("东南西北中发白一条龙");
        player->coins = 9'876'543'210;
        player->level = 9;
        // Depends on the seat so that the two players show different titles: 3 for seat 0 and 4
        // for seat 1.
        player->currentTitle = 3 + player->seat;
        // Comes last in the loop, once the figures are in the model for the table to show.
        WaitingSteps::onPlayJoinIn(player->seat, nullptr);
    }
    postNotification(NotificationType_SingleToLinkSuc, {}, nullptr);
    support::resumeFullestTable();
    tour.run(2);
    tour.shoot("resumed");
    shootDetails(tour, "online-details", kLocalSeat);

    PlayingSteps::onPlayActive(localPlayer()->seat, nullptr);
    // Lets most of the turn pass without a move, until the count-down is on screen.
    tour.run(16.5f);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Each seat sends a different smiley: seat 0 number 1, seat 1 number 2.
        postNotification(NotificationType_PlayerSendSmile, {key::kPlayerSeat(seat), key::kSmileId(1 + seat)}, nullptr);
    }
    tour.run(0.5f);
    tour.shoot("count-down-and-smileys");
    PlayingSteps::onPlayTrush(localPlayer()->roleName, true, nullptr);
    tour.run(2);
    tour.shoot("trust-mode");
}
