/*
 * Turns touches on a menu into presses of its buttons. While a finger is down, the menu holds at
 * most one item, through a weak reference, and the item shows its selected image for as long as it
 * is held. Lifting the finger releases the item first and then runs its handler. An item keeps its
 * images as children and shows at most one of them, chosen anew whenever its state or an image
 * changes.
 */
#include "engine/menu.h"

#include <algorithm>
#include <ranges>

namespace engine {

MenuItem::MenuItem(const Ref<Node>& normal, const Ref<Node>& selected, const Ref<Node>& disabled, Handler handler)
    : handler_(std::move(handler)) {
    setAnchorPoint(kAnchorCenter);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Disabling releases the item, and enabling it again does not bring the hold back.
    held_ &= enabled;
    showCurrentImage();
}

void MenuItem::setSelected(bool selected) {
    held_ = selected;
    showCurrentImage();
}

void MenuItem::activate() {
    // A copy, because the handler may replace itself.
    if (enabled_ && handler_) Handler{handler_}(*this);
}

// Areas are held weakly, so one that has been destroyed simply no longer counts.
bool MenuItem::isUnder(Point worldPoint) const {
    return containsWorldPoint(worldPoint) || std::ranges::any_of(touchAreas_, [&](const Weak<Node>& area) {
               const Ref<Node> node = area.lock();
               return node && node->isVisibleInTree() && node->containsWorldPoint(worldPoint);
           });
}

void MenuItem::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    for (Node* image : images()) image->setOpacity(opacity);
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    for (Node* image : images()) image->setColor(color);
}

std::vector<Node*> MenuItem::images() const {
    std::vector<Node*> present{normal_, selected_, disabled_};
    std::erase(present, nullptr);
    return present;
}

void MenuItem::replaceImage(Ref<Node>& slot, const Ref<Node>& image) {
    removeChild(slot);
    slot = image;
    // Behind whatever a screen adds to the button, such as a caption.
    addChild(image, -1);
    // The bounding box includes the image's own scale. Without a normal image the former size
    // stays.
    if (normal_) setContentSize(normal_->boundingBox().size);
    // All images are centred again, not just the new one, because the size may have changed.
    for (Node* each : images()) {
        each->setPlacedByCorner(false);
        each->setAnchorPoint(kAnchorCenter);
        each->setPosition(contentSize().center());
    }
    showCurrentImage();
}

void MenuItem::showCurrentImage() {
    // Disabled outranks held. An enabled item that has only a disabled image shows nothing, since
    // `shown` is then null.
    const Ref<Node>& wanted = !enabled_ ? disabled_ : held_ ? selected_ : normal_;
    const Node* shown = wanted ? wanted : normal_;
    for (Node* image : images()) image->setVisible(image == shown);
}

Menu::Menu() {
    setTouchPriority(kMenuTouchPriority);
    setTouchEnabled(true);
}

MenuItem* Menu::itemAt(Point worldPoint) const {
    if (!isVisibleInTree()) return nullptr;
    // Children are in drawing order, so the reverse finds the frontmost first. Only direct
    // children count.
    for (const Ref<Node>& child : children() | std::views::reverse) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->isUnder(worldPoint)) return item;
    }
    return nullptr;
}

void Menu::setOpacity(std::uint8_t opacity) {
    Layer::setOpacity(opacity);
    for (const Ref<Node>& child : children()) child->setOpacity(opacity);
}

void Menu::setColor(Color color) {
    Layer::setColor(color);
    for (const Ref<Node>& child : children()) child->setColor(color);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A touch that hits no item is not claimed and remains available to other listeners.
    hold(itemAt(touch.location));
    return static_cast<bool>(held_);
}

void Menu::onTouchMoved(const Touch& touch) {
    // Sliding off a button releases it, and sliding onto another holds that one instead.
    hold(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    // The strong reference keeps the item alive through its handler, which may remove it or the
    // whole menu.
    const Ref<MenuItem> item = held_.lock();
    hold(nullptr);
    // The game may have taken the button away while the finger was on it.
    if (item && item->parent() == this && item->isVisibleInTree() && item->isEnabled()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    hold(nullptr);
}

void Menu::onExit() {
    // A menu that leaves during a touch must not keep a button looking pressed.
    hold(nullptr);
    Layer::onExit();
}

// Passing the item that is already held releases it and holds it again, so it ends up selected.
void Menu::hold(MenuItem* item) {
    if (held_) held_->setSelected(false);
    held_ = item;
    if (item) item->setSelected(true);
}

MenuItem* menuItemAt(const Node& root, Point worldPoint) {
    // Searches depth first, front to back, and asks a node's descendants before the node itself.
    for (const Ref<Node>& child : root.children() | std::views::reverse) {
        if (MenuItem* item = menuItemAt(*child, worldPoint)) return item;
    }
    const auto* menu = dynamic_cast<const Menu*>(&root);
    return menu ? menu->itemAt(worldPoint) : nullptr;
}

}  // namespace engine
