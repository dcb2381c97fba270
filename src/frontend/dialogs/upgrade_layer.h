#pragma once

#include "framework/ui/layer.h"
#include "game/model/types.h"

namespace Mahjong {

/// How far a player has come on the way through all ranks, from 0 to 1. `thresholds` maps each level to its coins.
float rankProgress(int level, Coins coins, const Quillmere::ConfigTree& thresholds);

/// The panel of ranks, whose "progressBar" is cut to the local player's progress.
class UpgradeLayer final : public Quillmere::Layer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
};

}  // namespace Mahjong
