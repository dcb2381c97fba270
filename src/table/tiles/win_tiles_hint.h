#pragma once

#include "framework/ui/layer.h"
#include "game/model/types.h"

namespace Mahjong {

/// The panel of winning tiles, as the tiles layer drives it.
class WinTilesHint : public Quillmere::Layer {
public:
    using Quillmere::Layer::show;

    /// Shows what a ready player waits on, or what discarding `candidate` would leave them waiting on.
    virtual void show(bool localPlayer, const TilePtr& candidate) = 0;
};

}  // namespace Mahjong
