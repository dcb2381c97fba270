// How the local player picks a tile.

#include "framework/ui/scene.h"
#include "table/tiles/game_play_tiles_layer.h"
#include "table/tiles/table_model.h"
#include "table/tiles/win_tiles_hint.h"

namespace Mahjong {

void GamePlayTilesLayer::selectTileWithCompletion(bool hint, SelectionHandler handler) {
    selectionHandler_ = std::move(handler);
    hint_ = hint;
}

void GamePlayTilesLayer::cancelSelectTile() {
    // A tile raised under the finger stays up until the next choice or the hand's next reorder lowers it.
    selectionHandler_ = nullptr;
}

void GamePlayTilesLayer::disableTilesExcept(const Tiles& tiles) {
    if (localHand()) localHand()->disableTilesExcept(tiles);
}

void GamePlayTilesLayer::enableAllTiles() {
    if (localHand()) localHand()->enableAllTiles();
}

TilePtr GamePlayTilesLayer::tileAtPosition(engine::Point point) const {
    return localHand() ? localHand()->tileAtPosition(point) : nullptr;
}

void GamePlayTilesLayer::tileSelect(const TilePtr& tile) {
    if (localHand()) localHand()->selectTile(tile);
    clearTileHilightStatus();
    hilightTiles(tile, TileHilightType::Blue);
}

void GamePlayTilesLayer::hilightTiles(const TilePtr& tile, TileHilightType type) {
    for (const auto& area : discards_) area->hilightTiles(tile, type);
}

void GamePlayTilesLayer::clearTileHilightStatus() {
    for (const auto& area : discards_) area->clearHilightStatus();
}

bool GamePlayTilesLayer::onTouchBegan(const engine::Touch& touch) {
    if (!gameContext().isPlaying()) return false;
    const engine::Point point = toLocal(touch.location);
    if (!isSelecting()) {
        const bool onLocalHand = touchAreas_[Side::Bottom].contains(point);
        if (!localPlayerIsReady() || !(onLocalHand || touchAreas_[Side::Top].contains(point))) return false;
        if (winTiles_) winTiles_->show(onLocalHand, nullptr);
        return true;
    }

    const TilePtr tile = tileAtPosition(point);
    if (!tile) return false;
    tileSelect(tile);
    if (hint_ && winTiles_) winTiles_->show(true, tile);
    return true;
}

void GamePlayTilesLayer::onTouchMoved(const engine::Touch& touch) {
    const engine::Point point = toLocal(touch.location);
    const TilePtr tile = tileAtPosition(point);
    tileSelect(tile);
    if (hint_ && winTiles_ && touchAreas_[Side::Bottom].contains(point)) winTiles_->show(true, tile);
}

void GamePlayTilesLayer::onTouchEnded(const engine::Touch&) {
    clearTileHilightStatus();
    if (winTiles_) winTiles_->hide();
    // Under a dialog the raised tile stays raised, ready for the finger to come back.
    const Quillmere::Scene* scene = Quillmere::Scene::currentScene();
    if ((scene && scene->isDialogShowing()) || !isSelecting() || !localHand()) return;
    if (const TilePtr tile = localHand()->currentSelectedTile()) {
        hint_ = false;
        Quillmere::callFunctionAsync(round_.guard(std::bind_front(std::exchange(selectionHandler_, nullptr), tile)));
    }
    // The discard that follows takes the raised tile away.
    localHand()->forgetSelection();
}

void GamePlayTilesLayer::onTouchCancelled(const engine::Touch&) {
    // Put down, not just forgotten: no discard follows to take the tile away, and a forgotten tile left up would be
    // raised again by the next touch and put down from there only as far as the first raise.
    tileSelect(nullptr);
    if (winTiles_) winTiles_->hide();
}

}  // namespace Mahjong
