// Where the home page's buttons lead. Those that need a login ask for one and are done again after it.

#include "engine/user_defaults.h"
#include "framework/bridge/profile_keys.h"
#include "framework/bridge/progress.h"
#include "framework/bridge/shell_views.h"
#include "frontend/home/home_page_scene.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "kit/text/string_buffer.h"
#include "platform/login_steps.h"
#include "platform/xyran_server.h"

namespace Mahjong {
namespace {

using xyr::localized;

/// Lets the layers slide away first.
constexpr float kCreateUserDelay = 0.3f;

}  // namespace

bool hasOfflinePlayer() {
    return !engine::userDefaults().getString(Quillmere::profileKey::kRoleName).empty();
}

void HomePageScene::onQuickStartButtonDown() {
    if (isLeaving()) return;
    if (!isOnlineMode()) return onLocalGameButtonDown();

    if (!g_lastLoginSuccess && !(g_lastLoginSuccessOrInGame && g_canBreakPlay)) {
        pending_.quickStart = true;
        autoLogin();
    } else if (localPlayer()->coins > 0) {
        showWaiting("GetRooming");
        postGameRequest(RequestType_RefreshChannelList);
    } else {
        // The lobby is where free coins are to be had.
        onEnterLobbyButtonDown();
    }
}

void HomePageScene::onGameChannelRefreshCompleted(const Parameters& parameters, const Completion& completion) {
    Quillmere::callFunctionAsync(completion);
    if (!isOnlineMode() || isLeaving()) return;
    // Without an open channel there is nothing to ask for, and the quick start's waiting indicator would stay up for
    // good.
    if (!key::kIsSuccessful.in(parameters) || !requestQuickTable()) {
        Quillmere::progressDismissWithError(localized("NoRoomNoReason"));
    }
}

void HomePageScene::onEnterChannelFinished(const Parameters& parameters, const Completion& completion) {
    // A refused room opens no table, so there is no channel to tell an online room from an offline one by; and the
    // waiting indicator of the quick start would stay up for good. Every refusal is shown.
    if (const int code = key::kErrorCode.in(parameters); code != errorCode::kSuccess) {
        Quillmere::progressDismissWithErrorAfterDelay(enterChannelFailureText(code), kChannelErrorTime);
    } else if (isAtOnlineTable()) {
        recordTableEntered();
        Quillmere::showMoreGame(false);
        showWaiting("FindRival");
        leaveForNextScene(kTable);
    }
    Quillmere::callFunctionAsync(completion);
}

void HomePageScene::onBreakPlay(const Parameters& parameters, const Completion& completion) {
    if (key::kErrorCode.in(parameters) == errorCode::kResumed) {
        recordGameResumed();
        leaveForNextScene(kTable);
    } else {
        Quillmere::progressDismissWithError(localized("GameResumeFail"));
    }
    Quillmere::callFunctionAsync(completion);
}

void HomePageScene::onEnterLobbyButtonDown() {
    if (isLeaving()) return;
    if (isOnlineMode() && g_lastLoginSuccessOrInGame) {
        Quillmere::showMoreGame(false);
        showWaiting("EnterLobbying");
        leaveForNextScene(kLobby);
    } else {
        pending_.enterLobby = true;
        autoLogin();
    }
}

void HomePageScene::onZarloDown() {
    if (isLeaving()) return;
    if (!hasNetwork()) return showPlainMessage("NetConnectError");

    if (isPlatformLoggedIn()) {
        LocalPlayerInfo::restoreInformationFromXyran();
        // The mini-game closes the lobby connection, so the home page has to log in again afterwards: still counted as
        // logged in, it would lead the next entry into a lobby without a connection.
        forgetLobbyLogin();
        leaveForNextScene(kMiniGame);
        postGameRequest(RequestType_EnterZarloGame);
        showWaiting("EnterZarlo");
    } else {
        pending_.miniGame = true;
        autoLogin();
    }
}

void HomePageScene::onChargeButtonDown() {
    if (isPlatformLoggedIn()) {
        showDialog(dialogName::kChargeCenter);
    } else {
        showDialog(dialogName::kSelectLoginMode);
        showPlainMessage("rechageFailbyNoLogin");
    }
}

void HomePageScene::onNoticeBoxButtonDown() {
    if (isPlatformLoggedIn() && isOnlineMode()) {
        showDialog(dialogName::kNoticeBox);
    } else {
        pending_.quickStart = pending_.enterLobby = false;
        autoLogin();
    }
    foldAnnouncement();
}

void HomePageScene::onShowPlayerInfoButtonDown() {
    Quillmere::showMoreGame(false);
    if (isOnlineMode() && g_lastLoginSuccessOrInGame) {
        showDialog(dialogName::kPlayerInfo);
    } else if (isOnlineMode()) {
        autoLogin();
    } else if (hasOfflinePlayer()) {
        showDialog(dialogName::kSinglePlayerInfo);
    } else {
        visitLocalPlayer(OfflineTarget::Card);
    }
}

void HomePageScene::onLocalGameButtonDown() {
    if (!isLeaving()) visitLocalPlayer(OfflineTarget::Lobby);
}

void HomePageScene::visitLocalPlayer(OfflineTarget target) {
    Quillmere::showMoreGame(false);
    if (hasOfflinePlayer()) return onLocalPlayerOk(target);

    closeCurrentDialog();
    setLayersShown(false);
    afterDelay(kCreateUserDelay, [this, target] {
        Quillmere::showCreateUserView(
            whileOnStage([this, target](bool created) { createLocalPlayer(target, created); }));
    });
}

void HomePageScene::createLocalPlayer(OfflineTarget target, bool created) {
    if (!created || target == OfflineTarget::Card) setLayersShown(true);
    if (created) onLocalPlayerOk(target);
}

void HomePageScene::onLocalPlayerOk(OfflineTarget target) {
    if (target == OfflineTarget::Card) {
        if (!isOnlineMode()) showOfflinePlayer();
        return;
    }
    showWaiting("EnterSingleLobbying");
    XyranServer::getMe().setLoginFail();
    playerOffLine();
    offlineEntered_ = true;
    setCurrentGameModeType(GameModeType_SinglePlayer);
    postGameRequest(RequestType_EnterSingleGame);
}

void HomePageScene::onEnterLocalGame(const Parameters&, const Completion& completion) {
    leaveForNextScene(kSingleLobby);
    completion();
}

}  // namespace Mahjong
