#pragma once

#include "engine/geometry.h"

namespace engine {

class Texture;

enum class Blend { Normal, Additive };

/// One part of a texture put into one rectangle.
struct Stamp {
    Texture* texture = nullptr;
    /// In design points from the texture's top-left corner.
    Rect source;
    Rect destination;
    Color4 tint = withOpacity(kWhite, kOpaque);
    bool flipX = false;
    bool flipY = false;
    Blend blend = Blend::Normal;
};

/// What nodes draw on. `toWorld` maps the node's own coordinates to the window's design points.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void stamp(const Transform& toWorld, const Stamp& stamp) = 0;
    /// Fills with a vertical blend between two colours, which are usually the same.
    virtual void fill(const Transform& toWorld, const Rect& rect, Color4 bottom, Color4 top) = 0;
    /// Confines drawing to a rectangle of the window, within the clip already in force.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
