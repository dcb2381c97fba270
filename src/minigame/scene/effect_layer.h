#pragma once

#include <cstdint>

#include "engine/texture.h"
#include "minigame/scene/zarlo_layer.h"

namespace Mahjong {

/// In front of the machine: the opening logo, and the fireworks of a prize.
class ZarloCoinsGameEffectLayer : public ZarloLayer {
public:
    /// Starts the fireworks, if they are enabled.
    void show() override;
    /// Ends them; the last bursts burn out by themselves.
    void hide() override;

    /// A double that is won under a multiple earns them.
    void setFireworksEnabled(bool enabled) { fireworksEnabled_ = enabled; }
    bool isLogoShowing() const { return logo_ && logo_->isVisible(); }

protected:
    void onEnter() override;
    void update(float elapsed) override;

private:
    void fireBurst();

    engine::Node* logo_ = nullptr;
    engine::Ref<engine::Texture> spark_;
    bool fireworksEnabled_ = false;
    std::int64_t frameCounter_ = 0;
};

}  // namespace Mahjong
