#pragma once

#include "framework/ui/frame_animation.h"
#include "framework/ui/layer.h"
#include "game/controller/parameter_keys.h"

namespace Mahjong {

/// The banner of a claim, a ready hand or a win on one side of the table, with the flash behind it.
class CommonAnimation {
public:
    /// Takes its sprites from the layer, which must outlive it. False if one is missing.
    bool bind(const Quillmere::Layer& layer, const std::string& side);

    /// `event` is one of Chi, Peng, Gang, Ting and Win.
    void play(GameEventType event, const Completion& completion);
    void stop();

private:
    engine::Sprite* banner_ = nullptr;
    engine::Sprite* flush_ = nullptr;
    Quillmere::IFrameAnimation* flushAnimation_ = nullptr;
};

}  // namespace Mahjong
