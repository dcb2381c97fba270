/*
 * Runs the doubling banner: two words slide in to the middle, a glow and a blur swell behind them,
 * and a picture shows the count. play() first clears what an earlier banner left, then starts one
 * action on each of the five sprites, and takes the band away when the batch is done. The sprites
 * are reused, so every play depends on stop() and rewind() to put them back in their starting
 * state.
 */
#include "table/effects/effects/doubling_banner.h"

#include <algorithm>

#include "framework/runtime/batch_operation.h"
#include "framework/runtime/format_text.h"
#include "framework/ui/actions.h"
#include "table/effects/common/nodes.h"

namespace Mahjong {
namespace {

using namespace engine;

constexpr int kBackgroundZOrder = -100;
constexpr int kCountAnimations = 9;

constexpr float kHalfGap = 2;
constexpr float kArrivalTime = 0.16f;
constexpr float kWordHoldTime = 1.2f;
constexpr float kWordVanishTime = 0.1f;
constexpr float kSwellTime = 0.36f;
constexpr float kGlowArrivalScale = 1.9f;
constexpr float kGlowLastScale = 2.2f;
constexpr float kBlurArrivalScale = 2.25f;
constexpr float kBlurLastScale = 2.9f;

ActionRef wordAction(Point home, float offsetFromMiddle) {
    // The words stop 2 to either side of the middle, at their own height: on a width of 1000, at
    // 498 and 502. Each takes 0.16 + 1.2 + 0.1 = 1.46 s.
    const Point meeting{kDesignSize.width / 2 + offsetFromMiddle, home.y};
    return sequence(moveTo(kArrivalTime, meeting), delay(kWordHoldTime), scaleTo(kWordVanishTime, 0), hide(),
                    place(home));
}

ActionRef glowAction() {
    return sequence(scaleTo(kArrivalTime, kGlowArrivalScale),
                    spawn(scaleTo(kSwellTime, kGlowLastScale), fadeOut(kSwellTime)), hide());
}

ActionRef blurAction() {
    return sequence(scaleTo(kArrivalTime, kBlurArrivalScale), scaleTo(kSwellTime, kBlurLastScale), hide());
}

}  // namespace

bool DoublingBanner::bind(const Quillmere::Layer& layer) {
    left_.sprite = layer.objectByName<Sprite>("jia");
    right_.sprite = layer.objectByName<Sprite>("bei");
    glow_ = layer.objectByName<Sprite>("doubleMask");
    blur_ = layer.objectByName<Sprite>("doubleMohu");
    count_ = layer.objectByName<Sprite>("doubleCountSprite");
    background_ = layer.objectByName<Sprite>("backgroundSprite");
    // The background is not among sprites(), so it is tested, shown and hidden separately.
    if (!background_ || std::ranges::count(sprites(), nullptr) > 0) return false;

    background_->setZOrder(kBackgroundZOrder);
    // The layout's position is the home to which a word returns after each banner.
    for (Word* word : {&left_, &right_}) word->home = word->sprite->position();
    for (int count = 1; count <= kCountAnimations; ++count) {
        const std::string name = Quillmere::formatText("double%1%Animation", count);
        auto* animation = layer.objectByName<Quillmere::IFrameAnimation>(name);
        if (!animation) return false;
        // The count has no hide() of its own after its animation, so its last picture must stay
        // until the banner ends.
        animation->setRestoreOriginalFrame(false);
        countAnimations_.push_back(animation);
    }
    return true;
}

void DoublingBanner::play(int count, const Quillmere::Completion& completion) {
    // Cancels the ending of a banner still under way, which would otherwise hide the new one; the
    // earlier completion is then not called.
    stop();
    rewind();
    background_->setVisible(true);

    // No picture is better than that of another count.
    const bool hasPicture = count >= 1 && count <= kCountAnimations;
    // In the order of sprites(), as both are matched by index. Count 1 uses animation 0.
    const std::vector<ActionRef> actions{wordAction(left_.home, -kHalfGap), wordAction(right_.home, kHalfGap),
                                         glowAction(), blurAction(),
                                         hasPicture ? countAnimations_[count - 1]->animateAction() : hide()};
    const auto start = [&](Sprite* sprite, int index, const Quillmere::Completion& done) {
        sprite->runAction(sequence(show(), actions[index], Quillmere::callNextFrame(done)));
    };
    Quillmere::batchOperationOnTargets(start, sprites(), playing_.guard([this, completion] {
        // Before the completion, so that a banner started by it is not taken down again.
        stop();
        completion();
    }));
}

void DoublingBanner::hideWords() {
    for (Sprite* sprite : sprites()) sprite->setVisible(false);
}

void DoublingBanner::stop() {
    playing_.cancelAll();
    background_->setVisible(false);
    for (Sprite* sprite : sprites()) {
        sprite->stopAllActions();
        sprite->setVisible(false);
    }
}

void DoublingBanner::rewind() {
    // A finished word is left at scale 0, and an interrupted one may be anywhere on its way.
    for (const Word& word : {left_, right_}) {
        word.sprite->setPosition(word.home);
        word.sprite->setScale(1);
    }
    glow_->setScale(0);
    // The last banner left the glow faded out, and its fade-out starts only once it has grown: without this every
    // banner after the first would grow its glow unseen.
    glow_->setOpacity(kOpaque);
    blur_->setScale(1);
}

}  // namespace Mahjong
