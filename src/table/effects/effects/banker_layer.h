#pragma once

#include "framework/ui/frame_animation.h"
#include "table/tiles/observing.h"

namespace Mahjong {

/// Announces the banker, and keeps a flag beside the banker's seat.
class GamePlayEffect_BankerLayer : public ObservingLayer {
public:
    /// Fails without its two sprites and their animations.
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    void resetStatus();

private:
    void onPlayerBecameBanker(const Parameters& parameters, const Completion& completion);
    void onShowBankerFlag(const Parameters& parameters, const Completion& completion);

    Quillmere::IFrameAnimation* bankerAnimation_ = nullptr;
    Quillmere::IFrameAnimation* flagAnimation_ = nullptr;
    engine::Sprite* bankerSprite_ = nullptr;
    engine::Sprite* flagSprite_ = nullptr;
};

}  // namespace Mahjong
