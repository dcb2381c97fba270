#pragma once

#include <deque>

#include "table/tiles/placement.h"
#include "table/tiles/tile_object.h"

namespace Mahjong {

/// The 32 stacks of two face-down tiles: a ring along the opponent's row and back along the local one.
class TileWall {
public:
    /// The wall opens `startStack` stacks into the banker's row.
    TileWall(engine::Node& layer, const Placements& placements, std::int64_t startStack, bool localBanker);

    void showTileWall(Completion done);
    void takeOffTile(bool fromFront, Completion done) { takeOffTiles(fromFront, 1, std::move(done)); }
    /// Takes none when fewer are left.
    void takeOffTiles(bool fromFront, std::int64_t count, Completion done);
    /// The banker's last two tiles: the upper ones of the first and the third stack.
    void playJumpAnimation(Completion done);

    /// In drawing order.
    const std::deque<TileObjectPtr>& tiles() const { return tiles_; }

private:
    void addStack(int stack);
    TileObjectPtr takeAt(std::size_t position);
    std::size_t nextFromBack();

    engine::Node& layer_;
    Placements placements_;
    int startStack_;
    int backTakenCount_ = 0;
    std::deque<TileObjectPtr> tiles_;
};

}  // namespace Mahjong
