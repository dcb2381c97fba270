// The local player's turn: from an offer to its answer.

#include "game/globals.h"
#include "table/scene/answers.h"
#include "table/scene/game_play_scene.h"
#include "table/scene/player_info_layer.h"
#include "table/tiles/game_play_tiles_layer.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using Operation = ServerRequestType;

// A null offer counts as offering nothing, so the result of localOffer() or lastOffer() can be
// passed in unchecked.
bool offers(const OfferPtr& offer, Operation operation) {
    return offer && offer->checkRequestType(operation);
}

// Holds while the last offer includes a win but localOffer() gives none, which is how the scene
// tells that it can only wait.
bool opponentMayWin() {
    return offers(lastOffer(), Operation::Win) && !localOffer();
}

}  // namespace

void GamePlayScene::observeTurns() {
    observe(NotificationType_ServerRequest, &GamePlayScene::onPlayerBeingRequested);
    observe(NotificationType_ServerRequestFinish, &GamePlayScene::onPlayerRequestFinished);
    observe(NotificationType_EventOccur, &GamePlayScene::onNeedDisplayEventFunc);
    observe(NotificationType_EnterTrustMode, &GamePlayScene::onEnterTrustMode);
    observe(NotificationType_LeftTrustMode, &GamePlayScene::onLeftTrustMode);
}

// The order of the tests matters. An offer of both a win and a discard opens only the win dialog
// here; the discard is asked for later, by onPlayerRequestFinished(), if the win is declined.
void GamePlayScene::onPlayerBeingRequested(const Parameters&, const Completion& completion) {
    if (offers(localOffer(), Operation::Win)) {
        replaceDialog(tableDialog::kWinRequest);
    } else if (offers(localOffer(), Operation::Discard)) {
        askForDiscard();
    } else if (opponentMayWin() && isOnlineMode()) {
        replaceDialog(tableDialog::kWaitingForDouble);
    }
    completion();
}

void GamePlayScene::askForDiscard() {
    // A ready hand may not change, so there is nothing to choose.
    if (localPlayerIsReady()) return answerOffer(Operation::Discard, localPlayer()->gameData->lastTakenTile);
    // Lifts the limit that playerWantTing() may have put on the tiles. The flag must be cleared
    // before armSelection(), which passes it on.
    tilesLayer_->enableAllTiles();
    setChoosingTing(false);
    armSelection();
}

void GamePlayScene::armSelection() {
    tilesLayer_->selectTileWithCompletion(choosingTing_,
                                          whileOnStage([this](const TilePtr& tile) { onTileSelected(tile); }));
}

void GamePlayScene::endSelection() {
    tilesLayer_->cancelSelectTile();
    setChoosingTing(false);
}

// Moves the flag and the touch state of the local seat panel together: the panel takes no touches
// while a ting discard is being chosen.
void GamePlayScene::setChoosingTing(bool choosing) {
    choosingTing_ = choosing;
    if (choosing) {
        seatPanels_->disableLocalPlayerInfoTouch();
    } else {
        seatPanels_->enableLocalPlayerInfoTouch();
    }
}

void GamePlayScene::onTileSelected(const TilePtr& tile) {
    seatPanels_->stopCountDown();
    // The offer may have gone between arming the selection and the pick; the tile is then ignored.
    if (!localOffer()) return;
    // The flag decides what the tile means, so it is reset only afterwards. Reset first, a ting
    // would go out as a plain discard.
    answerOffer(choosingTing_ ? Operation::Ting : Operation::Discard, tile);
    setChoosingTing(false);
}

// Leaves only the discards listed in tingInfos selectable, then arms the selection again with the
// flag set, so that the next pick is answered as Ting.
void GamePlayScene::playerWantTing() {
    Tiles candidates;
    for (const auto& info : localPlayer()->gameData->tingInfos) candidates.push_back(info->discardTile);
    tilesLayer_->disableTilesExcept(candidates);
    setChoosingTing(true);
    armSelection();
}

void GamePlayScene::playerCancelSelectTingTiles() {
    endSelection();
    askForDiscard();
}

void GamePlayScene::onPlayerRequestFinished(const Parameters& parameters, const Completion& completion) {
    // Has to come before askForDiscard(), whose new selection it would otherwise cancel.
    endSelection();
    // Declining a claim or a win on one's own turn still leaves the discard to be made. The stage makes it for a
    // ready hand.
    if (key::kIsCancel.in(parameters) && offers(localOffer(), Operation::Discard) && !localPlayerIsReady())
        askForDiscard();
    Quillmere::callFunctionAsync(completion);
}

// Any button other than "win" asks for a double, provided there is a last offer. Without one,
// nothing is sent and the dialog stays open.
void GamePlayScene::onWinRequestAnswered(const std::string& button) {
    if (button == "win") {
        answerOffer(Operation::Win);
    } else if (lastOffer()) {
        postGameRequest(RequestType_Double, {key::kDoubleRequestType(DoubleRequestType::InPlay)});
    } else {
        return;
    }
    closeCurrentDialog();
}

void GamePlayScene::onNeedDisplayEventFunc(const Parameters& parameters, const Completion& completion) {
    const GameEventType event = key::kEventType.in(parameters);
    if ((event == GameEventType::Win || event == GameEventType::Double) && opponentMayWin()) closeCurrentDialog();
    Quillmere::callFunctionAsync(completion);
}

void GamePlayScene::onEnterTrustMode(const Parameters&, const Completion& completion) {
    endSelection();
    tilesLayer_->disableTilesExcept({});
    closeCurrentDialog();
    completion();
}

void GamePlayScene::onLeftTrustMode(const Parameters&, const Completion& completion) {
    // A ready hand may not change, so its tiles stay disabled as onEnterTrustMode() left them.
    if (!localPlayerIsReady()) tilesLayer_->enableAllTiles();
    completion();
}

}  // namespace Mahjong
