/*
 * Follows one table from entry to departure and decides when it may be left. Game notifications
 * set a few flags for the round, its result and a departure under way, and backToLobby judges a
 * wish to leave against them, whether it comes from a button, the back key, a dialog or a lost
 * connection. That method only sends a request; the move to the next scene comes later, when a
 * notification reaches onNeedBackToLobbyFunc. Handlers pass their completion on when their part is
 * done, some directly and some after an animation.
 */
#include "table/scene/game_play_scene.h"

#include <algorithm>

#include "framework/audio/audio_manager.h"
#include "framework/bridge/device.h"
#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "framework/config/text_parsing.h"
#include "game/globals.h"
#include "kit/text/string_buffer.h"
#include "table/effects/effects/game_play_effect_layer.h"
#include "table/effects/fans/fan_show_layer.h"
#include "table/scene/game_play_ui_layer.h"
#include "table/scene/player_info_layer.h"
#include "table/tiles/game_play_desktop_layer.h"
#include "table/tiles/game_play_tiles_layer.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using namespace tableDialog;
using Quillmere::callFunctionAsync;

constexpr char kTitleChooser[] = "changeTitle";
constexpr const char* kDialogsClosedByBackKey[] = {kFanShow, kSmileSelection, kExitToLobby, kGameSet};

/// These channels' editions log in from the home page only.
constexpr const char* kChannelsWithoutTableLogin[] = {"nimbo", "torrel"};

constexpr float kResultOpeningSeconds = 0.3f;
constexpr float kNavigationDelay = 0.1f;
constexpr int kMostFansWithoutBreak = 10;

// Walks a copy of each child list, so the loop stays valid if the list changes on the way.
void stopActionsInTree(engine::Node& node) {
    node.stopAllActions();
    for (const auto& child : std::vector(node.children())) stopActionsInTree(*child);
}

}  // namespace

REGISTER_CLASS(GamePlayScene);

// The callbacks read uiLayer_ when they run, not now. It is null until initWithConfiguration has
// found it, so the flow must not touch the link button before that.
GamePlayScene::GamePlayScene()
    : linkFlow_(*this, {.leave = [this] { backToLobby(LeaveGameType::Back); },
                        .setLinkButtonVisible = [this](bool visible) { uiLayer_->setLinkGameBtnVisable(visible); }}) {}

bool GamePlayScene::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!MahjongScene::initWithConfiguration(configuration)) return false;
    tilesLayer_ = subLayerByName<GamePlayTilesLayer>("tilesLayer");
    desktopLayer_ = subLayerByName<GamePlayDesktopLayer>("desktopLayer");
    uiLayer_ = subLayerByName<GamePlayUILayer>("uiLayer");
    effectLayer_ = subLayerByName<GamePlayEffectLayer>("effectLayer");
    seatPanels_ = subLayerByName<PlayerInfoLayer>("playerInfo");
    // The other methods use these layers without testing them, so a configuration lacking one must
    // fail here.
    return tilesLayer_ && desktopLayer_ && uiLayer_ && effectLayer_ && seatPanels_;
}

void GamePlayScene::onEnter() {
    MahjongScene::onEnter();
    observe(NotificationType_NewRoundBegin, &GamePlayScene::onGameWillStart);
    observe(NotificationType_PlayerLeft, &GamePlayScene::onGamePlayerLeftFunc);
    observe(NotificationType_RoundFinish, &GamePlayScene::onRoundFinishedFunc);
    observe(NotificationType_ShowResult, &GamePlayScene::onShowGameResult);
    observe(NotificationType_ReadyBackToLobby, &GamePlayScene::onNeedBackToLobbyFunc);
    observe(NotificationType_BeingKickedOut, &GamePlayScene::onNeedBackToLobbyFunc);
    observe(NotificationType_LostConnection, &GamePlayScene::onConnectionLost);
    observeTurns();
    linkFlow_.observe();
    // Entry is announced last, when the observers for whatever follows are in place.
    announceEntry(RequestType_GamePlayScene);
}

void GamePlayScene::onTransitionFinished() {
    MahjongScene::onTransitionFinished();
    desktopLayer_->onButton(GamePlayDesktopLayer::kChangeTitleButton, [this] { onChangeTitle(); });
    uiLayer_->onButton(GamePlayUILayer::kBackButton, [this] { backToLobby(LeaveGameType::Back); });
    uiLayer_->onButton(GamePlayUILayer::kSmileButton, [this] { showDialog(kSmileSelection); });
    uiLayer_->onButton(GamePlayUILayer::kLinkButton, [this] { singleToLink(); });
    postGameRequest(RequestType_StartGame, {key::kStartReady(false)});
    Quillmere::progressDismissWithDismiss();
    setBackKeyEnabled(true);
}

