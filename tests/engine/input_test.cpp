/*
 * Sends taps, drags and back-key presses through a harness into small scenes, where each layer or
 * button that takes an input appends one character to a shared log. A test then compares that
 * string with the expected one, which shows at once who was served, in what order, and who was
 * passed over. The button tests also call `input()` directly where they need to change something
 * between the start and the end of a touch.
 */
#include <gmock/gmock.h>

#include "engine/paged_scroll_layer.h"
#include "support/harness/harness.h"

namespace engine {
namespace {

// The middle of the 800 by 480 that a plain `Layer` measures, and where `addButton` puts its
// button.
constexpr Point kSpot{400, 240};

// Claims whatever touch it is offered and logs its letter when that touch ends; the constructor's
// priority and `swallows` decide what reaches it and what goes on to others.
class Claimant : public Layer {
public:
    Claimant(char letter, std::string& log, int priority, bool swallows) : letter_(letter), log_(log) {
        setTouchPriority(priority, swallows);
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { log_ += letter_; }
    void onBackKey() override { log_ += letter_; }
    // A mark of its own, so that a key received through a captured keyboard can be told from a
    // call of `onBackKey`.
    void onKey(Key) override { log_ += '!'; }

private:
    char letter_;
    std::string& log_;
};

struct InputTest : testing::Test {
    // The returned pointer owns nothing: it is good as long as the menu, and so `parent`, keeps
    // the item.
    MenuItem* addButton(Node& parent) {
        // Makes a new node at each call, as the two states of the item need an image each.
        const auto image = [] { return make<ColorLayer>(Color4{}, Size{100, 40}); };
        const auto item = make<MenuItem>(image(), image(), nullptr, [this](MenuItem&) { log += 'B'; });
        item->setPosition(kSpot);
        const auto menu = make<Menu>();
        menu->addChild(item);
        parent.addChild(menu);
        return item;
    }

    // Declared before the harness and so destroyed after it, since layers and handlers in its
    // scene refer to this string.
    std::string log;
    support::Harness harness;
    Ref<Layer> root = harness.show(make<Layer>());
};

// The first tap meets 'a' at -1000, which lets it pass, then the button, which swallows it: "aB".
// The second misses the button, and of the two layers at priority 0 the one added later takes it:
// "ab".
TEST_F(InputTest, TouchesGoByPriorityUntilOneIsSwallowed) {
    root->addChild(make<Claimant>('x', log, 0, true));
    root->addChild(make<Claimant>('b', log, 0, true));
    root->addChild(make<Claimant>('a', log, -1000, false));
    addButton(*root);
    harness.tap(kSpot);
    harness.tap({10, 10});
    EXPECT_EQ(log, "aBab");
}

TEST_F(InputTest, AButtonIsPressedOnlyByATouchThatEndsOnItWhileItIsOnOffer) {
    MenuItem* button = addButton(*root);
    input().touchBegan(kSpot);
    EXPECT_TRUE(button->isSelected());
    EXPECT_FALSE(button->normalImage()->isVisible());
    input().touchEnded({10, 10});
    EXPECT_FALSE(button->isSelected());

    // Hidden between the start and the end of the touch, then tapped while hidden, then tapped
    // while visible but disabled: none of the three may reach the handler.
    input().touchBegan(kSpot);
    root->setVisible(false);
    input().touchEnded(kSpot);
    harness.tap(kSpot);
    root->setVisible(true);
    button->setEnabled(false);
    harness.tap(kSpot);
    EXPECT_EQ(log, "");
}

// The button straddles the right edge of the stage, so a touch ten beyond the edge is refused and
// one ten inside it counts.
TEST_F(InputTest, AButtonThatWaitsBesideTheStageCannotBePressed) {
    MenuItem* button = addButton(*root);
    button->setPositionX(kDesignSize.width);
    harness.tap(button->position() + Point{10, 0});
    EXPECT_EQ(log, "");
    harness.tap(button->position() - Point{10, 0});
    EXPECT_EQ(log, "B");
}

// The handler removes the item that is calling it and then clears itself, yet still uses its
// captured `this` for the log. Whoever calls a handler must therefore keep both the item and the
// function alive until it returns.
TEST_F(InputTest, AButtonMayRemoveEverythingAroundIt) {
    addButton(*root)->setHandler([this](MenuItem& item) {
        root->removeAllChildren();
        item.setHandler({});
        log += 'B';
    });
    harness.tap(kSpot);
    harness.tap(kSpot);
    EXPECT_EQ(log, "B");
}

TEST_F(InputTest, DuringAFadeOnlyTheOverlayHasInput) {
    root->addChild(make<Claimant>('x', log, -1, false));
    director().overlay().addChild(make<Claimant>('o', log, 0, false));
    director().replaceScene(make<FadeTransition>(1.f, make<Scene>()));
    // One frame, so that the fade is under way when the input comes.
    harness.step();
    harness.tap(kSpot);
    harness.pressBack();
    EXPECT_EQ(log, "oo");
}

TEST_F(InputTest, ALayerThatCapturesTheKeyboardKeepsTheBackKeyFromTheOthers) {
    const auto form = make<Claimant>('x', log, 0, true);
    form->setCapturesKeyboard(true);
    root->addChild(form);
    root->addChild(make<Claimant>('a', log, 0, true));
    harness.pressBack();
    form->removeFromParent();
    harness.pressBack();
    EXPECT_EQ(log, "!a");
}

// Dragging by 20 springs back and reports page 0, the first 200 turns to page 1, and the second
// finds no further page and reports 1 again.
TEST_F(InputTest, PagesTurnOnALongDragAndLeaveButtonsTheirTouches) {
    const std::vector<Ref<Node>> pages{make<Layer>(), make<Layer>()};
    addButton(*pages[1]);
    const auto scroll = make<PagedScrollLayer>(pages, Rect{{100, 100}, {600, 300}});
    scroll->setPageHandler([this](int page) { log += std::to_string(page); });
    root->addChild(scroll);
    for (const float distance : {-20, -200, -200}) {
        harness.drag({600, 150}, {600 + distance, 150});
        harness.run(0.5f);
    }
    // Starts at x = 50, left of the view that begins at 100, so it must not turn back to page 0
    // despite its length.
    harness.drag({50, 150}, {400, 150});
    harness.tap(kSpot);
    EXPECT_EQ(log, "011B");
}

}  // namespace
}  // namespace engine
