/*
 * Checks the layout inside a row, then scrolling, selection, drawing and clicks of a whole list.
 * The layout tests work on a bare row and call `requestLayout` themselves. The `Lists` tests share
 * a list 200 wide and 100 high with rows of 30, so three rows fit and a fourth overflows by 20.
 * Coordinates grow upwards, and the first row starts at the top.
 */
#include "framework/widgets/row_list.h"

#include "framework/framework_fixture.h"

namespace ListControl {
namespace {

// The row keeps the box alive; the returned pointer is only for looking at it.
engine::Node* addBox(RowListItem& row, engine::Size size, const LayoutParam& layout) {
    const auto box = engine::make<engine::Node>();
    box->setContentSize(size);
    row.addChild(box, layout);
    return box;
}

engine::Ref<RowListItem> rowOfSize(float width, float height) {
    auto row = RowListItem::itemWithColor(engine::kWhite);
    row->initWithWidthHeight(width, height);
    return row;
}

TEST(RowLayout, PlacesChildrenByTheirRulesAndGrowsToFit) {
    using H = HorizontalRule;
    using V = VerticalRule;
    const struct {
        LayoutParam layout;
        engine::Size size;
        engine::Point expected;
    } children[] = {
        {{H::RightOfPrevious, 0, V::Center, 0, 30, true}, {10, 10}, {30, 17}},
        {{H::AfterCursor, 0, V::Top, 0, 5}, {10, 10}, {5, 32}},
        {{H::AfterCursor, 0, V::BelowPrevious, 0, 5}, {10, 10}, {20, 17}},
        {{H::Right, 0, V::Center}, {10, 40}, {186, 2}},
        {{H::Fraction, 0.5f, V::Bottom}, {10, 10}, {100, 2}},
        {{H::Left, 0, V::AbovePrevious, 0, 7}, {10, 10}, {4, 9}},
    };
    // The row starts too low for the child of height 40 and grows to 40 + 2 x 2 = 44, and
    // positions follow from the final height: centred is (44 - 10) / 2 = 17, top is 44 - 10 - 2 =
    // 32. The first child leaves the cursor at 0, so the second stands at 5 and, ending at 15,
    // puts the third at 20.
    const auto row = rowOfSize(200, 30);
    row->setMargin({4, 2});
    for (const auto& child : children) addBox(*row, child.size, child.layout);
    row->requestLayout();

    EXPECT_EQ(row->contentSize().height, 44);
    for (std::size_t i = 0; i < std::size(children); ++i) {
        EXPECT_EQ(row->children()[i]->position(), children[i].expected) << i;
    }
}

TEST(RowLayout, PlacesTheCornerOfAScaledChild) {
    const auto row = rowOfSize(200, 30);
    const auto child = engine::make<engine::ColorLayer>(engine::Color4{}, engine::Size{40, 40});
    child->setScale(0.5f);
    row->addChild(child, {.horizontalRule = HorizontalRule::Right});
    row->requestLayout();
    // The scaled size counts: 200 - 20 = 180 across and, centred by default, (30 - 20) / 2 = 5 up.
    EXPECT_EQ(child->boundingBox(), (engine::Rect{{180, 5}, {20, 20}}));
}

TEST(RowLayout, EndsEvenIfAChildCanNeverFit) {
    const auto row = rowOfSize(200, 30);
    // The box starts at the full height of the row, so it sticks out by 10 however far the row
    // grows. Layout has to give up; the bound of 200 only shows that it did so early.
    addBox(*row, {10, 10}, {.verticalRule = VerticalRule::Fraction, .verticalValue = 1});
    row->requestLayout();
    EXPECT_LT(row->contentSize().height, 200);
}

class Lists : public FrameworkTest, public RowListItemClickListener {
protected:
    void addRows(int count, bool scrollToEnd) {
        for (int i = 0; i < count; ++i) list->addChild(RowListItem::itemWithColor(engine::kWhite), scrollToEnd);
        // Gives a scroll to the end time to settle before offsets are compared.
        harness.run(1);
    }

