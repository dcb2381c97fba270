#pragma once

#include "game/model/types.h"

namespace Mahjong {

/// The id of a copy (1 to 4) of a face; values count from 1.
constexpr TileId makeTileId(TileType type, int value, int copy) {
    return static_cast<TileId>(static_cast<int>(type) << 8 | (value - 1) << 4 | copy);
}

/// One physical tile. A hidden tile has no type, and value and copy number -1.
class TileInfo {
public:
    TileInfo() = default;
    explicit TileInfo(TileId id, int seat = kNoSeat);

    static TilePtr tileInfoWithID(TileId id, int seat);

    TileId ID() const { return id_; }
    TileType type() const { return type_; }
    int value() const { return value_; }
    /// The copy number.
    int index() const { return index_; }
    /// The seat of the player who owns or gave the tile.
    int seat() const { return seat_; }
    bool isHidden() const { return id_ == kHiddenTileId; }

    /// The same face, any copy. A hidden tile equals none.
    bool isEqualTo(const TilePtr& other) const;
    /// The same physical tile.
    bool isSameTile(const TilePtr& other) const;

private:
    TileId id_ = 0;
    TileType type_ = TileType::None;
    int value_ = -1;
    int index_ = -1;
    int seat_ = kNoSeat;
};

/// Whether the id names a face of the tile set.
bool isKnownFace(TileId id);

/// One tile for each id of any range of ids.
template <class Ids>
Tiles tilesWithIDs(const Ids& ids, int seat) {
    Tiles tiles;
    for (const auto id : ids) tiles.push_back(TileInfo::tileInfoWithID(static_cast<TileId>(id), seat));
    return tiles;
}

inline constexpr int kAnyCopy = -1;

/// The first tile of that face and copy, or null.
TilePtr findTile(const Tiles& tiles, TileType type, int value, int index = kAnyCopy);
bool containsTileId(const Tiles& tiles, TileId id);
/// A copy in the order of the ids.
Tiles sortTiles(Tiles tiles);
/// Sorts in place.
void sortTiles2(Tiles& tiles);
Tiles getTilesOfSameValue(const Tiles& tiles, const TilePtr& tile);
Tiles getTilesOfSameType(const Tiles& tiles, const TilePtr& tile);

}  // namespace Mahjong
