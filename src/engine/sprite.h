#pragma once

#include <string_view>

#include "engine/node.h"
#include "engine/sprite_frame.h"

namespace engine {

/// A node that shows a frame, anchored at its centre. Without a frame it is empty and draws nothing.
class Sprite : public Node {
public:
    Sprite();
    /// A frame that is not loaded is recorded as missing.
    explicit Sprite(std::string_view frameName);
    explicit Sprite(const Ref<SpriteFrame>& frame);

    SpriteFrame* frame() const { return frame_; }
    /// Empty without a frame.
    std::string frameName() const { return frame_ ? frame_->name() : std::string(); }
    /// Also sets the texture rectangle and the content size to the frame's.
    void setFrame(const Ref<SpriteFrame>& frame);
    void setFrame(std::string_view frameName) { setFrame(frameNamed(frameName)); }

    /// The part of the texture on show, in design points from its top-left corner. Setting it sets the content
    /// size; what lies outside the frame is not drawn.
    Rect textureRect() const { return textureRect_; }
    void setTextureRect(Rect rect);

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    Ref<SpriteFrame> frame_;
    Rect textureRect_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
