/*
 * Brings a player from launch to the lobby and the table by taps, waiting after each for the scene
 * or indicator that shows it has worked. Later steps build on earlier ones: enterLobby logs in
 * when no scene is showing yet, and logInAsInNewRun passes through the home page and enterLobby
 * again.
 */
#include "support/online_player/online_player.h"

#include "frontend/lobby/lobby_selection_page.h"
#include "game/controller/parameter_keys.h"
#include "game/globals.h"

namespace support {
namespace {

using namespace Mahjong;

constexpr float kPageTouchGap = 1.8f;
/// Long enough for whatever the home page shows after a login.
constexpr float kWelcomeSeconds = 1.5f;
constexpr engine::Point kEmptySky{400, 470};

}  // namespace

bool OnlinePlayer::logIn() {
    const bool launched = engine::director().isLaunched() || game_.launch(servers.settings());
    // The home page alone is not enough, so the login flag is awaited as well.
    if (!launched || !game_.waitForScene(sceneName::kHomePage) ||
        !game_.runUntil([] { return g_lastLoginSuccessOrInGame; })) {
        return false;
    }
    game_.run(kWelcomeSeconds);
    // The advertisement and the announcement each close on a touch beside them.
    for (int cover = 0; cover < 2; ++cover) {
        game_.tap(kEmptySky);
        game_.run(kWelcomeSeconds);
    }
    return game_.dialogName().empty();
}

// Any current scene skips the login, so the caller must then be where "enterLobby" can be tapped.
bool OnlinePlayer::enterLobby() {
    return (!game_.sceneName().empty() || logIn()) && game_.tap("enterLobby") && waitForLobby();
}

bool OnlinePlayer::waitForLobby() {
    return game_.waitForScene(sceneName::kLobby) && game_.runUntil([this] { return !game_.find("waitingIndicator"); });
}

bool OnlinePlayer::logInAsInNewRun() {
    if (!waitForLobby() || !game_.tap("back") || !game_.waitForScene(sceneName::kHomePage)) return false;
    // This global outlives the scenes, so it is cleared by hand between leaving the lobby and
    // entering it again.
    g_forceBackToLobby = false;
    return game_.runUntil([this] { return !game_.find("waitingIndicator"); }) && enterLobby();
}

engine::Point OnlinePlayer::placeOfChannel(int slot) const {
    return game_.visible<LobbySelectionPage>().at(slot)->objectByName("bk")->worldBoundingBox().center();
}

void OnlinePlayer::touchChannel(int slot) {
    game_.run(kPageTouchGap);
    // The place is worked out after the pause, so a page that has moved meanwhile is tapped where
    // it is now.
    game_.tap(placeOfChannel(slot));
}

bool OnlinePlayer::startRound(const FixedDeal& deal) {
    // The deal must be in place before "start" is pressed.
    servers.game.nextDeal = deal;
    return game_.waitForScene(sceneName::kGamePlay) && press("start");
}

}  // namespace support
