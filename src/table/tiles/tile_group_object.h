#pragma once

#include "table/tiles/tile_object.h"

namespace Mahjong {

/// One meld, laid out beside its owner's hand.
class TileGroupObject {
public:
    /// Reads where the melds of each side go.
    static void initCommonData(const Quillmere::ConfigTree& groups);

    /// `index` counts the owner's melds in the order they were laid down.
    TileGroupObject(engine::Node& layer, bool isLocal, std::size_t index);

    /// Lays the meld out anew. Tiles for which no place is configured are left out.
    void updateGroup(const TileGroupPtr& group, const Completion& done = nullptr);
    /// Turns its tiles face up. A tile that was robbed from an added kong leaves it.
    void showToAll();
    void setEnabled(bool enabled);

    const TileGroupPtr& groupInfo() const { return groupInfo_; }
    const TileObjects& tiles() const { return tiles_; }
    bool containsTile(const TilePtr& tile) const { return objectShowing(tiles_, tile) != nullptr; }
    /// Whether one of the tiles shown, a known one, belongs to that meld.
    bool showsTileOf(const TileGroupInfo& group) const;
    /// Whether the meld is made of tiles with this face.
    bool isSetOf(const TilePtr& tile) const;

private:
    TileObjectStatus statusOfTile(std::size_t position) const;
    bool isClaimed(const TilePtr& tile) const;

    engine::Node& layer_;
    bool isLocal_;
    int ownerSeat_;
    std::size_t index_;
    TileGroupPtr groupInfo_;
    TileObjects tiles_;
};

}  // namespace Mahjong
