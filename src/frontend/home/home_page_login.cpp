// The home page's login conversation: first with the account platform, then with the lobby server.

#include "engine/director.h"
#include "engine/user_defaults.h"
#include "framework/bridge/device.h"
#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "framework/bridge/shell_text.h"
#include "framework/bridge/shell_views.h"
#include "frontend/home/home_page_scene.h"
#include "frontend/home/offline_record_backup.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "kit/text/string_buffer.h"
#include "platform/login_steps.h"
#include "platform/xyran_doc.h"
#include "platform/xyran_server.h"

namespace Mahjong {
namespace {

using Quillmere::convertStringFromGB2312ToUTF8;
using xyr::localized;

// The value under this key is the guest's role name, and a non-empty one is what marks a guest as
// remembered.
constexpr char kGuestAccountKey[] = "ELoginType_Guest";
constexpr char kQuickGameTipKey[] = "goToGame";
constexpr float kPayTrackDelay = 0.5f;
constexpr float kAdvertisementDelay = 0.2f;

// Each of these happens once in a run of the game.
bool s_firstPlatformLogin = true;
// Spent only by a login that finds an activity on the platform, so the advertisement may come with
// a later login than the first.
bool s_advertisePending = true;
bool s_insertScreenPending = true;

bool isCarrierEdition() {
    return appPayType == payType::kTorrel;
}

ELoginType lastLoginKind() {
    return CXyrProxy::getInst().getLastLoginType();
}

/// The carrier's edition shows its own indicator, which says whether an account is being made.
void showCarrierWaiting(std::string_view returningGuestKey) {
    // Does nothing in other editions. With a remembered guest the caller's text is shown,
    // otherwise the one for an account being made for the first time.
    if (isCarrierEdition()) showWaiting(hasRememberedGuest() ? returningGuestKey : "msg_gate_once_login_loading");
}

void onGuestLoginButtonDown() {
    showCarrierWaiting("msg_gate_once_login_loading2");
    CXyrXyranDoc::guestLogin();
}

// The name goes into two stores, but hasRememberedGuest reads the engine's user defaults alone.
// Without that entry the next guest login would be announced as new again.
void announceNewGuest(const std::string& roleName) {
    engine::showMessageBox(localized("guestAccountCreated") + roleName, {});
    engine::userDefaults().setString(kGuestAccountKey, roleName);
    Quillmere::saveKeyValue(kGuestAccountKey, roleName);
}

void onPayTrackByUser() {
    CXyrProxy& proxy = CXyrProxy::getInst();
    proxy.xyranPayTrackForUser(proxy.getRoleName());
}

}  // namespace

bool hasRememberedGuest() {
    return !engine::userDefaults().getString(kGuestAccountKey).empty();
}

// A standing platform login needs just the lobby step, with an indicator. Otherwise the platform
// comes first, and its success leads to the lobby through onPlatformLoginSucceeded.
void HomePageScene::autoLogin() {
    if (isPlatformLoggedIn()) return reLoginLobby(true);
    showCarrierWaiting("xyrandoc_waitingIndicator_login");
    CXyrXyranDoc::autoLogin();
}

void HomePageScene::reLoginLobby(bool showWait) {
    if (showWait) showWaiting("Wait");
    // Set before the request goes out, because the handlers of the result read it to decide
    // whether an indicator is theirs to end.
    silentLobbyLogin_ = !showWait;
    requestLobbyLogin();
}

// Leaves pending_ alone: a platform login that begins also comes through here, and what the player
// asked for must outlast it. Callers that give up the request clear it themselves.
void HomePageScene::playerOffLine() {
    if (mainLayer_) mainLayer_->setNewNoticeVisible(false);
    forgetLobbyLogin();
    showPlayer(kNotLoggedIn);
}

void HomePageScene::onLoginKindChosen(const std::string& button) {
    const ButtonBindings logins = {
        {"pelrisaLogin", CXyrXyranDoc::veloranLogin},
        {"guestLogin", onGuestLoginButtonDown},
        {"renrenLogin", CXyrXyranDoc::renrenLogin},
        {"weiboLogin", CXyrXyranDoc::weiboLogin},
        {"specialLogin", [this] { onSpecialLoginButtonDown(); }},
        {"baiduLogin", CXyrXyranDoc::baiduLogin},
    };
    // The network is checked for a matching tag alone, so the dialog's other buttons raise no box
    // about a missing connection.
    for (const auto& [tag, login] : logins) {
        if (button == tag) hasNetwork() ? login() : showNoNetworkBox();
    }
}

void HomePageScene::onSpecialLoginButtonDown() {
    if (!isCarrierEdition()) {
        XyranServer::getMe().setLoginFail();
        // With both lobby requests dropped, a later platform success does not hold the indicator
        // for them. A request for the mini-game is kept.
        pending_.enterLobby = pending_.quickStart = false;
        playerOffLine();
    }
    CXyrXyranDoc::specialLogin();
    closeCurrentDialog();
}

void HomePageScene::showNoNetworkBox() {
    // The indicator of the failed attempt has to go first, since it is modal and would hold the
    // page behind the box.
    Quillmere::progressDismissWithDismiss();
    Quillmere::showMessageBoxWithCompletion(localized("LoginFail"), localized("ConnectError"), localized("Close"),
                                            localized("SingleMode"), nullptr,
                                            whileOnStage([this] { onLocalGameButtonDown(); }));
}

void HomePageScene::onPlayerLoginXyranBeign(const Parameters&, const Completion& completion) {
    // The carrier's edition has put up its own indicator before the guest or automatic login
    // started, and this text would replace it.
    if (!isCarrierEdition()) showWaiting("xyrandoc_waitingIndicator_login");
    playerOffLine();
    closeCurrentDialog();
    Quillmere::callFunctionAsync(completion);
}

void HomePageScene::onPlayerLoginXyranFinished(const Parameters& parameters, const Completion& completion) {
    // Handed on before the result is looked at, so that no outcome can skip it.
    Quillmere::callFunctionAsync(completion);
    const LoginResultType result = key::kLoginResult.in(parameters);
    result == LoginResultType::Success ? onPlatformLoginSucceeded() : onPlatformLoginFailed(result);
}

// Drops the player's request first, or a later login would carry it out unasked. Each branch then
// ends the indicator in its own way; a result without a text of its own falls through to the box
// that offers the offline game.
void HomePageScene::onPlatformLoginFailed(LoginResultType result) {
    pending_ = {};
    if (result == LoginResultType::Maintenance) {
        Quillmere::progressDismissWithDismiss();
        showLoginRefusal();
    } else if (result == LoginResultType::UpdateRequired) {
        Quillmere::progressDismissWithDismiss();
        showRequiredUpdate();
    } else if (const auto text = platformFailureText(result)) {
        Quillmere::progressDismissWithErrorAfterDelay(*text, kLoginErrorTime);
    } else {
        showNoNetworkBox();
    }
}

void HomePageScene::onPlatformLoginSucceeded() {
    const std::string roleName = platformRoleName();
    // Holds for the first guest login on the device: announceNewGuest stores the name, which makes
    // hasRememberedGuest true from then on, provided the name is not empty.
    if (isCarrierEdition() && lastLoginKind() == ELoginType::Guest && !hasRememberedGuest()) announceNewGuest(roleName);
    // On the way to the offline lobby the game stays offline: nothing after this would set it back, and the offline
    // rounds would then be played by the online rules.
    if (!offlineEntered_) setCurrentGameModeType(GameModeType_Online);
    // The lobby login runs silently here, because the indicator of the platform login is either
    // still up for a waiting button or taken down below.
    reLoginLobby(false);
    showLoggedInPlayer();
    Quillmere::setTapjoyUserID(roleName);
    if (announcementLayer_) {
        const XyranServer& platform = XyranServer::getMe();
        announcementLayer_->setAnnoucementContent(convertStringFromGB2312ToUTF8(platform.bulletinTitle()),
                                                  convertStringFromGB2312ToUTF8(platform.bulletinContent()));
    }
    // The exchange stands on the left, so the first login uses up the flag even when a request is
    // pending. If that login came from quick start, the welcome is dropped for the rest of the
    // run, not put off.
    if (std::exchange(s_firstPlatformLogin, false) && !pending_.any()) welcomeFirstLogin();

    // The indicator stays up for whatever waits for the lobby login.
    if (pending_.needsLobby()) return;
    Quillmere::progressDismissWithDismiss();
    // The mini-game needs no lobby login and can open now. Clearing its flag first keeps the
    // request from being carried out again by a later platform login.
    if (std::exchange(pending_.miniGame, false)) onZarloDown();
}

// Partner channels get neither the invitation nor the announcement, but an offered update is shown
// to them as well.
void HomePageScene::welcomeFirstLogin() {
    if (Quillmere::isShowZarloAd() && !isPartnerChannel()) showDialog(dialogName::kMiniGameInvitation);
    if (announcementLayer_) isPartnerChannel() ? announcementLayer_->hide() : announcementLayer_->show();
    if (XyranServer::getMe().versionState() == VersionState::UpdateOffered) showOfferedUpdate();
}

void HomePageScene::onPlayerLoginFinished(const Parameters& parameters, const Completion& completion) {
    Quillmere::callFunctionAsync(completion);
    // Leaves before anything is recorded or shown, so a late result cannot switch the game back to
    // online mode.
    if (offlineEntered_) return;

    const int code = key::kErrorCode.in(parameters);
    recordLobbyLogin(code);
    g_lastLoginSuccessOrInGame ? onLobbyLoginSucceeded() : onLobbyLoginFailed(code);
    // The extras would get in the way of a button's request, so they run when none is pending.
    // That is why pending_ is cleared after this test and not before; the clearing also wipes
    // whatever the button handlers set in the meantime.
    if (g_lastLoginSuccessOrInGame && !pending_.any()) runLoginExtras();
    pending_ = {};
    showQuickGameTipOnce();
}

void HomePageScene::onLobbyLoginSucceeded() {
    setCurrentGameModeType(GameModeType_Online);
    showLoggedInPlayer();
    // With both requests set, the lobby wins over quick start. Quick start also needs a full login
    // or a game that may be broken off; with neither, the player is told to wait for the running
    // game.
    if (pending_.enterLobby) {
        onEnterLobbyButtonDown();
    } else if (pending_.quickStart && (g_lastLoginSuccess || g_canBreakPlay)) {
        onQuickStartButtonDown();
    } else if (pending_.quickStart) {
        Quillmere::progressDismissWithError(localized("InGameWait"));
    } else if (!silentLobbyLogin_) {
        Quillmere::progressDismissWithSuccess(localized(g_lastLoginSuccess ? "LoginSucceed" : "LoginSucceedInGame"));
    }
}

void HomePageScene::onLobbyLoginFailed(int code) {
    // A silent login that a button waits for still ends with its text: the modal indicator of the platform login
    // is up for that button, and nothing else would take it down.
    if (!silentLobbyLogin_ || pending_.any()) {
        Quillmere::progressDismissWithErrorAfterDelay(lobbyLoginFailureText(code), kLoginErrorTime);
    }
    // playerOffLine empties the panel, so the platform's player is put back afterwards. The order
    // matters: a failed lobby login does not end the platform login.
    playerOffLine();
    if (isPlatformLoggedIn()) showLoggedInPlayer();
}

void HomePageScene::runLoginExtras() {
    afterDelay(kPayTrackDelay, onPayTrackByUser);
    if (lastLoginKind() == ELoginType::Baidu) {
        baiduUploadFile(convertStringFromGB2312ToUTF8(XyranServer::getMe().lastLogin().userName));
    }
    postGameRequest(RequestType_RequestNewNoticeCount);
    // The flag is exchanged only if there is an activity; with the operands swapped, a login
    // without one would use it up.
    if (XyranServer::getMe().hasActivity() && std::exchange(s_advertisePending, false)) {
        afterDelay(kAdvertisementDelay, dialogOpener(dialogName::kAdvertisement));
    }
    if (std::exchange(s_insertScreenPending, false)) Quillmere::showInsertScreen();
}

void HomePageScene::showQuickGameTipOnce() {
    engine::UserDefaults& store = engine::userDefaults();
    // Meant for a player with coins and no games yet. With 0 games, 2000 coins and a stored 0 the
    // box appears and 1 is stored; the next login reads the 1 and returns, even after a restart.
    if (localPlayer()->playTimes != 0 || localPlayer()->coins <= 0 || store.getInt(kQuickGameTipKey) != 0) return;
    store.setInt(kQuickGameTipKey, 1);
    Quillmere::showMessageBoxWithCompletion(localized("Tip"), localized("QuickGameMSG"), localized("Close"),
                                            localized("QuickGame"), nullptr,
                                            whileOnStage([this] { onQuickStartButtonDown(); }));
}

void HomePageScene::onLostConnection(const Parameters& parameters, const Completion& completion) {
    // The loss of another connection changes nothing here, though its completion is still passed
    // on.
    if (key::kConnectionName.in(parameters) == connectionName::kLobby) {
        playerOffLine();
        pending_ = {};
        showNoNetworkBox();
    }
    Quillmere::callFunctionAsync(completion);
}

void HomePageScene::onLobbyGameResult(const Parameters&, const Completion& completion) {
    if (isOnlineMode()) {
        pending_ = {};
        showWaiting("LobbyResultAgainLogin");
        // This login has an indicator of its own. Were it still taken for the silent one after a platform login, its
        // end would take nothing down, and the modal indicator would hold the page for good.
        silentLobbyLogin_ = false;
        postGameRequest(RequestType_Login);
    }
    Quillmere::callFunctionAsync(completion);
}

void HomePageScene::onPlayerXyranRechargeResult(const Parameters& parameters, const Completion& completion) {
    if (key::kRechargeResult.in(parameters) != errorCode::kSuccess || !isOnlineMode()) {
        // The base class receives the completion here, so it must not be called in this branch as
        // well.
        return FrontEndScene::onPlayerXyranRechargeResult(parameters, completion);
    }
    showWaiting("ChargeSuccessLogin");
    // The new balance comes with the login.
    autoLogin();
    Quillmere::callFunctionAsync(completion);
}

}  // namespace Mahjong
