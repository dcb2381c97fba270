/*
 * Decodes tile ids into type, value and copy number, and offers the searches, filters and sorting
 * that hands and melds are built on. The id packs these three fields from high bits to low, so
 * ordering by id also groups tiles by type and then by value.
 */
#include "game/model/tile_info.h"

#include <algorithm>
#include <iterator>

namespace Mahjong {
namespace {

constexpr int kTypeShift = 8;
constexpr int kValueShift = 4;
constexpr TileId kFieldMask = 0xF;

constexpr int faceCount(TileType type) {
    switch (type) {
    case TileType::Character: return 9;
    case TileType::Wind: return 4;
    case TileType::Dragon: return 3;
    // A visible tile's value is at least 1, so a count of 0 rejects the types without faces.
    default: return 0;
    }
}

template <class Predicate>
Tiles tilesWhere(const Tiles& tiles, Predicate predicate) {
    Tiles found;
    std::ranges::copy_if(tiles, std::back_inserter(found), predicate);
    return found;
}

}  // namespace

TileInfo::TileInfo(TileId id, int seat) : id_(id), seat_(seat) {
    // A hidden tile keeps the defaults, so its id is not decoded into a face.
    if (isHidden()) return;
    type_ = static_cast<TileType>(id >> kTypeShift & kFieldMask);
    // The field holds the value less one. An id of 0x142 gives type number 1, value 4 + 1 = 5 and
    // copy 2.
    value_ = static_cast<int>(id >> kValueShift & kFieldMask) + 1;
    index_ = static_cast<int>(id & kFieldMask);
}

TilePtr TileInfo::tileInfoWithID(TileId id, int seat) {
    return std::make_shared<TileInfo>(id, seat);
}

bool TileInfo::isEqualTo(const TilePtr& other) const {
    return other && !isHidden() && type_ == other->type_ && value_ == other->value_;
}

bool TileInfo::isSameTile(const TilePtr& other) const {
    return other && id_ == other->id_;
}

bool isKnownFace(TileId id) {
    const TileInfo tile(id);
    // The constructor masks off bits above the type field, so they must be tested on the id
    // itself. A wind of value 5 fails because there are four winds.
    return id >> kTypeShift <= kFieldMask && tile.value() <= faceCount(tile.type());
}

TilePtr findTile(const Tiles& tiles, TileType type, int value, int index) {
    const auto found = std::ranges::find_if(tiles, [&](const TilePtr& tile) {
        return tile->type() == type && tile->value() == value && (index == kAnyCopy || tile->index() == index);
    });
    return found == tiles.end() ? nullptr : *found;
}

bool containsTileId(const Tiles& tiles, TileId id) {
    return std::ranges::find(tiles, id, &TileInfo::ID) != tiles.end();
}

Tiles sortTiles(Tiles tiles) {
    sortTiles2(tiles);
    return tiles;
}

void sortTiles2(Tiles& tiles) {
    std::ranges::sort(tiles, {}, &TileInfo::ID);
}

Tiles getTilesOfSameValue(const Tiles& tiles, const TilePtr& tile) {
    // Type and value must both match. The result keeps the order of the input and includes the
    // tile itself if it is listed.
    return tilesWhere(tiles, [&](const TilePtr& each) { return each->isEqualTo(tile); });
}

Tiles getTilesOfSameType(const Tiles& tiles, const TilePtr& tile) {
    // The null test makes a missing tile give an empty list.
    return tilesWhere(tiles, [&](const TilePtr& each) { return tile && each->type() == tile->type(); });
}

}  // namespace Mahjong
