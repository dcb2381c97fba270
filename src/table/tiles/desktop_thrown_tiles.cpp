/*
 * Places one side's thrown tiles in two lines and lets each fall into place. No positions are
 * kept: the next one is computed from the tiles already in tiles_, so their order is the layout.
 * Claimed tiles are disabled but not removed, which keeps the count and the later places right.
 */
#include "table/tiles/desktop_thrown_tiles.h"

#include "engine/actions.h"
#include "framework/ui/actions.h"
#include "game/globals.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

constexpr float kFallHeight = 100;
constexpr float kFallSeconds = 0.05f;
constexpr float kOfflinePauseSeconds = 0.1f;
// The near order goes to the local side's second line and to the opponent's first.
constexpr int kNearLineZOrder = 1;
constexpr int kFarLineZOrder = -1;

bool declaredTing(const TilePtr& tile) {
    const PlayerPtr owner = seatedPlayer(tile->seat());
    return owner && tile->isSameTile(owner->gameData->tingTile);
}

}  // namespace

DesktopThrownTiles::DesktopThrownTiles(engine::Node& layer, std::size_t tilesPerLine,
                                       const TilesLayerPlaceDependentInfo& placement, bool isLocal)
    : layer_(layer), tilesPerLine_(tilesPerLine), placement_(placement), isLocal_(isLocal) {}

void DesktopThrownTiles::throwTile(const TilePtr& tile, Completion done) {
    const auto status = declaredTing(tile) ? TileObjectStatus::TingDiscard : TileObjectStatus::Discard;
    const auto object = TileObject::tileObjectWithPosition(nextPlace(status), &layer_);
    object->setTileInfo(tile);
    object->setStatus(status);
    // The second line is the one nearer to its player.
    object->setZOrder(firstLineIsFull() == isLocal_ ? kNearLineZOrder : kFarLineZOrder);
    // Added only after nextPlace() and firstLineIsFull() have counted the earlier tiles. With ten
    // to a line, the eleventh throw finds ten and opens the second line.
    tiles_.push_back(object);

    object->dropIn(kFallHeight, kFallSeconds);
    // Offline the callback waits 0.05 + 0.1 = 0.15 seconds, online just the 0.05 of the fall.
    const float landing = kFallSeconds + (isOnlineMode() ? 0 : kOfflinePauseSeconds);
    object->runAction(engine::sequence(engine::delay(landing), Quillmere::callNextFrame(std::move(done))));
}

// Take tiles 30 wide and 40 high, with three plain ones in the line. The local player's fourth
// goes to offset 90, the opponent's to 30 - 90 - 30 = -90. If the opponent's fourth is a ting
// discard, it goes to 30 - 90 - 40 = -100 and still touches the third, whose left edge is at -60.
engine::Point DesktopThrownTiles::nextPlace(TileObjectStatus status) const {
    float length = 0;
    for (std::size_t index = firstLineIsFull() ? tilesPerLine_ : 0; index < tiles_.size(); ++index) {
        length += stepOf(tiles_[index]->status());
    }
    // A tile is placed by its left edge, which in a line growing leftwards is its far end.
    if (!isLocal_) length = placement_.thrownTileSize.width - length - stepOf(status);
    return (firstLineIsFull() ? placement_.thrownSecondLine : placement_.thrownFirstLine) + engine::Point{length, 0};
}

float DesktopThrownTiles::stepOf(TileObjectStatus status) const {
    // A ting discard lies on its side, so its height is what it takes up along the line.
    return status == TileObjectStatus::Discard ? placement_.thrownTileSize.width : placement_.thrownTileSize.height;
}

void DesktopThrownTiles::playerTakeDownTiles(const TileGroups& groups) {
    for (const TileGroupPtr& group : groups) {
        for (const TilePtr& tile : group->tiles()) {
            // Tiles of the meld that do not lie among these discards are skipped.
            if (const TileObjectPtr claimed = findTile(tile)) claimed->setEnabled(false);
        }
    }
}

void DesktopThrownTiles::hilightTiles(const TilePtr& tile, TileHilightType type) {
    for (const TileObjectPtr& object : tiles_) {
        if (object->tileInfo()->isEqualTo(tile)) object->setHilightType(type);
    }
}

void DesktopThrownTiles::clearHilightStatus() {
    for (const TileObjectPtr& object : tiles_) object->setHilightType(TileHilightType::Normal);
}

}  // namespace Mahjong
