#pragma once

#include "framework/ui/layer.h"
#include "game/model/types.h"
#include "table/tiles/score_label.h"

namespace Mahjong {

/// What a seat panel and a detail panel both show of a player: the objects "avatar", "nickName" and "level" of a
/// layer, and the coins.
class PlayerSummary {
public:
    explicit PlayerSummary(Quillmere::Layer& layer) : layer_(layer) {}

    /// Call it once the layer has read its configuration.
    void placeCoinsOn(engine::Node* parent);

    void show(const PlayerInfo& player);
    void showCoins(Coins coins);
    /// Only online play has level badges.
    void showLevel(const PlayerInfo& player);

private:
    Quillmere::Layer& layer_;
    ScoreLabel coins_;
};

}  // namespace Mahjong
