#pragma once

#include <vector>

#include "framework/config/config_tree.h"
#include "framework/widgets/row_list_item.h"

namespace ListControl {

class RowListItemClickListener {
public:
    virtual ~RowListItemClickListener() = default;
    virtual void onItemClick(int index, RowListItem* row) = 0;
};

/// Rows stacked from the top and cut off at the list's edges. The finger scrolls it, without keeping the touch
/// from anyone else.
class RowList : public engine::ColorLayer {
public:
    /// A size that is not positive makes the list as large as the window.
    RowList(float rowHeight, engine::Color4 background, engine::Size size);

    /// From an entry of "objects" with the "properties" "contentSize", "color4B", "rowHeight", "position",
    /// "anchorPoint" and "visible".
    static engine::Ref<RowList> listWithConfiguration(const Quillmere::ConfigTree& entry);

    /// Lays the row out, puts it below the others and answers its index.
    int addChild(const engine::Ref<RowListItem>& row, bool scrollToEnd);
    void clear();

    int getChildCount() const { return static_cast<int>(rows_.size()); }
    /// Null for an index out of range.
    RowListItem* getChild(int index) const;
    /// Marks the row and, if it lies below the first screenful, scrolls to it.
    void selectChild(int index);
    RowListItem* getSelectedChild() const { return getChild(selectedIndex_); }
    /// The clickable row under the touch, or null.
    RowListItem* itemForTouch(const engine::Touch& touch) const { return getChild(clickableIndexAt(touch.location)); }

    // These apply to rows added afterwards.
    void setRowHeight(float height) { rowHeight_ = height; }
    float getRowHeight() const { return rowHeight_; }
    void setLineColor(engine::Color color) { lineColor_ = color; }
    void setSelectedItemColor(engine::Color bottom, engine::Color top) { selectedColors_ = {bottom, top}; }

    /// The listener must unregister before it goes.
    void registerItemClickListener(RowListItemClickListener* listener) { listener_ = listener; }
    void unregisterItemClickListener() { listener_ = nullptr; }
    virtual void onItemClick(int /*index*/, RowListItem* /*row*/) {}

    /// How far the rows have moved up: 0 shows the first ones, `maxScroll` the last.
    float scrollOffset() const { return container_->position().y; }
    float maxScroll() const;
    /// Glides to a scroll offset.
    void doFitPos(float offset);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    struct Drag {
        float startOffset = 0;
        double startTime = 0;
        bool moved = false;
    };

    int clickableIndexAt(engine::Point worldPoint) const;
    float draggedBy(const engine::Touch& touch) const;
    void click(int index);
    void settle(float offset);

    engine::Ref<engine::Layer> container_;
    std::vector<engine::Ref<RowListItem>> rows_;
    int selectedIndex_ = -1;
    float rowHeight_;
    engine::Color lineColor_{189, 189, 189};
    Gradient selectedColors_{{255, 255, 0}, {0, 255, 255}};
    RowListItemClickListener* listener_ = nullptr;
    Drag drag_;
};

}  // namespace ListControl
