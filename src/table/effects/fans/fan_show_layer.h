#pragma once

#include <map>
#include <string>

#include "engine/sprite_frame.h"
#include "framework/ui/layer.h"

namespace Mahjong {

inline constexpr int kFanPageCount = 9;

/// The pictures of the pages' tiles by frame name, so that building pages asks the frame cache for each name once.
/// Emptied whenever a page leaves the dialog.
inline std::map<std::string, engine::Ref<engine::SpriteFrame>, std::less<>> s_cardFrame;

/// A page of the fan reference, with an example hand for each entry of its constant "fan".
///
/// It is a still picture that never joins the stage, and so keeps its children from one opening to the next.
class FanShowLayer : public Quillmere::Layer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

protected:
    void onEnter() override {}
    void onTransitionFinished() override {}
    void onExit() override { s_cardFrame.clear(); }

private:
    void addHand(const Quillmere::ConfigTree& fan);
    /// Stacks the pictures of one tile to the right of `left`, and answers the tile's width.
    float addCard(const Quillmere::ConfigTree& card, engine::Point left, bool gray);
};

}  // namespace Mahjong
