#pragma once

// The model's tiles in the computer opponent's terms.

#include "game/model/tile_info.h"
#include "rules/opponent/kinds.h"

namespace Mahjong {

inline int tileKindForAI(const TilePtr& tile) {
    return rules::kindOfTile(static_cast<int>(tile->type()), tile->value() - 1);
}

inline rules::KindCounts countKinds(const Tiles& tiles) {
    rules::KindCounts counts{};
    for (const TilePtr& tile : tiles) ++counts[tileKindForAI(tile)];
    return counts;
}

}  // namespace Mahjong
