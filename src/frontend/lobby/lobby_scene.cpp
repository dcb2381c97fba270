/*
 * Builds the lobby from its panels, binds their buttons and subscribes to the answers of the
 * game's requests. Each visit starts with a login request once the transition is over; its answer
 * asks for the channel list, and the list opens the way to a table. setChannelEnable locks the
 * channels and the back key together while an answer is awaited. After a scene change has begun,
 * isLeaving makes many of the handlers return early, so that a late answer does not start another
 * one.
 */
#include "frontend/lobby/lobby_scene.h"

#include "game/globals.h"
#include "platform/login_steps.h"

namespace Mahjong {
namespace {

constexpr int kHomePage = 0;

/// The dialogs that the back key closes, each as if by this button. Over any other it leaves the lobby.
constexpr std::pair<const char*, const char*> kBackKeyButtons[] = {
    {dialogName::kChargeCenter, Quillmere::kCloseTag},
    {dialogName::kHelp, Quillmere::kDelayCloseTag},
    {dialogName::kUpgrade, Quillmere::kCloseTag},
    {dialogName::kPlayerInfo, Quillmere::kDelayCloseTag},
};

}  // namespace

REGISTER_CLASS(LobbyScene);

bool LobbyScene::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!FrontEndScene::initWithConfiguration(configuration)) return false;
    // A configuration may lack a panel. The pointer is then null, and each direct use has to check
    // it.
    playerInfoLayer_ = subLayerByName<LobbyPlayerInfoLayer>("playerInfoLayer");
    buyActionLayer_ = subLayerByName<BuyActionLayer>("buyActionLayer");
    lobbySelectionLayer_ = subLayerByName<LobbySelectionLayer>("lobbySelectionLayer");
    if (playerInfoLayer_) {
        // The Fenn edition has no way to the shop here, just as its notice about short coins
        // offers no purchase.
        playerInfoLayer_->setButtonVisible(LobbyPlayerInfoLayer::kGetMoneyButton, appPayType != payType::kFenn);
        playerInfoLayer_->setButtonVisible(LobbyPlayerInfoLayer::kMobileButton, false);
    }
    bindHandlers();
    return true;
}

void LobbyScene::bindHandlers() {
    // One opener serves both the button beside the coins and the one in the bar of shortcuts.
    const Completion onEnterShoppingDown = dialogOpener(dialogName::kChargeCenter);
    bindButtons(playerInfoLayer_, {
                                      {LobbyPlayerInfoLayer::kAvatarButton, dialogOpener(dialogName::kPlayerInfo)},
                                      {LobbyPlayerInfoLayer::kGetMoneyButton, onEnterShoppingDown},
                                  });
    bindButtons(buyActionLayer_, {{BuyActionLayer::kBoxButton, [this] { freeCoin(); }}});
    bindButtons(subLayerByName<LobbyNoticeLayer>("noticeLayer"),
                {
                    {"back", [this] { onEnterBackDown(); }},
                    {LobbyNoticeLayer::kQuickGameButton, [this] { onEnterQuickStartDown(); }},
                    {"shopping", onEnterShoppingDown},
                    {"help", dialogOpener(dialogName::kHelp)},
                    {"adv", dialogOpener(dialogName::kAdvertisement)},
                    {"zarlo", [this] { onZarloDown(); }},
                });
    // Without the page of channels there is nothing left to bind.
    if (!lobbySelectionLayer_) return;
    // These callbacks and the lambdas above hold a plain pointer to the scene, so the layers must
    // not call them after it is gone.
    lobbySelectionLayer_->enterChannelFunc = std::bind_front(&LobbyScene::enterChannel, this);
    lobbySelectionLayer_->touchedHigherChannelFunc = std::bind_front(&LobbyScene::isTouchedHigherChannel, this);
    lobbySelectionLayer_->moneyNotEnoughChannelFunc = std::bind_front(&LobbyScene::isMoneyNotEnoughChannel, this);
}

