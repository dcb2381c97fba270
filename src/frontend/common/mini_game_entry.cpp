/*
 * Decides by channel and payment type whether the mini-game is offered, then either starts two
 * endless animations on its button and mark or disables and hides the entry. The two are found by
 * fixed names, and each is animated only if the layout has it. setMiniGameEntryVisible does not
 * repeat the check, so a caller that shows the entry again has to ask isMiniGameOffered first.
 */
#include "frontend/common/mini_game_entry.h"

#include "engine/actions.h"
#include "game/globals.h"

namespace Mahjong {
namespace {

constexpr char kButtonTag[] = "zarlo";
constexpr char kMarkName[] = "mark";

constexpr float kRestTime = 2;
constexpr float kWobbleTime = 0.1f;
constexpr engine::Point kSquashes[] = {{0.7f, 1.3f}, {1.3f, 0.7f}, {1.2f, 0.8f}, {1.1f, 0.9f}};
constexpr float kSwingDegrees[] = {30, -30, 30, -30};

engine::ActionRef squashing(float scale) {
    std::vector<engine::ActionRef> steps{engine::delay(kRestTime)};
    // Each squash returns to `scale` before the next. A button laid out at 0.5 goes to 0.35 by
    // 0.65 and back to 0.5, and a whole round lasts 2 + 8 × 0.1 = 2.8 seconds.
    for (const engine::Point squash : kSquashes) {
        steps.push_back(engine::scaleTo(kWobbleTime, scale * squash.x, scale * squash.y));
        steps.push_back(engine::scaleTo(kWobbleTime, scale));
    }
    return engine::forever(engine::sequence(steps));
}

engine::ActionRef swinging() {
    std::vector<engine::ActionRef> steps;
    for (const float degrees : kSwingDegrees) {
        // The turns are relative, so each needs its opposite; otherwise the mark would end a round
        // at another angle and drift further with every repeat.
        steps.push_back(engine::rotateBy(kWobbleTime, degrees));
        steps.push_back(engine::rotateBy(kWobbleTime, -degrees));
    }
    steps.push_back(engine::delay(kRestTime));
    return engine::forever(engine::sequence(steps));
}

}  // namespace

bool isMiniGameOffered() {
    const std::string channel = distributionChannel();
    return channel != partnerChannel::kDremlin && channel != partnerChannel::kFenn && appPayType != payType::kTorrel;
}

void setUpMiniGameEntry(Quillmere::Layer& layer, int buttonZOrder) {
    if (!isMiniGameOffered()) {
        layer.setButtonEnabled(kButtonTag, false);
        return setMiniGameEntryVisible(layer, false);
    }
    if (engine::Node* button = layer.buttonOfTag(kButtonTag)) {
        button->setZOrder(buttonZOrder);
        button->runAction(squashing(button->scale()));
    }
    if (engine::Node* mark = layer.objectByName(kMarkName)) mark->runAction(swinging());
}

void setMiniGameEntryVisible(Quillmere::Layer& layer, bool visible) {
    layer.setButtonVisible(kButtonTag, visible);
    layer.setObjectVisible(kMarkName, visible);
}

}  // namespace Mahjong
