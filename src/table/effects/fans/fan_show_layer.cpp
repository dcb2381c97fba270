/*
 * Builds a page of example hands from configuration. Each fan is laid out from left to right,
 * block by block and tile by tile, with a running x that moves on by the width addCard returns.
 * Frames come from the map that the pages share.
 */
#include "table/effects/fans/fan_show_layer.h"

#include <algorithm>

#include "engine/sprite.h"

namespace Mahjong {
namespace {

using Quillmere::ConfigTree;

constexpr float kCardOverlap = 1;
constexpr float kBlockGap = 4;

}  // namespace

REGISTER_CLASS(FanShowLayer);

bool FanShowLayer::initWithConfiguration(const ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    for (const ConfigTree& fan : constants().child("fan")) addHand(fan);
    return true;
}

void FanShowLayer::addHand(const ConfigTree& fan) {
    engine::Point left = fan.point("properties.position");
    for (const ConfigTree& block : fan.child("block")) {
        const bool gray = block.get("properties.gray", false);
        // Neighbours overlap by one unit: a tile 40 wide at x = 100 puts the next one at 139, or
        // at 143 if a new block begins there.
        for (const ConfigTree& card : block.child("card")) left.x += addCard(card, left, gray) - kCardOverlap;
        left.x += kBlockGap;
    }
}

float FanShowLayer::addCard(const ConfigTree& card, engine::Point left, bool gray) {
    // A tile without any picture found thus advances x by 1 - 1 = 0 and leaves no hole.
    float width = kCardOverlap;
    for (const ConfigTree& picture : card.child("sprite")) {
        const std::string name = picture.text("name", "name");
        auto known = s_cardFrame.find(name);
        if (known == s_cardFrame.end()) {
            const auto frame = engine::frameNamed(name);
            // A name without a frame is not stored, so the map holds no null frames.
            if (!frame) continue;
            known = s_cardFrame.emplace(name, frame).first;
        }
        const engine::Ref<engine::SpriteFrame>& frame = known->second;
        const auto sprite = engine::make<engine::Sprite>(frame);
        sprite->setPosition(left.x + frame->size().width / 2, left.y);
        sprite->setAnchorPoint(picture.point("anchorPoint", engine::kAnchorCenter));
        if (gray) sprite->setColor(Quillmere::kDarkened);
        addChild(sprite);
        width = std::max(width, frame->size().width);
    }
    return width;
}

}  // namespace Mahjong