void LobbyScene::onEnter() {
    FrontEndScene::onEnter();
    observe(NotificationType_LoginFinished, &LobbyScene::onPlayerLoginFinished);
    observe(NotificationType_ChannelListUpdated, &LobbyScene::onGameChannelRefreshCompleted);
    observe(NotificationType_EnterChannelFinished, &LobbyScene::onEnterChannelFinished);
    observe(NotificationType_BreakPlay, &LobbyScene::onBreakPlay);
    observe(NotificationType_LobbyGameResult, &LobbyScene::onLobbyGameResult);
    observe(NotificationType_GetHelpBoxFinished, &LobbyScene::onHelpBoxRequestFinished);
    observe(NotificationType_LostConnection, &LobbyScene::onLostConnection);
    observe(NotificationType_HelpBoxTimerUpdated, &LobbyScene::onGetFreeCountFinished);
    // Announced after the subscriptions, so that whatever the entry sets off finds its observers
    // in place.
    announceEntry(RequestType_LobbyScene);
}

void LobbyScene::onTransitionFinished() {
    FrontEndScene::onTransitionFinished();
    // Both values are reset before the login request, because the answers to it read them: the
    // first list is announced, and no wish from before leads into a channel.
    announceChannelList_ = true;
    pendingChannelId_.reset();
    postGameRequest(RequestType_ReLogin);
}

void LobbyScene::onExit() {
    FrontEndScene::onExit();
    announceExit(RequestType_LobbyScene);
}

void LobbyScene::setChannelEnable(bool enabled) {
    if (lobbySelectionLayer_) lobbySelectionLayer_->setTouchEnabled(enabled);
    // The back key is locked too, since it could leave the lobby in the middle of a request.
    setBackKeyEnabled(enabled);
}

void LobbyScene::backHomepage(std::string_view textKey) {
    // The first reason to go back wins. A lost connection reported after a failed login neither
    // replaces the text nor starts a second scene change.
    if (isLeaving()) return;
    // Not undone on this path, because the lobby is on its way out.
    setChannelEnable(false);
    showWaiting(textKey);
    leaveForPreviousScene(kHomePage);
}

void LobbyScene::onZarloDown() {
    if (isLeaving()) return;
    // Checked before the scene change, so a player without a network stays in the lobby and reads
    // why.
    if (!hasNetwork()) return showPlainMessage("NetConnectError");
    leaveForNextScene(kMiniGame);
    postGameRequest(RequestType_EnterZarloGame);
    showWaiting("EnterZarlo");
}

void LobbyScene::onDialogHandle(const std::string& dialog, const std::string& button) {
    if (dialog == dialogName::kFreeGetNotice) onFreeGetNoticeButton(button);
    // The base class sees every button, including those of the notice that were handled just
    // before.
    FrontEndScene::onDialogHandle(dialog, button);
}

bool LobbyScene::dialogReplacesLayers() const {
    // Showing and closing both ask this, so the layers hidden for a dialog come back when it
    // closes. That relies on the dialog being the current one at both moments; other dialogs leave
    // the layers visible behind them.
    const std::string dialog = currentDialogName();
    return dialog == dialogName::kChargeCenter || dialog == dialogName::kPlayerInfo || dialog == dialogName::kHelp;
}

void LobbyScene::willShowDialog() {
    if (dialogReplacesLayers()) hideAllLayers();
}

void LobbyScene::willCloseDialog() {
    if (dialogReplacesLayers()) showAllLayers();
}

void LobbyScene::onBackKey() {
    playButtonSound();
    const std::string dialog = currentDialogName();
    for (const auto& [name, button] : kBackKeyButtons) {
        // Goes through the same handler as a real press, so the dialog closes in its usual way:
        // the help with its delayed close, the charge centre with the plain one.
        if (dialog == name) return onDialogHandle(dialog, button);
    }
    // The same way out as the "back" button in the bar of shortcuts.
    onEnterBackDown();
}

}  // namespace Mahjong
