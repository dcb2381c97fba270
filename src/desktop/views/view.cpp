/*
 * Lays out the shell's views over the game and decides which of them gets a touch first. A view's
 * depth sets both its drawing order and its touch priority, and its buttons share one menu. A
 * modal view adds a backdrop, a panel and a title, and places everything else from the panel's
 * box.
 */
#include "desktop/views/view.h"

#include <limits>

#include "engine/actions.h"
#include "engine/director.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/button_item_sprite.h"

namespace desktop {
namespace {

using namespace engine;

/// The frontmost view has the lowest priority there is, so that nothing in the game comes before any of them.
constexpr int kBackmostTouchPriority = std::numeric_limits<int>::min() + static_cast<int>(Depth::MessageBox);
// Keeps the buttons above the sprites and labels that a view adds later.
constexpr int kMenuZOrder = 1;
constexpr float kCaptionSize = 22;
constexpr Size kCaptionRoom{132, 40};
constexpr Point kCaptionLift{0, 1.5f};
constexpr float kSmallestFontSize = 14;

constexpr std::uint8_t kBackdropOpacity = 130;
constexpr float kBackdropSeconds = 0.2f;
constexpr float kTitleBelowTop = 23;
constexpr float kButtonsAboveFoot = 54;
constexpr float kButtonSpread = 96;

}  // namespace

View::View(Depth depth) : menu_(make<Menu>()) {
    setZOrder(static_cast<int>(depth));
    // A lower number is asked first. MessageBox depth gives exactly the lowest int, so a depth
    // above it would overflow. The z-order has to be set before this line reads it.
    setTouchPriority(kBackmostTouchPriority - zOrder());
    setTouchEnabled(true);
    // It enters after the view, so at the same priority it is asked first.
    menu_->setTouchPriority(touchPriority());
    addChild(menu_, kMenuZOrder);
}

void View::open() {
    // The overlay's reference keeps a view alive that nobody else holds, such as a message box.
    director().overlay().addChild(this);
}

Sprite* View::addSprite(std::string_view frame, Point center) {
    const auto sprite = make<Sprite>(frame);
    sprite->setPosition(center);
    addChild(sprite);
    // The caller borrows this pointer; the view owns the sprite as its child.
    return sprite;
}

Label* View::addLabel(const Ref<Label>& label, Point position, Color color) {
    label->setPosition(position);
    label->setColor(color);
    addChild(label);
    return label;
}

MenuItem* View::addButton(std::string name, std::string_view frame, Point center, Callback pressed) {
    // The same picture, darkened, serves as the pressed state, so a button needs one frame.
    const auto held = make<Sprite>(frame);
    held->setColor(Quillmere::kDarkened);
    const auto button = make<MenuItem>(make<Sprite>(frame), held, nullptr, [pressed = std::move(pressed)](MenuItem&) {
        // Plays before the callback, which may close the view that the button belongs to.
        Quillmere::playEffect("buttonEffect");
        pressed();
    });
    button->setName(std::move(name));
    button->setPosition(center);
    menu_->addChild(button);
    return button;
}

MenuItem* View::addButton(std::string name, std::string_view frame, const std::string& caption, Point center,
                          Callback pressed) {
    MenuItem* button = addButton(std::move(name), frame, center, std::move(pressed));
    const auto label = make<Label>(caption, kCaptionSize);
    shrinkToFit(*label, kCaptionRoom);
    label->setColor(kIvory);
    label->setPosition(button->contentSize().center() + kCaptionLift);
    button->addChild(label);
    return button;
}

ModalView::ModalView(Depth depth, std::string_view panelFrame, std::string_view titleFrame) : View(depth) {
    setCapturesKeyboard(true);
    const auto backdrop = make<ColorLayer>();
    backdrop->runAction(fadeTo(kBackdropSeconds, kBackdropOpacity));
    addChild(backdrop);
    // Has to come before the title and any foot button, as their places are worked out from
    // panel_.
    panel_ = addSprite(panelFrame, kWindowCenter)->boundingBox();
    addSprite(titleFrame, titleCenter());
}

Point ModalView::titleCenter() const {
    return {panel_.midX(), panel_.maxY() - kTitleBelowTop};
}

Point ModalView::footButtonCenter(int side) const {
    // Side -1 is left, 0 the middle and 1 right, so a pair of buttons stands 192 apart.
    return {panel_.midX() + side * kButtonSpread, panel_.minY() + kButtonsAboveFoot};
}

// Takes off one size at a time and stops at 14 even if the text is still too big, so a caller with
// long text needs another way to show the rest. A label of size 21 shrinks by seven steps at most.
void shrinkToFit(Label& label, Size size) {
    const auto fits = [&] { return label.textSize().width <= size.width && label.textSize().height <= size.height; };
    while (!fits() && label.fontSize() > kSmallestFontSize) label.setFontSize(label.fontSize() - 1);
}

}  // namespace desktop
