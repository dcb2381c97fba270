#pragma once

#include <memory>
#include <vector>

#include "framework/runtime/lifetime.h"
#include "table/tiles/placement.h"
#include "table/tiles/tile_group_object.h"

namespace Mahjong {

struct PlayerGameData;

/// One side's hand and melds. The model has already changed when an operation is asked to show the change.
class HandTiles {
public:
    using Melds = std::vector<std::unique_ptr<TileGroupObject>>;

    HandTiles(engine::Node& layer, const TilesLayerPlaceDependentInfo& placement, bool isLocal);

    /// The deal: adds the next `count` tiles of the player's hand to the row.
    void takeTiles(std::size_t count, Completion done);
    /// A draw: the tile stands apart from the row.
    void takeTile(const TilePtr& tile, Completion done);
    void thrownTile(const TilePtr& tile, Completion done);
    void takeDownGroup(const TileGroupPtr& group, Completion done);
    /// Lays melds down whose tiles the hand never showed.
    void takeDownGroupsForBreakPlay(const TileGroups& groups);
    /// Sorts the row and closes its gaps. With `animateLast` the drawn tile follows the others into it.
    void reorderTiles(bool setLastApart, Completion done, bool animateLast = false);

    /// Raises the tile and lowers the one that was raised; null only lowers.
    void selectTile(const TilePtr& tile);
    TilePtr currentSelectedTile() const { return selected_ ? selected_->tileInfo() : nullptr; }
    /// Ends the selection but leaves the tile raised, for the discard that follows.
    void forgetSelection() { selected_.reset(); }
    /// The tile under the point if it may be chosen, else null.
    TilePtr tileAtPosition(engine::Point point) const;
    /// In the row or the melds. A kong answers for its face with the tile on top.
    TileObjectPtr findTile(const TilePtr& tile) const;
    void enableAllTiles();
    void disableTilesExcept(const Tiles& tiles);

    /// Takes over the faces and melds that the model has learnt.
    void updateTiles();
    void replaceLastTile(const TilePtr& tile);
    void showToAllForTing(const Completion& done);
    void showToAllForGameEnd(const Completion& done);
    void playGameEndAnimation(const Completion& done);

    const TileObjects& tiles() const { return tiles_; }
    const Melds& groups() const { return groups_; }

private:
    struct Move {
        TileObjectPtr tile;
        engine::Point target;
    };

    PlayerGameData& data() const;
    bool facesKnown() const;
    engine::Point slot(std::ptrdiff_t index) const;
    TileObjectPtr addTile(const TilePtr& tile, engine::Point place);
    void takeTileAnimation(TileObject& tile, Completion done) const;
    void remove(const TileObjectPtr& tile);
    TileGroupObject* meldFor(const TileGroupInfo& group);
    TileObjects tilesLeavingFor(const TileGroupInfo& group) const;
    std::vector<Move> movesIntoOrder(bool setLastApart) const;
    void slideIntoRow(const Move& move, Completion done) const;
    void showToAll(TileObjectStatus status);
    TileObjectStatus laidOpenStatus() const;

    engine::Node& layer_;
    TilesLayerPlaceDependentInfo placement_;
    bool isLocal_;
    TileObjects tiles_;
    Melds groups_;
    TileObjectPtr selected_;
    /// From a draw to the next discard.
    TileObjectPtr lastTaken_;
    Quillmere::Lifetime lifetime_;
};

}  // namespace Mahjong
