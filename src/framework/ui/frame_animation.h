#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/sprite.h"

namespace Quillmere {

/// Frames and display settings from which sprites and animate actions are made. It is not a node.
class IFrameAnimation : public engine::Object {
public:
    /// The position and the visibility are only kept for the animation's users.
    virtual engine::Point position() const = 0;
    virtual void setPosition(engine::Point position) = 0;
    virtual bool isVisible() const = 0;
    virtual void setIsVisible(bool visible) = 0;

    /// The anchor point, the scale and the colour go to every sprite that `spriteOfFrame` makes.
    virtual engine::Point anchorPoint() const = 0;
    virtual void setAnchorPoint(engine::Point anchorPoint) = 0;
    virtual float scale() const = 0;
    virtual void setScale(float scale) = 0;
    virtual engine::Color color() const = 0;
    virtual void setColor(engine::Color color) = 0;

    virtual float fps() const = 0;
    virtual void setFps(float fps) = 0;
    /// Whether an animate action ends by putting back the frame that its sprite showed before.
    virtual bool restoreOriginalFrame() const = 0;
    virtual void setRestoreOriginalFrame(bool restore) = 0;

    virtual int frameCount() const = 0;
    /// In seconds.
    virtual float animationDuration() const = 0;
    /// Plays the frames once on the sprite that runs it.
    virtual engine::ActionRef animateAction() const = 0;
    /// Both are null for an index out of range.
    virtual engine::Ref<engine::Sprite> spriteOfFrame(int index) const = 0;
    virtual engine::SpriteFrame* frameAtIndex(int index) const = 0;
};

class FrameAnimation final : public IFrameAnimation {
public:
    using Frames = std::vector<engine::Ref<engine::SpriteFrame>>;

    static constexpr float kDefaultFps = 30;

    explicit FrameAnimation(Frames frames) : frames_(std::move(frames)) {}

    engine::Point position() const override { return position_; }
    void setPosition(engine::Point position) override { position_ = position; }
    bool isVisible() const override { return visible_; }
    void setIsVisible(bool visible) override { visible_ = visible; }
    engine::Point anchorPoint() const override { return anchorPoint_; }
    void setAnchorPoint(engine::Point anchorPoint) override { anchorPoint_ = anchorPoint; }
    float scale() const override { return scale_; }
    void setScale(float scale) override { scale_ = scale; }
    engine::Color color() const override { return color_; }
    void setColor(engine::Color color) override { color_ = color; }
    float fps() const override { return fps_; }
    /// A rate that is not positive is ignored.
    void setFps(float fps) override;
    bool restoreOriginalFrame() const override { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) override { restoreOriginalFrame_ = restore; }

    int frameCount() const override { return static_cast<int>(frames_.size()); }
    float animationDuration() const override { return static_cast<float>(frames_.size()) / fps_; }
    engine::ActionRef animateAction() const override;
    engine::Ref<engine::Sprite> spriteOfFrame(int index) const override;
    engine::SpriteFrame* frameAtIndex(int index) const override;

private:
    Frames frames_;
    float fps_ = kDefaultFps;
    bool restoreOriginalFrame_ = true;
    engine::Point position_;
    engine::Point anchorPoint_ = engine::kAnchorCenter;
    engine::Color color_ = engine::kWhite;
    bool visible_ = true;
    float scale_ = 1;
};

/// The frames `baseName` + number for `count` numbers from `baseIndex`, zero-padded to `numberLength` digits, all of
/// them `playCount` times over. A frame that is not loaded is left out.
engine::Ref<FrameAnimation> createFrameAnimationWithBaseName(std::string_view baseName, int count, int baseIndex = 1,
                                                             int numberLength = 0, int playCount = 1);

}  // namespace Quillmere
