#pragma once

#include <functional>
#include <memory>

#include "table/tiles/desktop_thrown_tiles.h"
#include "table/tiles/hand_tiles.h"
#include "table/tiles/observing.h"
#include "table/tiles/tile_wall.h"

namespace Mahjong {

class WinTilesHint;

/// Every tile on the table: the wall, both hands and both sides' discards. It follows the play notifications, holding
/// each until the table shows it, and lets the local player pick a tile.
class GamePlayTilesLayer : public ObservingLayer {
public:
    using SelectionHandler = std::function<void(const TilePtr& tile)>;

    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    /// Lets the player pick one tile, which `handler` gets in the frame after the finger has been lifted. With `hint`,
    /// touching a tile shows what its discard would leave the hand waiting on.
    void selectTileWithCompletion(bool hint, SelectionHandler handler);
    void cancelSelectTile();
    bool isSelecting() const { return selectionHandler_ != nullptr; }
    void disableTilesExcept(const Tiles& tiles);
    void enableAllTiles();
    TilePtr tileAtPosition(engine::Point point) const;
    /// Raises the tile and tints the discards with its face.
    void tileSelect(const TilePtr& tile);
    void hilightTiles(const TilePtr& tile, TileHilightType type);
    void clearTileHilightStatus();

    /// In the hands, else among the discards, else null.
    TileObjectPtr findTile(const TilePtr& tile) const;
    /// Takes every tile off the table.
    void reset();
    /// Gives the opponent's hand the faces that the result has made known.
    void updateTiles();
    /// Clears wall and discards away and lays both hands open.
    void playGameEndAnimation(const Completion& completion);

    // The wall and the hands are null until a round begins.
    const TileWall* wall() const { return wall_.get(); }
    const HandTiles* hand(Side side) const { return hands_[side].get(); }
    const DesktopThrownTiles& discards(Side side) const { return *discards_[side]; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onGameWillStart(const Parameters& parameters, const Completion& completion);
    void onDispatchTiles(const Parameters& parameters, const Completion& completion);
    void onBreakPlayBegin(const Parameters& parameters, const Completion& completion);
    void onPlayerTakeTileFunc(const Parameters& parameters, const Completion& completion);
    void onPlayerDropTileFunc(const Parameters& parameters, const Completion& completion);
    void onPlayerTakeDownTileFunc(const Parameters& parameters, const Completion& completion);
    void onPlayerShowTilesFunc(const Parameters& parameters, const Completion& completion);

    void deal(int step, const Completion& completion);
    void dealLastTiles(bool isLocal, const Completion& done);
    void restoreDiscards();
    void restoreHands(const Completion& completion);
    void showOpponentToReadyPlayer();
    void flash(TileObjectPtr tile);
    void clearCentre();
    /// The hand of the player that the notification names; null if the table shows none.
    HandTiles* handOf(const Parameters& parameters) const;
    HandTiles* localHand() const { return hands_[Side::Bottom].get(); }

    engine::Node* table_ = this;
    WinTilesHint* winTiles_ = nullptr;
    Placements placements_;
    BySide<engine::Rect> touchAreas_;

    std::unique_ptr<TileWall> wall_;
    BySide<std::unique_ptr<HandTiles>> hands_;
    BySide<std::unique_ptr<DesktopThrownTiles>> discards_;
    /// The newest discard.
    TileObjectPtr flashingTile_;
    /// Offline the banker's fourteenth tile leaves the wall with the deal but reaches the hand as the first draw.
    bool dealtTilePending_ = false;
    /// Guards the steps that use this round's wall and hands.
    Quillmere::Lifetime round_;

    SelectionHandler selectionHandler_;
    bool hint_ = false;
};

}  // namespace Mahjong
