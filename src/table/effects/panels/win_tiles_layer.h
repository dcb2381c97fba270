#pragma once

#include <list>

#include "game/model/ting_info.h"
#include "table/tiles/score_label.h"
#include "table/tiles/win_tiles_hint.h"

namespace Mahjong {

/// Lists the tiles that a ready hand waits on, each with its fan value and the copies still unseen.
class WinTilesLayer : public WinTilesHint {
public:
    /// Fails without the object "pannel".
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    using WinTilesHint::show;
    /// Tiles beyond the largest configured panel are left out.
    void show(bool isLocalPlayer, const TilePtr& candidate) override;
    /// Hides the panel; the layer stays visible.
    void hide() override;

protected:
    void onEnter() override;

private:
    void createTileSprite(const WinTileInfo& winTile, engine::Point point);

    engine::Sprite* panel_ = nullptr;
    std::list<ScoreLabel> fanLabels_;
};

}  // namespace Mahjong
