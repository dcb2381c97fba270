/*
 * Shows a frame's part of a texture as one stamp, keeping the content size equal to the texture
 * rectangle.
 */
#include "engine/sprite.h"

#include "engine/canvas.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(kAnchorCenter);
}

Sprite::Sprite(std::string_view frameName) : Sprite(frameNamed(frameName)) {}

Sprite::Sprite(const Ref<SpriteFrame>& frame) : Sprite() {
    setFrame(frame);
}

void Sprite::setFrame(const Ref<SpriteFrame>& frame) {
    frame_ = frame;
    setTextureRect(frame_ ? frame_->rect() : Rect{});
}

void Sprite::setTextureRect(Rect rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld) {
    if (!frame_) return;
    // A rectangle reaching past the frame leaves a gap instead of stretching: with 50 high on show
    // and a frame covering the top 40, the picture starts 10 above the sprite's bottom.
    const Rect source = textureRect_.intersection(frame_->rect());
    // The texture's y runs downwards, so its far edge is the sprite's bottom.
    const Point corner{source.minX() - textureRect_.minX(), textureRect_.maxY() - source.maxY()};
    canvas.stamp(toWorld,
                 {frame_->texture(), source, {corner, source.size}, withOpacity(color(), opacity()), flipX_, flipY_});
}

}  // namespace engine