void GamePlayScene::onExit() {
    fanPages_ = {};
    MahjongScene::onExit();
    announceExit(RequestType_GamePlayScene);
}

void GamePlayScene::onGameWillStart(const Parameters&, const Completion& completion) {
    roundInProgress_ = true;
    resultShown_ = false;
    endSelection();
    Quillmere::playEffect("gameStart");
    callFunctionAsync(completion);
}

void GamePlayScene::onGamePlayerLeftFunc(const Parameters&, const Completion& completion) {
    endSelection();
    tilesLayer_->reset();
    effectLayer_->resetStatus();
    completion();
}

void GamePlayScene::onRoundFinishedFunc(const Parameters&, const Completion& completion) {
    endSelection();
    // The test itself clears the flag, so a second finish, or one after the round was given up,
    // completes without any animation. A draw goes straight to the reveal; a win first breaks the
    // winning tile, if it is found among the tiles.
    if (!std::exchange(roundInProgress_, false) || !currentGame()) return completion();
    const auto reveal = whileOnStage([this, completion] { afterRoundFinished(completion); });
    const GameResultPtr result = lastResult();
    if (!result || result->drawnGame) return callFunctionAsync(reveal);

    // Ten fans still give the second sound, eleven the first.
    Quillmere::playEffect(result->winnerFans > kMostFansWithoutBreak ? "tile_break" : "tile_not_break");
    const TileObjectPtr winningTile = tilesLayer_->findTile(result->paoTile);
    if (!winningTile) return reveal();
    winningTile->playBreakAnimation(reveal);
}

void GamePlayScene::afterRoundFinished(const Completion& completion) {
    tilesLayer_->updateTiles();
    effectLayer_->resetStatus();
    tilesLayer_->playGameEndAnimation(completion);
}

void GamePlayScene::onShowGameResult(const Parameters&, const Completion& completion) {
    // Must come before backToLobby: while the result counts as pending, an offline leave would
    // only be held again.
    resultShown_ = true;
    if (heldLeave_) {
        backToLobby(*std::exchange(heldLeave_, std::nullopt));
    } else {
        replaceDialog(kGameResult);
    }
    afterDelay(kResultOpeningSeconds, completion);
}

bool GamePlayScene::isResultPending() const {
    const GameResultPtr result = lastResult();
    // Online rounds and draws are never pending, so a leave is not held back for them.
    return !isOnlineMode() && result && !result->drawnGame && !resultShown_;
}

void GamePlayScene::singleToLink() {
    if (leaving_ || linkFlow_.isSwitching() || isResultPending()) return;
    closeCurrentDialog();
    // Ends the offline round here, so that a later leave does not ask the player about it.
    roundInProgress_ = false;
    endSelection();
    linkFlow_.start();
}

void GamePlayScene::onGoOnlineFromResult() {
    isSingleGame = false;
    // The listed channels go back to the lobby to get online; any other switches at the table.
    if (std::ranges::count(kChannelsWithoutTableLogin, Quillmere::getChannelName()) == 0) return singleToLink();
    backToLobby(LeaveGameType::GoOnline);
}

// The order of the tests matters. A pending result holds the leave, a later call replacing the
// held type; after that, a round in progress opens the exit dialog instead. Only past both does
// the leave go ahead, and leaving_ lets the request go out once, however often this is called.
void GamePlayScene::backToLobby(LeaveGameType type) {
    if (isResultPending()) {
        heldLeave_ = type;
        return;
    }
    if (roundInProgress_) {
        showDialog(kExitToLobby);
        return;
    }
    linkFlow_.abandon();
    g_forceBackToLobby = true;
    if (std::exchange(leaving_, true)) return;
    Quillmere::progressShowWithStatus(
        xyr::localized(type == LeaveGameType::GoOnline ? "ReturnHomePageLink" : "ReturnLobby"));
    closeCurrentDialog();
    gameContext().setIsPlaying(false);
    postGameRequest(RequestType_LeaveGame, {key::kLeaveGameType(type)});
}

void GamePlayScene::onNeedBackToLobbyFunc(const Parameters& parameters, const Completion& completion) {
    completion();
    // The navigation delay is started after this sweep, so it is not among the actions stopped.
    stopActionsInTree(*this);
    setBackKeyEnabled(false);
    g_forceBackToLobby = true;
    const int target = static_cast<int>(key::kReturnTarget.in(parameters));
    afterDelay(kNavigationDelay, [this, target] { navigateToNextScene(target); });
}

