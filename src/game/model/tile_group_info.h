#pragma once

#include "game/model/tile_info.h"

class VLStoneGroup;

namespace Mahjong {

/// One meld of at most four tiles.
class TileGroupInfo {
public:
    TileGroupInfo() = default;
    TileGroupInfo(TileGroupType type, const Tiles& tiles, int seat = kNoSeat);

    static TileGroupPtr emptyGroup();
    static TileGroupPtr tileGroupInfoFromStoneGroup(const VLStoneGroup& group, int seat);
    void initWithStongGroup(const VLStoneGroup& group, int seat);

    TileGroupType type() const { return type_; }
    void setType(TileGroupType type) { type_ = type; }
    const Tiles& tiles() const { return tiles_; }
    /// The owner's seat. A chi or peng laid down in play has none.
    int seat() const { return seat_; }

    /// Holds a tile of the same face.
    bool containsTile(const TilePtr& tile) const;
    bool containsTileExactly(const TilePtr& tile) const;

    /// Refuses a fifth tile, and a visible tile that the meld already holds.
    bool addTile(const TilePtr& tile);
    /// Adds all of them, or none when they do not fit.
    bool addTiles(const Tiles& tiles);

    /// The opponent's seat for a tile that the opponent has held this round, else the meld's.
    int ownerSeatOfTile(TileId tileId) const;

private:
    TileGroupType type_ = TileGroupType::Invalid;
    Tiles tiles_;
    int seat_ = kNoSeat;
};

/// One meld for each of any range of VLStoneGroup.
template <class StoneGroups>
TileGroups tileGroupsFromStoneGroups(const StoneGroups& stoneGroups, int seat) {
    TileGroups groups;
    for (const auto& group : stoneGroups) groups.push_back(TileGroupInfo::tileGroupInfoFromStoneGroup(group, seat));
    return groups;
}

/// The meld code that messages and the judge use for a type; 0 when there is none.
int stoneGroupStyleOf(TileGroupType type);
TileGroupType tileGroupTypeOf(int stoneGroupStyle);

// The melds that a hand can form with a discard.
TileGroups checkChi(const Tiles& hand, const TilePtr& tile);
TileGroups checkPeng(const Tiles& hand, const TilePtr& tile);
TileGroups checkGang(const Tiles& hand, const TilePtr& tile);

/// The concealed kongs that the hand holds.
TileGroups checkAnGang(const Tiles& hand);
/// The kongs that the hand can make of its triplets; the added tile comes last.
TileGroups checkBuGang(const Tiles& hand, const TileGroups& melds);

}  // namespace Mahjong
