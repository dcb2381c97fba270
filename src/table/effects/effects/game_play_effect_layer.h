#pragma once

#include "framework/ui/layer.h"

namespace Mahjong {

/// Holds the table's effect layers.
class GamePlayEffectLayer : public Quillmere::Layer {
public:
    /// Clears what the round has left on the table.
    void resetStatus();
};

}  // namespace Mahjong