    void onItemClick(int index, RowListItem*) override { events.push_back(std::to_string(index)); }

    // Initialised after the base class has been constructed, so the package and the engine are
    // ready by then.
    engine::Ref<RowList> list = harness.show(
        RowList::listWithConfiguration(json("{'properties': {'contentSize': '{200,100}', 'rowHeight': 30}}")));
};

TEST_F(Lists, ScrollToTheEndOnlyOnceTheRowsOverflow) {
    addRows(3, true);
    EXPECT_EQ(list->scrollOffset(), 0);
    addRows(1, true);
    EXPECT_NEAR(list->scrollOffset(), 20, 0.1);
    // The rectangle ignores scrolling: 100 - 4 x 30 = -20, although the row is in view.
    EXPECT_EQ(list->getChild(3)->rect(), (engine::Rect{{0, -20}, {200, 30}}));
    EXPECT_EQ(list->getChild(4), nullptr);
    EXPECT_EQ(list->getChild(-1), nullptr);

    list->clear();
    EXPECT_EQ(list->getChild(0), nullptr);
    EXPECT_EQ(list->scrollOffset(), 0);
}

TEST_F(Lists, SelectingBringsTheRowIntoView) {
    addRows(4, false);
    // There is no row 4, so the last call must leave row 3 selected.
    for (const int index : {0, 3, 4}) list->selectChild(index);
    harness.run(1);
    EXPECT_EQ(list->getSelectedChild(), list->getChild(3));
    EXPECT_FALSE(list->getChild(0)->isSelected());
    EXPECT_NEAR(list->scrollOffset(), 20, 0.1);
}

TEST_F(Lists, DrawLinesAndTheSelectionAndNothingBeyondTheirEdges) {
    constexpr engine::Color kLine{0, 255, 0};
    // Moves the list off the edge of the picture, so that the strip just below it can be sampled
    // too.
    list->setPosition(100, 100);
    list->setLineColor(kLine);
    list->setSelectedItemColor({255, 0, 0}, {0, 0, 255});
    addRows(4, false);
    for (int i = 0; i < list->getChildCount(); ++i) list->getChild(i)->setOpacity(engine::kOpaque);
    list->getChild(0)->drawTopLine = true;
    list->selectChild(1);

    const engine::Offscreen& picture = harness.picture();
    // `y` is in the list's own coordinates. Row 0 covers 100 to 70, the selected row 1 covers 70
    // to 40, and row 3 covers 10 to -20, of which only the part above 0 may be drawn. Lines are
    // sampled at their middle, half a unit inside the row.
    const auto colorAt = [&](float y) { return picture.colorAt(list->toWorld({100, y})); };
    EXPECT_EQ(colorAt(99.5f), kLine);
    EXPECT_EQ(colorAt(85), engine::kWhite);
    EXPECT_EQ(colorAt(70.5f), kLine);
    // The selection is a gradient, with the second colour at the top and the first at the bottom.
    EXPECT_GT(colorAt(67).b, colorAt(67).r);
    EXPECT_GT(colorAt(43).r, colorAt(43).b);
    EXPECT_EQ(colorAt(0.5f), engine::kWhite);
    EXPECT_EQ(colorAt(-0.5f), engine::kBlack) << "the last row is cut off";
}

TEST_F(Lists, ADragScrollsWithinBoundsAndATapClicks) {
    addRows(5, false);
    list->getChild(4)->clickable = true;
    list->registerItemClickListener(this);
    harness.drag({100, 10}, {100, 95});
    harness.run(1);
    // Five rows are 150 high, so the drag of 85 stops at 150 - 100 = 50.
    EXPECT_NEAR(list->scrollOffset(), 50, 0.1);

    // At offset 50 row 3 covers 30 to 60 and row 4 covers 0 to 30. This tap meets row 3, which is
    // not clickable, and the next one meets row 4.
    harness.tap(engine::Point(100, 50));
    harness.tap(engine::Point(100, 10));
    EXPECT_THAT(events, testing::ElementsAre("4"));
}

}  // namespace
}  // namespace ListControl
