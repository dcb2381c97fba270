#pragma once

#include "framework/ui/layer.h"

namespace Mahjong {

inline constexpr int kFanPageCount = 9;

/// A page of the fan reference, with an example hand for each entry of its constant "fan".
///
/// It is a still picture that never joins the stage, and so keeps its children from one opening to the next.
class FanShowLayer : public Quillmere::Layer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

protected:
    void onEnter() override {}
    void onTransitionFinished() override {}
    void onExit() override {}

private:
    void addHand(const Quillmere::ConfigTree& fan);
    /// Stacks the pictures of one tile to the right of `left`, and answers the tile's width.
    float addCard(const Quillmere::ConfigTree& card, engine::Point left, bool gray);
};

}  // namespace Mahjong
