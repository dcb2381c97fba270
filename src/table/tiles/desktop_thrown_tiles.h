#pragma once

#include "table/tiles/placement.h"
#include "table/tiles/tile_object.h"

namespace Mahjong {

/// One side's discards, in two lines that grow to the player's right.
class DesktopThrownTiles {
public:
    DesktopThrownTiles(engine::Node& layer, std::size_t tilesPerLine, const TilesLayerPlaceDependentInfo& placement,
                       bool isLocal);

    /// `done` runs when the tile has landed. Beyond two full lines, the second goes on growing.
    void throwTile(const TilePtr& tile, Completion done);
    /// Dims the discards that were claimed for these melds.
    void playerTakeDownTiles(const TileGroups& groups);
    void clear() { tiles_.clear(); }

    /// Tints every discard with the face of `tile`.
    void hilightTiles(const TilePtr& tile, TileHilightType type);
    void clearHilightStatus();

    TileObjectPtr findTile(const TilePtr& tile) const { return objectShowing(tiles_, tile); }
    /// In the order they were thrown.
    const TileObjects& tiles() const { return tiles_; }

private:
    engine::Point nextPlace(TileObjectStatus status) const;
    float stepOf(TileObjectStatus status) const;
    bool firstLineIsFull() const { return tiles_.size() >= tilesPerLine_; }

    engine::Node& layer_;
    std::size_t tilesPerLine_;
    TilesLayerPlaceDependentInfo placement_;
    bool isLocal_;
    TileObjects tiles_;
};

}  // namespace Mahjong
