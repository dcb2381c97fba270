/*
 * Plays one claim banner together with its flash, on sprites that bind() looks up by the name of a
 * side. bind() must have succeeded before play() or stop() is called, since neither checks the
 * pointers. The banner alone carries the completion; the flash runs beside it and reports to
 * nobody.
 */
#include "table/effects/effects/common_animation.h"

#include <array>

#include "framework/ui/actions.h"
#include "table/effects/common/nodes.h"

namespace Mahjong {
namespace {

using namespace engine;

// By GameEventType.
constexpr std::array kBannerFrames{
    "gamePlay/actionEffect/eat/chi",        "gamePlay/actionEffect/threeCards/peng",
    "gamePlay/actionEffect/fourCards/gang", "gamePlay/actionEffect/waitForWin/ting",
    "gamePlay/actionEffect/win/string/hu",
};

constexpr float kFirstScale = 1.1f;
// Passed through in turn from the first scale: 1.1 to 1.0, down to 0.55, then up to 0.7, at 0.08 s
// a step.
constexpr std::array kBounceScales{1.0f, 0.55f, 0.7f};
constexpr float kTimeBeforeBounce = 0.28f;
constexpr float kBounceStepTime = 0.08f;
constexpr float kTimeAfterBounce = 0.7f;

ActionRef bounce() {
    std::vector<ActionRef> steps;
    for (const float scale : kBounceScales) steps.push_back(scaleTo(kBounceStepTime, scale));
    return sequence(steps);
}

}  // namespace

bool CommonAnimation::bind(const Quillmere::Layer& layer, const std::string& side) {
    banner_ = layer.objectByName<Sprite>(side + "AnimationSprite");
    flush_ = layer.objectByName<Sprite>(side + "AnimationFlushSprite");
    flushAnimation_ = layer.objectByName<Quillmere::IFrameAnimation>("commonFlushAnimation");
    return banner_ && flush_ && flushAnimation_;
}

void CommonAnimation::play(GameEventType event, const Completion& completion) {
    banner_->setScale(kFirstScale);
    // The value of the event is the index, so the frames must keep the order of GameEventType.
    banner_->setFrame(kBannerFrames[static_cast<std::size_t>(event)]);
    // The completion comes after 0.28 + 3 * 0.08 + 0.7 = 1.22 s.
    restart(*banner_, sequence(show(), delay(kTimeBeforeBounce), bounce(), delay(kTimeAfterBounce), hide(),
                               Quillmere::callNextFrame(completion)));
    restart(*flush_, sequence(show(), flushAnimation_->animateAction(), hide()));
}

void CommonAnimation::stop() {
    // Hidden as well as stopped: a banner frozen where the reset caught it would stand over the result and the next
    // round until that side's next claim.
    for (Sprite* sprite : {banner_, flush_}) {
        sprite->stopAllActions();
        sprite->setVisible(false);
    }
}

}  // namespace Mahjong
