// The table's effects, panels and dialogs. They are called up over a real table that is waiting for the first
// discard, because play would take long to reach most of them.

#include "framework/ui/scene.h"
#include "game/controller/director.h"
#include "game/controller/parameter_keys.h"
#include "game/globals.h"
#include "support/round_states/round_states.h"
#include "support/table/table_player.h"
#include "table/effects/fans/fan_show_layer.h"
#include "table/effects/panels/win_tiles_layer.h"
#include "table/tiles/table_model.h"
#include "tour/tour.h"

namespace {

using namespace Mahjong;
using namespace support;
using tour::Tour;

constexpr float kSettleTime = 0.9f;
// Ten digits and above 4'294'967'295, so it does not fit in 32 bits and also tries the width of
// the score texts.
constexpr Coins kHugeScore = 9'876'543'210;

// Ids in "fan_defines".
const std::vector kModestFans{30, 38, 76};
const std::vector kGreatFans{2, 41, 54, 57, 67, 79};
const std::vector kFourKongs{3, 67};
// What those fans are worth at a hundred coins a fan.
constexpr Coins kModestScore = 900;
// 8'900 / 100 = 89 fans; the score has to change along with the list of fans.
constexpr Coins kFourKongsScore = 8'900;

// Looked up on each call, since the current scene changes during a walk. There must be one, as the
// pointer is dereferenced.
Quillmere::Scene& scene() {
    return *Quillmere::Scene::currentScene();
}

bool startRound(Tour& tour) {
    return TablePlayer(tour).sitDown() && tour.tap("start");
}

// The round has reached the first turn once the local seat holds an offer. After the settling time
// any open dialog is closed, so that the walks start from a bare table.
bool reachFirstTurn(Tour& tour) {
    if (!startRound(tour) || !tour.runUntil([] { return localOffer() != nullptr; })) return false;
    tour.run(kSettleTime);
    scene().closeCurrentDialog();
    return true;
}

// Posts first and takes the picture after the given seconds, so seconds picks the moment of the
// animation that is shown.
void shootNotification(Tour& tour, const std::string& name, NotificationType type, const Parameters& parameters = {},
                       float seconds = kSettleTime) {
    postNotification(type, parameters);
    tour.shootAfter(seconds, name);
}

void shootEvent(Tour& tour, const std::string& name, GameEventType event, const PlayerPtr& player, float seconds) {
    shootNotification(tour, name, NotificationType_EventOccur, {key::kEventType(event), key::kPlayerSeat(player->seat)},
                      seconds);
    // Lets the effect run out, so that it does not show in the next picture.
    tour.run(2);
}

// Closes the dialog left by the call before, and leaves its own open, so that notifications sent
// afterwards are pictured on top of it.
void shootDialog(Tour& tour, const std::string& name, const std::string& dialog) {
    scene().closeCurrentDialog();
    REQUIRE(scene().showDialog(dialog));
    tour.shootAfter(kSettleTime, name);
}

// Count and fans are set independently; neither is worked out from the other.
void setDoublings(const PlayerPtr& player, int count, std::int64_t fans) {
    player->gameData->doubleCount = count;
    player->gameData->doubleValue = fans;
}

}  // namespace

