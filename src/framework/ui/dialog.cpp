/*
 * Runs a modal layer from its configuration to its exit. `initWithConfiguration` leaves it hidden
 * and deaf to touches, `show` stores the handler and turns both on, and `close` turns them off
 * again. Button presses and touches outside the region meet in `onButtonPressed`, which reports to
 * the handler or, without one, has the current scene close its dialog.
 */
#include "framework/ui/dialog.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/paged_scroll_layer.h"
#include "framework/config/value_strings.h"
#include "framework/ui/scene.h"

namespace Quillmere {
namespace {

constexpr float kDelayCloseTime = 0.6f;

constexpr engine::Color4 kBackdropColor{0, 0, 0, 80};
constexpr engine::Size kBackdropSize = engine::kDesignSize * 2;
constexpr int kBackdropZOrder = -10;
constexpr std::uint8_t kBackdropOpacity = 100;
constexpr float kBackdropFadeTime = 0.5f;

// Searches the whole tree below the node, depth first, and stops at the first visible pager whose
// view holds the point.
bool hasPagesAt(const engine::Node& node, engine::Point worldPoint) {
    const auto* pages = dynamic_cast<const engine::PagedScrollLayer*>(&node);
    if (pages && pages->isVisibleInTree() && pages->viewRect().contains(pages->toLocal(worldPoint))) return true;
    return std::ranges::any_of(node.children(), [&](const auto& child) { return hasPagesAt(*child, worldPoint); });
}

}  // namespace

REGISTER_CLASS(Dialog);

bool Dialog::initWithConfiguration(const ConfigTree& configuration) {
    // The base builds the buttons and the sub-layers, which must exist before
    // `addHandlerForAllButton` can bind them.
    if (!Layer::initWithConfiguration(configuration)) return false;

    const ConfigTree& properties = configuration.child("properties");
    // "size" wins over "region" and gives a region whose origin is zero.
    region_ = properties.has("size") ? engine::Rect{{}, properties.size("size")} : properties.rect("region");
    for (const ConfigTree& area : properties.child("regionOut")) regionOut_.push_back(rectFromString(area.value()));
    autoCloseWhenTouchOutside_ = properties.get("autoCloseWhenTouchOutside", false);
    if (properties.get("useBackColor", true)) {
        backLayer_ = engine::make<engine::ColorLayer>(kBackdropColor, kBackdropSize);
        addChild(backLayer_, kBackdropZOrder);
    }

    setVisible(false);
    addHandlerForAllButton(this);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(false);
    return true;
}

void Dialog::show(const Handler& handler) {
    handler_ = handler;
    setVisible(true);
    setTouchEnabled(true);
    if (!backLayer_) return;
    // As a child the backdrop moves with the dialog, and this cancels that: for a dialog at (100,
    // 50) it is placed at (-100, -50).
    backLayer_->setPosition(-position());
    backLayer_->setOpacity(0);
    backLayer_->runAction(engine::easeSineIn(engine::fadeTo(kBackdropFadeTime, kBackdropOpacity)));
}

void Dialog::show(const Handler& handler, int, bool, int) {
    // The qualified call goes past virtual dispatch, so a subclass that overrides only the short
    // form does not see this one.
    Dialog::show(handler);
}

void Dialog::close() {
    setTouchEnabled(false);
    if (!isDelayDialog()) setVisible(false);
}

float Dialog::getDelayCloseTime() const {
    return kDelayCloseTime;
}

void Dialog::onButtonPressed(const std::string& tag, ButtonItemSprite*) {
    // Called through a copy, because it may show this dialog again with another handler.
    if (const Handler handler = handler_) {
        handler(dialogName(), tag);
    } else if (Scene* scene = Scene::currentScene()) {
        scene->closeCurrentDialog();
    }
}

void Dialog::addHandlerForAllButton(Layer* layer) {
    if (!layer) return;
    // Sub-layers get the same function, so their buttons report to this dialog and not to their
    // own layer. Only the tag reaches the handler, so equal tags in two layers look alike to it.
    const ButtonHandler report = engine::whileAlive(
        this, [this](const std::string& tag, ButtonItemSprite* button) { onButtonPressed(tag, button); });
    // This replaces whatever was bound to the tag before.
    for (const auto& [tag, button] : layer->buttons()) layer->addButtonHandler(tag, report);
    for (const auto& [name, subLayer] : layer->subLayers()) addHandlerForAllButton(subLayer);
}

bool Dialog::onTouchBegan(const engine::Touch& touch) {
    if (letsThrough(touch.location)) return false;

    const engine::Rect inside{region_.origin + position(), region_.size};
    if (autoCloseWhenTouchOutside_ && !inside.contains(toLocal(touch.location))) {
        // No button was involved, hence the null. The touch is still claimed below, even if it has
        // just closed the dialog.
        onButtonPressed(isDelayDialog() ? kDelayCloseTag : kCancelTag, nullptr);
    }
    return true;
}

// Touches on a menu item, on a visible pager or in a "regionOut" area are left to others. Those
// areas are in the dialog's own coordinates.
bool Dialog::letsThrough(engine::Point worldPoint) const {
    const engine::Point point = toLocal(worldPoint);
    return engine::menuItemAt(*this, worldPoint) || hasPagesAt(*this, worldPoint) ||
           std::ranges::any_of(regionOut_, [point](const engine::Rect& area) { return area.contains(point); });
}

void Dialog::onTransitionFinished() {
    Layer::onTransitionFinished();
    setZOrder(kZOrder);
}

void Dialog::onExit() {
    // Touches end before the base class takes the children away.
    setTouchEnabled(false);
    Layer::onExit();
}

}  // namespace Quillmere
