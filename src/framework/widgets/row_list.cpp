#include "framework/widgets/row_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions.h"
#include "engine/clock.h"

namespace ListControl {
namespace {

constexpr float kDefaultRowHeight = 10;
constexpr float kScrollTime = 0.66f;

/// Ahead of every dialog, which would swallow the touch.
constexpr int kTouchPriority = std::numeric_limits<int>::min() + 9999;
/// A touch that stays within this many points is a tap.
constexpr float kTouchSlop = 15;
/// A drag of more than a row within this many seconds flings the rows on by a multiple of its length.
constexpr double kFlingTime = 0.4;
constexpr float kFlingFactor = 3;
/// Any other drag coasts on by this fraction of a row.
constexpr float kCoastRows = 1.0f / 3;

}  // namespace

RowList::RowList(float rowHeight, engine::Color4 background, engine::Size size)
    : ColorLayer(background, size.width > 0 && size.height > 0 ? size : engine::kDesignSize),
      container_(engine::make<engine::Layer>()),
      rowHeight_(rowHeight) {
    container_->setContentSize(contentSize());
    Node::addChild(container_);
    setClipsChildren(true);
    setTouchPriority(kTouchPriority, false);
    setTouchEnabled(true);
}

engine::Ref<RowList> RowList::listWithConfiguration(const Quillmere::ConfigTree& entry) {
    const Quillmere::ConfigTree& properties = entry.child("properties");
    auto list = engine::make<RowList>(properties.get("rowHeight", kDefaultRowHeight), properties.color4B("color4B", {}),
                                      properties.size("contentSize"));
    list->setPosition(properties.point("position"));
    list->setAnchorPoint(properties.point("anchorPoint"));
    list->setVisible(properties.get("visible", true));
    return list;
}

int RowList::addChild(const engine::Ref<RowListItem>& row, bool scrollToEnd) {
    const engine::Size size = container_->contentSize();
    row->setLineColor(lineColor_);
    row->setSelectedColor(selectedColors_.bottom, selectedColors_.top);
    row->initWithWidthHeight(size.width, rowHeight_);
    row->requestLayout();
    const float top = rows_.empty() ? size.height : rows_.back()->position().y;
    row->setPosition(0, top - row->contentSize().height);
    container_->addChild(row);
    rows_.push_back(row);

    if (scrollToEnd && static_cast<float>(rows_.size()) * rowHeight_ > size.height) doFitPos(maxScroll());
    return getChildCount() - 1;
}

void RowList::clear() {
    container_->removeAllChildren();
    container_->stopAllActions();
    container_->setPosition({});
    rows_.clear();
    selectedIndex_ = -1;
    drag_ = {};
}

RowListItem* RowList::getChild(int index) const {
    return index >= 0 && index < getChildCount() ? rows_[index].get() : nullptr;
}

void RowList::selectChild(int index) {
    RowListItem* row = getChild(index);
    if (!row || index == selectedIndex_) return;
    if (RowListItem* former = getSelectedChild()) former->unselected();
    row->selected();
    selectedIndex_ = index;
    if (row->position().y < 0) doFitPos(-row->position().y);
}

float RowList::maxScroll() const {
    return rows_.empty() ? 0 : std::max(0.0f, -rows_.back()->position().y);
}

void RowList::doFitPos(float offset) {
    container_->stopAllActions();
    container_->runAction(engine::easeExponentialOut(engine::moveTo(kScrollTime, {0, offset})));
}

bool RowList::onTouchBegan(const engine::Touch& touch) {
    if (!isVisibleInTree() || !containsWorldPoint(touch.location)) return false;
    container_->stopAllActions();
    drag_ = {scrollOffset(), engine::Clock::monotonic()};
    return true;
}

void RowList::onTouchMoved(const engine::Touch& touch) {
    drag_.moved = drag_.moved || std::abs(draggedBy(touch)) > kTouchSlop;
    if (drag_.moved) container_->setPositionY(drag_.startOffset + draggedBy(touch));
}

void RowList::onTouchEnded(const engine::Touch& touch) {
    if (!drag_.moved) {
        settle(scrollOffset());
        return click(clickableIndexAt(touch.location));
    }
    const float dragged = draggedBy(touch);
    const bool flung = engine::Clock::monotonic() - drag_.startTime < kFlingTime && std::abs(dragged) > rowHeight_;
    settle(scrollOffset() + (flung ? kFlingFactor * dragged : std::copysign(kCoastRows * rowHeight_, dragged)));
}

void RowList::onTouchCancelled(const engine::Touch&) {
    settle(scrollOffset());
}

int RowList::clickableIndexAt(engine::Point worldPoint) const {
    const auto found = std::ranges::find_if(
        rows_, [worldPoint](const auto& row) { return row->clickable && row->containsWorldPoint(worldPoint); });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

float RowList::draggedBy(const engine::Touch& touch) const {
    return toLocal(touch.location).y - toLocal(touch.startLocation).y;
}

void RowList::click(int index) {
    const engine::Ref<RowListItem> row = getChild(index);
    if (!row) return;
    selectChild(index);
    if (listener_) listener_->onItemClick(index, row);
    onItemClick(index, row);
}

void RowList::settle(float offset) {
    doFitPos(std::clamp(offset, 0.0f, maxScroll()));
}

}  // namespace ListControl