// Does not use reachFirstTurn, which would run past the banker sign and the dice. Those are caught
// by waiting for a frame of their animation, which holds up better than fixed times.
TOUR_WALK(effects) {
    REQUIRE(startRound(tour));
    REQUIRE(tour.runUntil([&] { return tour.showsFrame("gamePlay/actionEffect/banker10"); }));
    tour.shoot("banker");
    REQUIRE(tour.runUntil([&] { return tour.showsFrame("gamePlay/dice/white_roll4"); }));
    tour.shootAfter(kSettleTime, "dice");
    REQUIRE(tour.runUntil([] { return localOffer() != nullptr; }));
    scene().closeCurrentDialog();

    const PlayerPtr me = localPlayer();
    const PlayerPtr opponent = opponentPlayer();
    shootEvent(tour, "chi", GameEventType::Chi, me, 0.2f);
    shootEvent(tour, "peng", GameEventType::Peng, opponent, 0.8f);
    shootEvent(tour, "gang", GameEventType::Gang, me, 0.8f);
    shootEvent(tour, "ting", GameEventType::Ting, opponent, 0.8f);
    shootEvent(tour, "win", GameEventType::Win, me, 0.25f);
    shootEvent(tour, "win-on-deal", GameEventType::WinOnDeal, me, 0.35f);
    // The doublings are in the game data before the event goes out, as the notification itself
    // carries only the event and the seat.
    setDoublings(me, 3, 96);
    shootEvent(tour, "doubling", GameEventType::Double, me, 0.35f);

    // The marks come from state written straight into the game data, so all of it is set before
    // the two notifications that follow. The banker may be either seat.
    setDoublings(opponent, 8, 45'056);
    me->gameData->hasTing = true;
    bankerPlayer()->gameData->roundMultiple = 4;
    postNotification(NotificationType_NewRoundBegin);
    shootNotification(tour, "marks", NotificationType_BreakPlayBegin);
    // Both seats' notifications go out back to back, and one picture covers the two.
    postNotification(NotificationType_PlayerGetReady, {key::kIsLocalPlayer(true)});
    shootNotification(tour, "ready", NotificationType_PlayerGetReady, {key::kIsLocalPlayer(false)});
    shootNotification(tour, "opponents-mission", NotificationType_MissionCompleted, {key::kPlayerSeat(opponent->seat)});
}

TOUR_WALK(tablePanels) {
    REQUIRE(reachFirstTurn(tour));
    for (const std::string mission : {"gangWhite", "ting", "doubleTwice"}) {
        // The mission is set first, since the notification carries no parameters to tell which one
        // it is.
        startMission(mission);
        shootNotification(tour, "mission-" + mission, NotificationType_NewMissionReceived);
    }
    shootNotification(tour, "mission-completed", NotificationType_MissionCompleted,
                      {key::kPlayerSeat(localPlayer()->seat)});

    auto* hint = tour.find<WinTilesLayer>();
    REQUIRE(hint);
    localPlayer()->gameData->hasTing = opponentPlayer()->gameData->hasTing = true;
    // Three waits against nine: the panel is shown with true for the local seat's short list and
    // with false for the opponent's long one.
    localPlayer()->gameData->winTiles = waitsOf("36m R", 24);
    opponentPlayer()->gameData->winTiles = waitsOf("123456789m", 1056);
    hint->show(true, nullptr);
    tour.shoot("hint");
    hint->show(false, nullptr);
    tour.shoot("hint-nine");
    hint->hide();

    // Sets the lowest kTitleCount bits, one for each title, so that all are owned; a count of 5
    // would give 32 - 1 = 31.
    localPlayer()->updateTitles((1 << kTitleCount) - 1);
    localPlayer()->currentTitle = 4;
    scene().subLayerByName("changeTitle")->show();
    tour.shootAfter(kSettleTime, "titles");
    shootDialog(tour, "smileys", "smileSelection");
    shootDialog(tour, "leaving", "exitToLobby");

    offerWin(localPlayer(), 0, 24, 2400);
    shootDialog(tour, "win-offer", "winRequest");
    // From here on the dialogs appear as in an online game. The mode is global, so the order of
    // the pictures matters.
    setCurrentGameModeType(GameModeType_Online);
    offerWin(localPlayer(), 1, 45'056, kHugeScore);
    shootDialog(tour, "win-offer-last", "winRequest");
    offerWin(localPlayer(), 4, 3, 300);
    shootDialog(tour, "win-offer-must-double", "winRequest");
    shootDialog(tour, "waiting-for-doubling", "waitingForDouble");
}

TOUR_WALK(fans) {
    REQUIRE(reachFirstTurn(tour) && tour.tap("showFan"));
    tour.shootAfter(kSettleTime, "page0");
    // Page 0 is already open after showFan, so the loop starts at 1. The tabs are named by their
    // page numbers.
    for (int page = 1; page < kFanPageCount; ++page) {
        REQUIRE(tour.tap(std::to_string(page)));
        tour.shootAfter(0.1f, "page" + std::to_string(page));
    }
}

TOUR_WALK(results) {
    REQUIRE(reachFirstTurn(tour));
    const PlayerPtr me = localPlayer();
    const PlayerPtr opponent = opponentPlayer();
    // Each result is booked before its dialog opens, and the notifications after it add to the
    // dialog still on show. The first two results are offline ones; the mode changes before the
    // lost round.
    endRoundWithWin(me, kModestFans, kModestScore);
    shootDialog(tour, "won", "gameResult");
    shootNotification(tour, "continue", NotificationType_NeedConfirmContinue, {}, 1.5f);
    shootNotification(tour, "new-level", NotificationType_LevelChange, {}, 0.7f);
    endRoundDrawn();
    shootDialog(tour, "drawn", "gameResult");

    setCurrentGameModeType(GameModeType_Online);
    endRoundWithWin(opponent, kFourKongs, kFourKongsScore);
    shootDialog(tour, "lost", "gameResult");
    shootNotification(tour, "waiting", NotificationType_WaitOtherConfirm);
    // The notification has no parameters, so the amount is stored beforehand; 4 and then 3 give
    // the two forms of the proposal.
    currentGame()->setCurrentDoubleAmount(4);
    shootNotification(tour, "proposal", NotificationType_NeedLosterDouble);
    currentGame()->setCurrentDoubleAmount(3);
    shootNotification(tour, "unusual-proposal", NotificationType_NeedLosterDouble);
    shootNotification(tour, "lost-continue", NotificationType_NeedConfirmContinue, {}, 1.5f);

    // The long name and high multiples come last, so that the earlier pictures keep ordinary
    // values.
    me->roleName = "AVeryLongNameIndeed";
    me->gameData->doubleCount = 8;
    me->gameData->roundMultiple = opponent->gameData->roundMultiple = 4;
    startMission("gangWhite", me);
    // Raises the fans alone by 256 * 4 * 6 = 6'144; the score stays as passed in. 256 equals 2 to
    // the power of the 8 doublings and 4 equals the round multiple set above. This must come
    // before the dialog opens.
    endRoundWithWin(me, kGreatFans, kHugeScore)->winnerFans *= 256 * 4 * 6;
    shootDialog(tour, "great-win", "gameResult");
    shootNotification(tour, "doubling-choice", NotificationType_NeedWinnerDouble);
    shootNotification(tour, "proposed", NotificationType_WaitOtherConfirm);
    shootNotification(tour, "great-win-continue", NotificationType_NeedConfirmContinue, {}, 1.5f);
    shootNotification(tour, "doubled-start", NotificationType_NeedStartNewRoundWithDouble);
}