void GamePlayScene::onConnectionLost(const Parameters& parameters, const Completion& completion) {
    const std::string connection = key::kConnectionName.in(parameters);
    const auto leave = whileOnStage([this] {
        // Without this, backToLobby would open the exit dialog for a round that has lost its
        // connection.
        roundInProgress_ = false;
        backToLobby(LeaveGameType::LostConnection);
    });
    // A lost lobby connection leaves once the message box is answered, a lost game connection
    // directly. Any other name just completes.
    if (connection == connectionName::kLobby) {
        roundInProgress_ = false;
        if (linkFlow_.isSwitching()) Quillmere::progressDismissWithDismiss();
        Quillmere::showMessageBoxWithCompletion(xyr::localized("ConnectionLost"), xyr::localized("ServerLostToLobby"),
                                                xyr::localized("OK"), leave);
    } else if (connection == connectionName::kGame) {
        leave();
    }
    completion();
}

void GamePlayScene::onBackKey() {
    Quillmere::playEffect("buttonEffect");
    const std::string dialog = currentDialogName();
    // With no dialog or the result open, the key means leaving, and backToLobby may still ask or
    // hold. A dialog outside the list, such as the win request, stays open and the key has no
    // further effect.
    if (dialog.empty() || dialog == kGameResult) {
        closeCurrentDialog();
        backToLobby(LeaveGameType::Back);
    } else if (std::ranges::count(kDialogsClosedByBackKey, dialog) > 0) {
        closeCurrentDialog();
    }
}

void GamePlayScene::replaceDialog(const std::string& name) {
    closeCurrentDialog();
    showDialog(name);
}

// Buttons handled in the chain go on to the common close at the end; the win request and buttons
// unknown here return before it.
void GamePlayScene::onDialogHandle(const std::string& dialogName, const std::string& button) {
    if (dialogName == kWinRequest) return onWinRequestAnswered(button);

    if (dialogName == kGameResult && button == "continue") {
        postGameRequest(RequestType_StartGame);
    } else if (dialogName == kGameResult && button == "exitGame") {
        backToLobby(LeaveGameType::ExitFromResult);
    } else if (dialogName == kGameResult && button == "lianwang") {
        onGoOnlineFromResult();
    } else if (dialogName == kExitToLobby && button == "exit") {
        // A round that has just been won must still be played to its end.
        if (!isResultPending()) roundInProgress_ = false;
        // With a result pending this only stores the leave, which onShowGameResult then carries
        // out.
        backToLobby(LeaveGameType::Back);
    } else if (dialogName == kSmileSelection && button != Quillmere::kDelayCloseTag) {
        onSendSmile(button);
    } else {
        return MahjongScene::onDialogHandle(dialogName, button);
    }
    closeCurrentDialog();
}

void GamePlayScene::onSendSmile(const std::string& tag) {
    if (const auto smiley = Quillmere::parseNumber<int>(tag))
        postGameRequest(RequestType_SendSmile, {key::kSmileId(*smiley)});
}

void GamePlayScene::onChangeTitle() {
    // The chooser and the dialogs exclude each other: it opens only while none is showing, and
    // willShowDialog hides it.
    if (Layer* chooser = subLayerByName(kTitleChooser); chooser && !isDialogShowing()) chooser->show();
}

void GamePlayScene::willShowDialog() {
    if (Layer* chooser = subLayerByName(kTitleChooser)) chooser->hide();
    seatPanels_->onShowDialog();
    if (auto* fans = currentDialog<FanShowDialog>()) {
        uiLayer_->onShowFanButton(false);
        // Pages built earlier are handed over at once; the loader supplies the others on demand.
        fans->setFanList(fanPages_);
        fans->setPageLoader(whileOnStage([this](int page) { loadFanLayers(page); }));
    }
}

void GamePlayScene::willCloseDialog() {
    if (currentDialog<FanShowDialog>()) uiLayer_->onShowFanButton(true);
}

void GamePlayScene::loadFanLayers(int page) {
    if (page < 0 || page >= std::ssize(fanPages_)) return;
    // This refers into fanPages_, so a page built below is kept for the next opening, until onExit
    // drops it.
    engine::Ref<FanShowLayer>& held = fanPages_[static_cast<std::size_t>(page)];
    const std::string file = constants().child("fanLayer").text(std::to_string(page));
    // A page without a configured file stays empty, and the dialog is then given nothing.
    if (!held && !file.empty()) held = layerWithConfiguration<FanShowLayer>(file);
    if (auto* fans = currentDialog<FanShowDialog>(); fans && held) fans->setFanList(held, page);
}

}  // namespace Mahjong
