/*
 * Turns a list of sprite frames into sprites and animate actions.
 * `createFrameAnimationWithBaseName` collects the frames by name, and repeats are written out in
 * the list itself, so the other methods need no notion of a play count.
 */
#include "framework/ui/frame_animation.h"

#include <algorithm>
#include <string>

#include "engine/actions.h"

namespace Quillmere {
namespace {

/// As printf's "%0*d": a sign comes before the zeros, and counts towards the length.
std::string zeroPadded(int number, int length) {
    std::string digits = std::to_string(number);
    const std::string sign = number < 0 ? "-" : "";
    digits.erase(0, sign.size());
    // For -5 and a length of 3 this is 3 - 2 = 1, giving "-05". For 123 and a length of 2 it is
    // -1, and the number stays whole.
    const int zeros = length - static_cast<int>(sign.size() + digits.size());
    return sign + std::string(std::max(0, zeros), '0') + digits;
}

}  // namespace

void FrameAnimation::setFps(float fps) {
    // The rate is used as a divisor, so it must stay above zero.
    if (fps > 0) fps_ = fps;
}

engine::ActionRef FrameAnimation::animateAction() const {
    // The engine gets the seconds per frame, the inverse of the rate.
    return engine::animate(frames_, 1 / fps_, restoreOriginalFrame_);
}

engine::Ref<engine::Sprite> FrameAnimation::spriteOfFrame(int index) const {
    const engine::Ref<engine::SpriteFrame> frame = frameAtIndex(index);
    if (!frame) return nullptr;

    auto sprite = engine::make<engine::Sprite>(frame);
    sprite->setAnchorPoint(anchorPoint_);
    sprite->setScale(scale_);
    sprite->setColor(color_);
    return sprite;
}

engine::SpriteFrame* FrameAnimation::frameAtIndex(int index) const {
    // The pointer is borrowed from `frames_`.
    return index >= 0 && index < frameCount() ? frames_[index].get() : nullptr;
}

engine::Ref<FrameAnimation> createFrameAnimationWithBaseName(std::string_view baseName, int count, int baseIndex,
                                                             int numberLength, int playCount) {
    FrameAnimation::Frames frames;
    for (int play = 0; play < playCount; ++play) {
        for (int i = 0; i < count; ++i) {
            // "run", 3 numbers from 1 and a length of 2 give run01, run02 and run03.
            const std::string name = std::string(baseName) + zeroPadded(baseIndex + i, numberLength);
            if (auto frame = engine::frameNamed(name)) frames.push_back(std::move(frame));
        }
    }
    return engine::make<FrameAnimation>(std::move(frames));
}

}  // namespace Quillmere
