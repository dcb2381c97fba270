#pragma once

#include <map>

#include "engine/layer.h"

namespace ListControl {

/// Where a child stands across its row. "Previous" is the child before it.
enum class HorizontalRule {
    Center = 0,
    Left = 3,
    Right = 4,
    Absolute = 5,         ///< At `horizontalValue`.
    Fraction = 6,         ///< At that fraction of the width between the margins.
    RightOfPrevious = 7,  ///< `spacing` from the previous child's left edge.
    LeftOfPrevious = 8,
    AfterCursor = 11,  ///< `spacing` from the right edge of the last child that does not float.
    SameAsPrevious = -1,
};

/// Where a child stands up its row, which grows to make room.
enum class VerticalRule {
    Center = 0,
    Top = 1,
    Bottom = 2,
    Absolute = 5,       ///< At `verticalValue`.
    Fraction = 6,       ///< At that fraction of the height between the margins.
    AbovePrevious = 9,  ///< `spacing` from the previous child's lower edge.
    BelowPrevious = 10,
    AtSpacing = 11,
    SameAsPrevious = -1,
};

struct LayoutParam {
    HorizontalRule horizontalRule = HorizontalRule::Center;
    float horizontalValue = 0;
    VerticalRule verticalRule = VerticalRule::Center;
    float verticalValue = 0;
    float spacing = 0;
    /// A floating child does not move the row's cursor.
    bool floating = false;
};

/// One row of a `RowList`, which lays its children out by their `LayoutParam`s.
class RowListItem : public engine::ColorLayer {
public:
    /// A row of that colour, transparent until it is given an opacity.
    static engine::Ref<RowListItem> itemWithColor(engine::Color color);

    void initWithWidthHeight(float width, float height) { setContentSize({width, height}); }

    void addChild(const engine::Ref<engine::Node>& child, const LayoutParam& layout, int tag = 0);
    engine::Node* getChildByTag(int tag) const { return childByTag(tag); }
    void requestLayout();

    void setItemColor(engine::Color color) { setColor(color); }
    void setLineColor(engine::Color color) { lineColor_ = color; }
    /// A selected row blends from the first colour at its bottom to the second at its top.
    void setSelectedColor(engine::Color bottom, engine::Color top) { selectedColors_ = {bottom, top}; }
    void setMargin(engine::Size margin) { margin_ = margin; }
    engine::Size getMargin() const { return margin_; }

    void selected() { isSelected_ = true; }
    void unselected() { isSelected_ = false; }
    bool isSelected() const { return isSelected_; }

    /// The row's rectangle in its parent.
    engine::Rect rect() const { return boundingBox(); }

    bool drawTopLine = false;
    bool drawBottomLine = true;
    /// Whether a touch selects the row.
    bool clickable = false;

protected:
    void draw(engine::Canvas& canvas, const engine::Transform& toWorld) override;

private:
    /// Places every child once. Answers whether the row had to grow.
    bool layOutChildren();

    std::map<const engine::Node*, LayoutParam> layouts_;
    bool isSelected_ = false;
    engine::Color lineColor_;
    Gradient selectedColors_;
    engine::Size margin_;
};

}  // namespace ListControl
