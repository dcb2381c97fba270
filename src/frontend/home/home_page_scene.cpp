/*
 * Runs the home page from entry to exit. Entering subscribes to the login, lobby and channel
 * events and looks up the layers; when the transition ends, the buttons are bound and the player
 * is greeted as offline, as already logged in, or with an automatic login. What the panel shows
 * about the player goes through showPlayer. Dialogs move the layers aside as they open and bring
 * them back as they close, and their answers come in through onDialogHandle, which passes a chosen
 * login kind on to the login code.
 */
#include "frontend/home/home_page_scene.h"

#include "engine/director.h"
#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "framework/bridge/shell_views.h"
#include "framework/bridge/single_user.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "kit/text/string_buffer.h"
#include "platform/proxy.h"

namespace Mahjong {
namespace {

using xyr::localized;

// Kept outside the scene, so that coming back to the home page does not set it again.
bool s_skipFirstGuestAutoLogin = true;

void exitGame() {
    engine::director().end();
}

// The first answer ends the game; the second has no handler, so declining changes nothing.
void confirmExit(std::string_view yesKey, std::string_view noKey) {
    Quillmere::showMessageBoxWithCompletion(localized("Tip"), localized("exitgame"), localized(yesKey),
                                            localized(noKey), exitGame, nullptr);
}

void onEnterKavohelp() {
    confirmExit("kvjd_exit_yes", "kvjd_exit_no");
}

/// The carrier's edition lets the player choose a login, until it has a guest account and has started once.
bool logsInOnArrival() {
    if (appPayType != payType::kTorrel) return true;
    // The flag is used up only when a guest is remembered. With one, the first arrival gets true
    // from the exchange and does not log in; the second gets false and does. Without one the flag
    // stays set for later.
    return hasRememberedGuest() && !std::exchange(s_skipFirstGuestAutoLogin, false);
}

// For these dialogs the page's layers stay in place, so they are neither hidden on opening nor
// shown again on closing.
bool liesOverLayers(const std::string& dialog) {
    return dialog == dialogName::kSettings || dialog == dialogName::kAdvertisement;
}

}  // namespace

REGISTER_CLASS(HomePageScene);

void HomePageScene::onEnter() {
    FrontEndScene::onEnter();
    // The default for the page; greetPlayer changes it to single player if the player comes from
    // an offline game.
    setCurrentGameModeType(GameModeType_Online);
    observe(NotificationType_LoginXyranBegin, &HomePageScene::onPlayerLoginXyranBeign);
    observe(NotificationType_LoginXyranFinished, &HomePageScene::onPlayerLoginXyranFinished);
    observe(NotificationType_LoginFinished, &HomePageScene::onPlayerLoginFinished);
    observe(NotificationType_ChannelListUpdated, &HomePageScene::onGameChannelRefreshCompleted);
    observe(NotificationType_EnterChannelFinished, &HomePageScene::onEnterChannelFinished);
    observe(NotificationType_BreakPlay, &HomePageScene::onBreakPlay);
    observe(NotificationType_LobbyGameResult, &HomePageScene::onLobbyGameResult);
    observe(NotificationType_LostConnection, &HomePageScene::onLostConnection);
    observe(NotificationType_EnterSingleGame, &HomePageScene::onEnterLocalGame);

    // A layer may be missing from the configuration, so these pointers are tested wherever the
    // scene calls through them.
    mainLayer_ = subLayerByName<HomePageMainLayer>("mainLayer");
    playerLoginLayer_ = subLayerByName<HomePagePlayerLoginLayer>("playerLoginLayer");
    announcementLayer_ = subLayerByName<HomePageAnnouncementOutsideLayer>("announcementOutsideLayer");
    if (announcementLayer_) announcementLayer_->setMainLayer(mainLayer_);
    // Must follow the lookup: without its layer showPlayer does nothing, and the panel would start
    // without a status.
    showPlayer(kNotLoggedIn);

    Quillmere::restoreSoundState();
    announceEntry(RequestType_HomeScene);
}

void HomePageScene::onTransitionFinished() {
    FrontEndScene::onTransitionFinished();
    Quillmere::progressDismissWithDismiss();
    // Binding waits for the end of the transition, so a tap during it cannot start a login or
    // another scene change.
    bindHandlers();
    greetPlayer();
    setBackKeyEnabled(true);
    // greetPlayer has to read the flag of the last game before it is set back to its initial value
    // here. The other way round, a player returning from an offline game could be logged in
    // instead.
    isSingleGame = isSingleGameInit;
    Quillmere::showMoreGame(true);
}

void HomePageScene::onExit() {
    FrontEndScene::onExit();
    setBackKeyEnabled(false);
    Quillmere::showMoreGame(false);
    announceExit(RequestType_HomeScene);
}

void HomePageScene::bindHandlers() {
    bindButtons(mainLayer_, {
                                {"selectLogin", dialogOpener(dialogName::kSelectLoginMode)},
                                {"SpecialPlatform", CXyrProxy::enterSpecialPlatForm},
                                {"gameSet", dialogOpener(dialogName::kSettings)},
                                {"notice", [this] { onNoticeBoxButtonDown(); }},
                                {"zarlo", [this] { onZarloDown(); }},
                                {"exit", onEnterKavohelp},
                            });
    bindButtons(playerLoginLayer_, {
                                       {"quickStart", [this] { onQuickStartButtonDown(); }},
                                       {"enterLobby", [this] { onEnterLobbyButtonDown(); }},
                                       {"localGame", [this] { onLocalGameButtonDown(); }},
                                       {"gameGuide", dialogOpener(dialogName::kGuide)},
                                       {"showPlayerInfo", [this] { onShowPlayerInfoButtonDown(); }},
                                       {"setPlayerInfo", [this] { onShowPlayerInfoButtonDown(); }},
                                       {"charge", [this] { onChargeButtonDown(); }},
                                   });
}

void HomePageScene::greetPlayer() {
    if (isSingleGame) {
        // Comes before showOfflinePlayer, because it empties the panel and hides the charge
        // button, which the offline view does not do itself.
        playerOffLine();
        setCurrentGameModeType(GameModeType_SinglePlayer);
        if (hasOfflinePlayer()) showOfflinePlayer();
    } else if (g_lastLoginSuccess) {
        // The lobby login still stands, for instance after a game, so the page shows the player
        // and asks for the notices without logging in again.
        showLoggedInPlayer();
        postGameRequest(RequestType_RequestNewNoticeCount);
    } else if (logsInOnArrival()) {
        autoLogin();
    }
}

void HomePageScene::showPlayer(ELoginType kind) {
    if (playerLoginLayer_) playerLoginLayer_->updataPlayerInfo(kind);
}

void HomePageScene::showLoggedInPlayer() {
    showPlayer(CXyrProxy::getInst().getLastLoginType());
}

void HomePageScene::showOfflinePlayer() {
    // The panel reads the local player, so that has to be the offline one before showPlayer runs.
    gameContext().initSinglePlayerInfo();
    showPlayer(kOfflinePlayer);
}

void HomePageScene::onDialogHandle(const std::string& dialog, const std::string& button) {
    if (dialog == dialogName::kSelectLoginMode) onLoginKindChosen(button);
    if (dialog == dialogName::kGuide) onGuideAnswer(button);
    FrontEndScene::onDialogHandle(dialog, button);
}

// Starting works at once offline or with a full lobby login. Online without one, the start button
// does the same as the login button and leads to the choice of login.
void HomePageScene::onGuideAnswer(const std::string& button) {
    const bool start = button == "guideStart";
    if (start && (!isOnlineMode() || g_lastLoginSuccess)) {
        onQuickStartButtonDown();
    } else if (start || button == "guideLogin") {
        closeCurrentDialog();
        showDialog(dialogName::kSelectLoginMode);
    }
}

void HomePageScene::willShowDialog() {
    Quillmere::showMoreGame(false);
    const std::string dialog = currentDialogName();
    // The login choice takes the place of some buttons, so just those give way and the player
    // panel stays. Other dialogs, apart from the ones that lie over the page and the mini-game
    // invitation, send both layers away.
    if (dialog == dialogName::kSelectLoginMode) {
        if (mainLayer_) mainLayer_->setSelectLoginModeButtonVisible(false);
    } else if (!liesOverLayers(dialog) && dialog != dialogName::kMiniGameInvitation) {
        setLayersShown(false);
    }
}

void HomePageScene::willCloseDialog() {
    const std::string dialog = currentDialogName();
    if (dialog == dialogName::kSelectLoginMode) {
        if (mainLayer_) mainLayer_->setSelectLoginModeButtonVisible(true);
    } else if (!liesOverLayers(dialog)) {
        setLayersShown(true);
    }
    Quillmere::showMoreGame(true);
}

void HomePageScene::setLayersShown(bool shown) {
    for (Layer* layer : std::initializer_list<Layer*>{mainLayer_, playerLoginLayer_}) {
        if (layer) shown ? layer->show() : layer->hide();
    }
    // The announcement is folded when the layers leave, but not opened again when they return.
    if (!shown) foldAnnouncement();
}

void HomePageScene::foldAnnouncement() {
    if (announcementLayer_) announcementLayer_->hide2();
}

void HomePageScene::onBackKey() {
    playButtonSound();
    const std::string dialog = currentDialogName();
    if (dialog == dialogName::kGuide || dialog == dialogName::kPlayerInfo) {
        // These two dialogs are closed through their own handler, as if a button had been pressed,
        // so the scene and its base class can react. Other dialogs are closed directly.
        onDialogHandle(dialog, Quillmere::kDelayCloseTag);
    } else if (isDialogShowing()) {
        closeCurrentDialog();
    } else {
        Quillmere::showInsertScreen();
        // With no dialog open the key asks about leaving; the carrier's edition differs only in
        // the texts on the buttons.
        appPayType == payType::kTorrel ? onEnterKavohelp() : confirmExit("OK", "cancel");
    }
}

}  // namespace Mahjong
