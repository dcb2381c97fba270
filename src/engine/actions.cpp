/*
 * Builds the basic actions out of small step functions that put a node into its state for a given
 * progress. Where the step depends on the node's state, Planned works it out at the start; Tween
 * runs a step that is fixed beforehand. Moves and jumps share one path function, and fades,
 * scalings and turns have one each. An action built here holds no node until it is started, so it
 * can be copied and run again from wherever the node then is.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"
#include "engine/sprite.h"

namespace engine {
namespace {

using NodeFunction = std::function<void(Node&)>;
using Step = std::function<void(Node&, float progress)>;

/// An action whose step is worked out from the state in which it finds its target.
class Planned final : public CopyableAction<Planned> {
public:
    using Plan = std::function<Step(Node&)>;
    using Opposite = std::function<ActionRef()>;

    Planned(float duration, Plan plan, Opposite opposite = {})
        : CopyableAction(duration), plan_(std::move(plan)), opposite_(std::move(opposite)) {}

    // Without an opposite this gives a copy, as for moves, scalings and fades to an absolute
    // value.
    ActionRef reversed() const override { return opposite_ ? opposite_() : copy(); }

private:
    // Planning again at each start makes a repeated relative action go on from where the last run
    // ended; a step copied from another action is replaced here before use.
    void onStart(Node& target) override { step_ = plan_(target); }
    void update(Node& target, float progress) override { step_(target, progress); }

    Plan plan_;
    // A function and not a finished action: the opposite of a jumpBy() is another jumpBy(), so
    // building it in advance would never end.
    Opposite opposite_;
    Step step_;
};

// Both functions may be empty: with neither it is a plain wait, and with only `stopped` it is a
// wait that reports its end or its cancelling.
class Tween final : public CopyableAction<Tween> {
public:
    Tween(float duration, Step step, NodeFunction stopped = {})
        : CopyableAction(duration), step_(std::move(step)), stopped_(std::move(stopped)) {}

private:
    void update(Node& target, float progress) override {
        if (step_) step_(target, progress);
    }
    void onStop(Node& target) override {
        if (stopped_) stopped_(target);
    }

    Step step_;
    NodeFunction stopped_;
};

class SetVisible final : public CopyableAction<SetVisible> {
public:
    explicit SetVisible(bool visible) : CopyableAction(0), visible_(visible) {}

    ActionRef reversed() const override { return make<SetVisible>(!visible_); }

private:
    void update(Node& target, float) override { target.setVisible(visible_); }

    bool visible_;
};

class Animate final : public CopyableAction<Animate> {
public:
    Animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame, bool restoreFrame)
        : CopyableAction(secondsPerFrame * frames.size()),
          frames_(std::move(frames)),
          secondsPerFrame_(secondsPerFrame),
          restoreFrame_(restoreFrame) {}

    ActionRef reversed() const override {
        return animate({frames_.rbegin(), frames_.rend()}, secondsPerFrame_, restoreFrame_);
    }

private:
    void onStart(Node& target) override {
        // A target that is no sprite, or an empty list, leaves sprite_ null. The other two
        // handlers then do nothing, which also keeps `frames_.size() - 1` from wrapping round.
        sprite_ = frames_.empty() ? nullptr : dynamic_cast<Sprite*>(&target);
        if (sprite_) ownFrame_ = sprite_->frame();
    }

    void update(Node&, float progress) override {
        if (!sprite_) return;
        // Four frames at progress 0.5 give index 2; progress 1 gives 4, which is cut to the last
        // frame, 3.
        const auto index = static_cast<std::size_t>(progress * frames_.size());
        sprite_->setFrame(frames_[std::min(index, frames_.size() - 1)]);
    }

    void onStop(Node&) override {
        if (sprite_ && restoreFrame_) sprite_->setFrame(ownFrame_);
    }

    std::vector<Ref<SpriteFrame>> frames_;
    float secondsPerFrame_;
    bool restoreFrame_;
    Sprite* sprite_ = nullptr;
    Ref<SpriteFrame> ownFrame_;
};

Step travelling(Point from, Point to, float jumpHeight, int jumps) {
    return [=](Node& node, float progress) {
        const float phase = std::fmod(progress * jumps, 1.f);
        // A parabola that is 0 at both ends of a jump and jumpHeight in its middle. With height 40
        // and 2 jumps, progress 0.125 gives phase 0.25 and a lift of 30. At progress 1 the phase
        // is 0 again, so the node lands exactly on `to`.
        const float lift = jumpHeight * 4 * phase * (1 - phase);
        node.setPosition(std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress) + lift);
    };
}

Step scaling(const Node& start, float toX, float toY) {
    // The starting scales are copied now; reading them from the node in each frame would compound
    // the change.
    return [fromX = start.scaleX(), fromY = start.scaleY(), toX, toY](Node& node, float progress) {
        node.setScaleX(std::lerp(fromX, toX, progress));
        node.setScaleY(std::lerp(fromY, toY, progress));
    };
}

Step turning(float from, float by) {
    // The angle is not wrapped: 90 degrees from 350 ends at 440.
    return [=](Node& node, float progress) { node.setRotation(from + by * progress); };
}

Step fading(float from, float to) {
    return [=](Node& node, float progress) {
        // Rounds, as a bare cast would cut off the fraction: halfway from 0 to 255 is 127.5 and
        // becomes 128.
        node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, to, progress))));
    };
}

ActionRef fadeBetween(float duration, std::uint8_t from, std::uint8_t to) {
    const auto plan = [=](Node& node) {
        // At once, or the node would be drawn for one frame with the opacity it had.
        node.setOpacity(from);
        return fading(from, to);
    };
    return make<Planned>(duration, plan, [=] { return fadeBetween(duration, to, from); });
}

}  // namespace

ActionRef tween(float duration, Step step) {
    return make<Tween>(duration, std::move(step));
}

ActionRef whenStopped(float duration, NodeFunction function) {
    return make<Tween>(duration, nullptr, std::move(function));
}

ActionRef delay(float duration) {
    return tween(duration, nullptr);
}

ActionRef call(Callback function) {
    // Calling an empty std::function would throw, so an empty one becomes an instant that does
    // nothing.
    if (!function) return delay(0);
    return tween(0, [function = std::move(function)](Node&, float) { function(); });
}

ActionRef place(Point position) {
    // With no duration the first advance already has progress 1, so the node goes straight to the
    // position.
    return moveTo(0, position);
}

ActionRef show() {
    return make<SetVisible>(true);
}

ActionRef hide() {
    return make<SetVisible>(false);
}

ActionRef removeSelf() {
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

ActionRef moveTo(float duration, Point position) {
    // With 0 jumps the phase stays 0 and the path is a straight line.
    return jumpTo(duration, position, 0, 0);
}

ActionRef moveBy(float duration, Point offset) {
    return jumpBy(duration, offset, 0, 0);
}

ActionRef jumpTo(float duration, Point position, float height, int jumps) {
    return make<Planned>(duration, [=](Node& node) { return travelling(node.position(), position, height, jumps); });
}

ActionRef jumpBy(float duration, Point offset, float height, int jumps) {
    // The end point is fixed at the start, so a position set by other code during the run is
    // overwritten. The opposite negates the offset but keeps the height, so the way back arcs
    // upwards too.
    return make<Planned>(
        duration, [=](Node& node) { return travelling(node.position(), node.position() + offset, height, jumps); },
        [=] { return jumpBy(duration, -offset, height, jumps); });
}

ActionRef scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

ActionRef scaleTo(float duration, float scaleX, float scaleY) {
    return make<Planned>(duration, [=](Node& node) { return scaling(node, scaleX, scaleY); });
}

ActionRef scaleBy(float duration, float factor) {
    return make<Planned>(
        duration, [=](Node& node) { return scaling(node, node.scaleX() * factor, node.scaleY() * factor); },
        [=] { return scaleBy(duration, factor == 0 ? 1 : 1 / factor); });
}

ActionRef rotateBy(float duration, float degrees) {
    return make<Planned>(
        duration, [=](Node& node) { return turning(node.rotation(), degrees); },
        [=] { return rotateBy(duration, -degrees); });
}

ActionRef fadeIn(float duration) {
    return fadeBetween(duration, 0, kOpaque);
}

ActionRef fadeOut(float duration) {
    return fadeBetween(duration, kOpaque, 0);
}

ActionRef fadeTo(float duration, std::uint8_t opacity) {
    // Starts from the opacity found at the start, so unlike fadeIn() and fadeOut() it makes no
    // jump.
    return make<Planned>(duration, [=](Node& node) { return fading(node.opacity(), opacity); });
}

ActionRef animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame, bool restoreFrame) {
    return make<Animate>(std::move(frames), secondsPerFrame, restoreFrame);
}

}  // namespace engine
