/*
 * Runs the offline lobby: it binds the buttons of the three layers, asks to enter the chosen room
 * and leaves for the table or the home page. A room tap posts a request, and its answer comes back
 * as a notification that either opens the table or shows the error. Buttons and the back key come
 * to life only after the transition has finished.
 */
#include "frontend/single_lobby/single_lobby_scene.h"

#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "frontend/single_lobby/single_lobby_layers.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "kit/text/string_buffer.h"
#include "platform/login_steps.h"

namespace Mahjong {
namespace {

using xyr::localized;

// Entries of the scene flow.
constexpr int kTable = 0;
// Equal to kTable without a clash, as one is used for the next scenes and the other for the
// previous ones.
constexpr int kHomePage = 0;

constexpr char kTopBar[] = "lobbyUpLayer";

}  // namespace

REGISTER_CLASS(SingleLobbyScene);

void SingleLobbyScene::onEnter() {
    FrontEndScene::onEnter();
    observe(NotificationType_EnterChannelFinished, &SingleLobbyScene::onEnterChannelFinished);
    // It shows itself once the stage has loaded the player.
    if (Layer* topBar = subLayerByName(kTopBar)) topBar->setVisible(false);
    // Comes last, so that whatever the announcement sets off finds the observer registered and the
    // top bar hidden.
    announceEntry(RequestType_SingleLobbyScene);
}

void SingleLobbyScene::onTransitionFinished() {
    FrontEndScene::onTransitionFinished();
    const Completion showPlayerInfoDialog = dialogOpener(dialogName::kPlayerInfo);
    bindButtons(subLayerByName(kTopBar), {{"man", showPlayerInfoDialog}, {"woman", showPlayerInfoDialog}});
    for (const SingleRoom& room : kSingleRooms) {
        // Capturing the room by reference is sound because kSingleRooms has static storage and
        // outlives the buttons.
        bindButtons(subLayerByName("singleRoomLayer"), {{room.buttonTag, [this, &room] { onSelectRoom(room); }}});
    }
    bindButtons(subLayerByName("lobbyDownLayer"), {
                                                      {"back", [this] { onBack(); }},
                                                      {"linkgame", [this] { onLinkGame(); }},
                                                      {"playinfo", showPlayerInfoDialog},
                                                      {"set", dialogOpener(dialogName::kSettings)},
                                                      {"help", dialogOpener(dialogName::kHelp)},
                                                  });
    // The waiting indicator goes and the back key starts to work only now that each button has its
    // handler.
    Quillmere::progressDismissWithDismiss();
    setBackKeyEnabled(true);
}

void SingleLobbyScene::onExit() {
    FrontEndScene::onExit();
    announceExit(RequestType_SingleLobbyScene);
}

void SingleLobbyScene::onSelectRoom(const SingleRoom& room) {
    const ChannelPtr channel = room.channel();
    // The channel is null as long as the list has none of this type, and the tap then does
    // nothing. Taps while the scene is busy are dropped as well.
    if (!channel || isBusy()) return;
    if (!channel->canJoin(localPlayer())) {
        return Quillmere::showMessageBoxWithCompletion(localized("Tip"), channel->noJoinTip, localized("OK"));
    }
    // Set before the request goes out, so that even an immediate answer finds it set and its reset
    // is not overwritten.
    enteringRoom_ = true;
    showWaiting("EnterRooming");
    postGameRequest(RequestType_EnterChannel, {key::kChannelId(channel->id)});
}

void SingleLobbyScene::onEnterChannelFinished(const Parameters& parameters, const Completion& completion) {
    // Reset on success and failure alike, so a refused player can choose again.
    enteringRoom_ = false;
    if (const int code = key::kErrorCode.in(parameters); code != errorCode::kSuccess) {
        Quillmere::progressDismissWithErrorAfterDelay(enterChannelFailureText(code), kChannelErrorTime);
    } else if (!isAtOnlineTable()) {
        leaveForNextScene(kTable);
    }
    Quillmere::callFunctionAsync(completion);
}

void SingleLobbyScene::returnHome(bool stayOffline, std::string_view waitingKey) {
    if (isBusy()) return;
    // Changed only after the busy check, so a refused call leaves the mode alone, and before
    // leaving, so the home page already finds the new value.
    isSingleGame = stayOffline;
    showWaiting(waitingKey);
    leaveForPreviousScene(kHomePage);
}

void SingleLobbyScene::onBackKey() {
    playButtonSound();
    // An open dialog takes the key for itself; the lobby is left only when none is showing.
    isDialogShowing() ? closeCurrentDialog() : onBack();
}

}  // namespace Mahjong
