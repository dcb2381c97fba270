#include "framework/widgets/row_list_item.h"

#include <algorithm>

#include "engine/canvas.h"

namespace ListControl {
namespace {

/// Some rules ask for more height in every pass, however much they are given.
constexpr int kMostLayoutPasses = 8;
constexpr float kLineWidth = 1;

/// One pass over a row's children.
struct LayoutPass {
    engine::Size row;
    engine::Size margin;
    engine::Point previous;
    float cursor = 0;

    engine::Point place(const LayoutParam& layout, engine::Size child) {
        previous = {xOf(layout, child.width), yOf(layout, child.height)};
        if (!layout.floating) cursor = previous.x + child.width;
        return previous;
    }

    float xOf(const LayoutParam& layout, float width) const {
        using enum HorizontalRule;
        switch (layout.horizontalRule) {
        case Center: return (row.width - width) / 2;
        case Left: return margin.width;
        case Right: return row.width - width - margin.width;
        case Absolute: return layout.horizontalValue;
        case Fraction: return margin.width + (row.width - 2 * margin.width) * layout.horizontalValue;
        case RightOfPrevious: return previous.x + layout.spacing;
        case LeftOfPrevious: return previous.x - layout.spacing;
        case AfterCursor: return cursor + layout.spacing;
        default: return previous.x;
        }
    }

    float yOf(const LayoutParam& layout, float height) {
        using enum VerticalRule;
        switch (layout.verticalRule) {
        case Center: makeRoom(margin.height, height); return (row.height - height) / 2;
        case Top: makeRoom(margin.height, height); return row.height - height - margin.height;
        case Bottom: return makeRoom(margin.height, height);
        case Absolute: return makeRoom(layout.verticalValue, height);
        case Fraction: return makeRoom((row.height - 2 * margin.height) * layout.verticalValue, height);
        case AbovePrevious: return makeRoom(previous.y + layout.spacing, height);
        case BelowPrevious: return keepAboveMargin(previous.y - height - layout.spacing);
        case AtSpacing: return makeRoom(layout.spacing, height);
        default: return previous.y;
        }
    }

    /// Grows the row until a child of that height fits at `y`, and answers `y`.
    float makeRoom(float y, float height) {
        row.height = std::max(row.height, y + height + margin.height);
        return y;
    }

    float keepAboveMargin(float y) {
        if (y >= margin.height) return y;
        row.height += 2 * margin.height - y;
        return margin.height;
    }
};

}  // namespace

engine::Ref<RowListItem> RowListItem::itemWithColor(engine::Color color) {
    auto row = engine::make<RowListItem>();
    row->setColor(color);
    return row;
}

void RowListItem::addChild(const engine::Ref<engine::Node>& child, const LayoutParam& layout, int tag) {
    if (!child) return;
    layouts_[child] = layout;
    // The layout places the corner of the child as it is drawn, scaled or not.
    child->setAnchorPoint({});
    Node::addChild(child, 0, tag);
}

void RowListItem::requestLayout() {
    for (int pass = 0; pass < kMostLayoutPasses; ++pass) {
        if (!layOutChildren()) return;
    }
}

bool RowListItem::layOutChildren() {
    LayoutPass pass{contentSize(), margin_};
    for (const engine::Ref<engine::Node>& child : children()) {
        const engine::Size size = child->contentSize();
        child->setPosition(pass.place(layouts_[child], {size.width * child->scaleX(), size.height * child->scaleY()}));
    }
    const bool grew = pass.row.height > contentSize().height;
    setContentSize(pass.row);
    return grew;
}

void RowListItem::draw(engine::Canvas& canvas, const engine::Transform& toWorld) {
    setGradient(isSelected_ ? std::optional(selectedColors_) : std::nullopt);
    ColorLayer::draw(canvas, toWorld);

    const engine::Color4 color = engine::withOpacity(lineColor_, engine::kOpaque);
    const auto drawLine = [&](float y) {
        canvas.fill(toWorld, {{0, y}, {contentSize().width, kLineWidth}}, color, color);
    };
    if (drawTopLine) drawLine(contentSize().height - kLineWidth);
    if (drawBottomLine) drawLine(0);
}

}  // namespace ListControl
