/*
 * Passes a reset on to the banker, double and common effect layers. Each is looked up by name and
 * type, and one that is not found is skipped without keeping the others from their reset.
 */
#include "table/effects/effects/game_play_effect_layer.h"

#include "table/effects/effects/banker_layer.h"
#include "table/effects/effects/common_effect_layer.h"
#include "table/effects/effects/double_effect_layer.h"

namespace Mahjong {

REGISTER_CLASS(GamePlayEffectLayer);

void GamePlayEffectLayer::resetStatus() {
    if (auto* banker = subLayerByName<GamePlayEffect_BankerLayer>("bankerLayer")) banker->resetStatus();
    if (auto* marks = subLayerByName<GamePlayEffect_DoubleEffectLayer>("doubleEffectLayer")) marks->resetStatus();
    if (auto* banners = subLayerByName<GamePlayEffect_CommonEffectLayer>("commonEffectLayer")) banners->resetStatus();
}

}  // namespace Mahjong
