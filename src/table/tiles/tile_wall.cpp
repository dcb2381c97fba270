#include "table/tiles/tile_wall.h"

#include "framework/runtime/batch_operation.h"

namespace Mahjong {
namespace {

constexpr int kStackCount = kTileSetSize / 2;
constexpr int kStacksPerRow = kStackCount / 2;
constexpr std::size_t kJumpDistance = 4;
constexpr int kLeavingZOrder = 100;

void takeTilesOffAnimation(TileObjects tiles, Completion done) {
    const auto takeOff = [](const TileObjectPtr& tile, int, const Completion& left) {
        tile->setZOrder(kLeavingZOrder);
        tile->dismiss(left);
    };
    Quillmere::batchOperationOnTargets(takeOff, std::move(tiles), std::move(done));
}

}  // namespace

TileWall::TileWall(engine::Node& layer, const Placements& placements, std::int64_t startStack, bool localBanker)
    : layer_(layer),
      placements_(placements),
      startStack_(static_cast<int>(startStack % kStackCount) + kStackCount + (localBanker ? kStacksPerRow : 0)) {}

void TileWall::showTileWall(Completion done) {
    for (int step = 0; step < kStackCount; ++step) addStack((startStack_ + step) % kStackCount);
    const auto takeIn = [](const TileObjectPtr& tile, int, const Completion& arrived) { tile->takeIn(arrived); };
    Quillmere::batchOperationOnTargets(takeIn, TileObjects(tiles_.begin(), tiles_.end()), std::move(done));
}

void TileWall::addStack(int stack) {
    const bool isLocal = stack >= kStacksPerRow;
    const TilesLayerPlaceDependentInfo& row = placements_[sideOf(isLocal)];
    const int column = isLocal ? kStackCount - 1 - stack : stack;
    const auto addTile = [&](engine::Point rowStart) {
        auto tile =
            TileObject::tileObjectWithPosition(rowStart + engine::Point{column * row.wallTileSize.width, 0}, &layer_);
        // The body is drawn at the size of the opponent's tiles. At that size a row of sixteen stacks, placed
        // a configured tile width apart, would overlap itself and its tray and reach the hands, so it is scaled.
        tile->setSize(row.wallTileSize);
        return tile;
    };
    // The lower tile is made first, so that the upper one is drawn over it.
    const TileObjectPtr lower = addTile(row.wallBottom);
    tiles_.push_back(addTile(row.wallTop));
    tiles_.push_back(lower);
}

void TileWall::takeOffTiles(bool fromFront, std::int64_t count, Completion done) {
    TileObjects leaving;
    if (count <= std::ssize(tiles_)) {
        while (std::ssize(leaving) < count) leaving.push_back(takeAt(fromFront ? 0 : nextFromBack()));
    }
    takeTilesOffAnimation(std::move(leaving), std::move(done));
}

void TileWall::playJumpAnimation(Completion done) {
    TileObjects leaving;
    if (tiles_.size() > kJumpDistance) leaving = {takeAt(kJumpDistance), takeAt(0)};
    takeTilesOffAnimation(std::move(leaving), std::move(done));
}

TileObjectPtr TileWall::takeAt(std::size_t position) {
    TileObjectPtr tile = tiles_[position];
    tiles_.erase(tiles_.begin() + static_cast<std::ptrdiff_t>(position));
    return tile;
}

std::size_t TileWall::nextFromBack() {
    const bool upperTile = backTakenCount_++ % 2 == 0 && tiles_.size() > 1;
    return tiles_.size() - (upperTile ? 2 : 1);
}

}  // namespace Mahjong
