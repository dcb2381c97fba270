#pragma once

#include "engine/layer.h"

namespace desktop {

/// A window on content that may be higher than it, with a thin bar that shows how much more there is.
class ScrollArea : public engine::Node {
public:
    /// Content that fits stands in the middle. The bar takes no room: leave it a margin on the right.
    ScrollArea(engine::Rect area, const engine::Ref<engine::Node>& content, engine::Color barColor);

    void follow(const engine::Touch& touch) { scrollBy(touch.location.y - touch.previousLocation.y); }
    void turnWheel(int notches);

private:
    void scrollBy(float distance);

    engine::Ref<engine::Node> content_;
    engine::Ref<engine::ColorLayer> bar_;
    float offset_ = 0;
};

}  // namespace desktop
