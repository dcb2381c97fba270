#pragma once

#include "table/effects/effects/common_animation.h"
#include "table/effects/effects/doubling_banner.h"
#include "table/tiles/observing.h"
#include "table/tiles/side.h"

namespace Mahjong {

/// Shows and calls out what a player has just done, and who is ready for the next round.
class GamePlayEffect_CommonEffectLayer : public ObservingLayer {
public:
    /// Fails without one of its sprites or animations.
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    /// Takes down the banners and the opponent's ready flag.
    void resetStatus();

private:
    void onGameWillStart(const Parameters& parameters, const Completion& completion);
    void onPlayerGetReadyFunc(const Parameters& parameters, const Completion& completion);
    void onPlayerLeftFunc(const Parameters& parameters, const Completion& completion);
    void onNeedDisplayEventFunc(const Parameters& parameters, const Completion& completion);

    void announce(GameEventType event, const PlayerInfo& player, const char* voice, const Completion& completion);
    void announceWinOnDeal(const PlayerInfo& winner, const Completion& completion);
    void announceDoubling(const PlayerInfo& player, const Completion& completion);

    BySide<engine::Sprite*> readyFlags_;
    BySide<CommonAnimation> banners_;
    DoublingBanner doublingBanner_;
    engine::Sprite* winOnDealEmblem_ = nullptr;
    engine::Sprite* winOnDealWords_ = nullptr;
};

}  // namespace Mahjong
