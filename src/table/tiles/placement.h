#pragma once

#include "framework/config/config_tree.h"
#include "table/tiles/side.h"

namespace Mahjong {

/// Where the tiles of one side of the table go.
struct TilesLayerPlaceDependentInfo {
    void initWithConfiguration(const Quillmere::ConfigTree& side) {
        handStart = side.point("hand.start");
        handTaken = side.point("hand.taken");
        handTileSize = side.size("hand.tileSize");
        thrownTileSize = side.size("thrown.tileSize");
        thrownFirstLine = side.point("thrown.firstLine");
        thrownSecondLine = side.point("thrown.secondLine");
        wallTileSize = side.size("tileWall.tileSize");
        wallTop = side.point("tileWall.top");
        wallBottom = side.point("tileWall.bottom");
    }

    engine::Point handStart;
    /// Where the tile just drawn stands apart.
    engine::Point handTaken;
    engine::Size handTileSize;
    /// The width is the step of a standing discard, the height that of one lying crosswise.
    engine::Size thrownTileSize;
    engine::Point thrownFirstLine;
    engine::Point thrownSecondLine;
    engine::Size wallTileSize;
    /// The upper and the lower tile of the leftmost stack.
    engine::Point wallTop;
    engine::Point wallBottom;
};

using Placements = BySide<TilesLayerPlaceDependentInfo>;

}  // namespace Mahjong
