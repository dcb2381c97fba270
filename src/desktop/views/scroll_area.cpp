/*
 * Moves content inside a clipped window; dragging, the wheel and the first layout all go through
 * scrollBy.
 */
#include "desktop/views/scroll_area.h"

#include <algorithm>

namespace desktop {
namespace {

using namespace engine;

constexpr float kBarWidth = 4;
constexpr std::uint8_t kBarOpacity = 150;
constexpr float kNotch = 36;

}  // namespace

ScrollArea::ScrollArea(Rect area, const Ref<Node>& content, Color barColor)
    : content_(content), bar_(make<ColorLayer>(withOpacity(barColor, kBarOpacity))) {
    setPosition(area.origin);
    setContentSize(area.size);
    setClipsChildren(true);
    content_->setAnchorPoint({});
    addChild(content_);
    addChild(bar_);
    scrollBy(0);
}

void ScrollArea::turnWheel(int notches) {
    scrollBy(-notches * kNotch);
}

void ScrollArea::scrollBy(float distance) {
    const auto [width, height] = contentSize();
    const Size whole = content_->contentSize();
    const float hidden = whole.height - height;
    // The offset is 0 at the top of the content and hidden at its end. Content of 200 in a window
    // of 132 hides 68 and starts at y -68, its top at the window's top. Content of 100 gets offset
    // -16 and y 16, which centres it.
    offset_ = hidden > 0 ? std::clamp(offset_ + distance, 0.f, hidden) : hidden / 2;
    content_->setPosition((width - whole.width) / 2, offset_ - hidden);
    bar_->setVisible(hidden > 0);
    if (hidden <= 0) return;
    bar_->setContentSize({kBarWidth, height * height / whole.height});
    bar_->setPosition(width - kBarWidth, (hidden - offset_) * height / whole.height);
}

}  // namespace desktop
