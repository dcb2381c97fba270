/*
 * Keeps lists of the layers that want touches, the back key or the keyboard, and passes each event
 * on to them. A touch is offered in order of priority when it begins; the layers that accept it
 * become claimants, and only they hear of its moves and its end. Handlers may change the lists or
 * drop layers, so events are handed out over copies. The lists hold weak references and keep no
 * layer alive.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/layer.h"

namespace engine {
namespace {

bool isAtOrBelow(const Node* node, const Node* root) {
    while (node && node != root) node = node->parent();
    // A null `root` would give false for every node, so the caller asks first whether input is
    // confined at all.
    return node != nullptr;
}

}  // namespace

void Input::enrol(Listeners& listeners, Layer* layer, bool wanted) {
    std::erase_if(listeners, [&](const Weak<Layer>& each) { return !each || (!wanted && each.get() == layer); });
    // A layer already listed keeps its place: enrolling A, B and A again leaves B, A.
    if (wanted && std::ranges::count(listeners, layer, &Weak<Layer>::get) == 0) {
        listeners.emplace(listeners.begin(), layer);
    }
}

void Input::listen(Layer* layer, bool touches, bool backKey, bool keyboard) {
    enrol(touchListeners_, layer, touches);
    enrol(backKeyListeners_, layer, backKey);
    enrol(keyboardListeners_, layer, keyboard);
    // A layer that gives up touches also loses the one in progress, without a cancel.
    if (!touches) enrol(claimants_, layer, false);
}

std::vector<Ref<Layer>> Input::reachable(const Listeners& listeners) const {
    std::vector<Ref<Layer>> layers;
    for (const Weak<Layer>& layer : listeners) {
        if (layer && (!confinedTo_ || isAtOrBelow(layer.get(), confinedTo_))) layers.push_back(layer.lock());
    }
    // Lower numbers come first, and the stable sort keeps the latest first among equals: C at -1,
    // then A and B at 0, enrolled in that order, give C, B, A.
    std::ranges::stable_sort(layers, {}, [](const Ref<Layer>& layer) { return layer->touchPriority(); });
    return layers;
}

void Input::touchBegan(Point location) {
    // Ends a touch whose release never arrived, so that its claimants do not carry over into this
    // one.
    touchCancelled();
    // The bars of a letterboxed window lie over whatever waits beside the stage, such as the next page's buttons.
    if (!Rect{{}, kDesignSize}.contains(location)) return;
    touch_ = {location, location, location};
    for (const Ref<Layer>& layer : reachable(touchListeners_)) {
        const auto isListening = [&layer] { return layer->isRunning() && layer->isTouchEnabled(); };
        if (!isListening() || !layer->onTouchBegan(touch_)) continue;
        // Asked again, because `onTouchBegan` may itself have stopped the layer or turned its
        // touches off.
        if (isListening()) claimants_.emplace_back(layer);
        if (layer->swallowsTouches()) return;
    }
}

void Input::tellClaimants(void (Layer::*handler)(const Touch&)) {
    // Copied, because a handler may change `claimants_`; each is locked in turn, so a layer
    // destroyed by an earlier handler is passed over.
    for (const Weak<Layer>& claimant : std::vector(claimants_)) {
        const Ref<Layer> layer = claimant.lock();
        if (layer && layer->isRunning() && layer->isTouchEnabled()) (layer.get()->*handler)(touch_);
    }
}

void Input::touchMoved(Point location) {
    touch_.previousLocation = std::exchange(touch_.location, location);
    tellClaimants(&Layer::onTouchMoved);
}

void Input::touchEnded(Point location) {
    // A release away from the last known place is reported as a move first, so claimants see the
    // finger arrive before it lifts.
    if (location != touch_.location) touchMoved(location);
    tellClaimants(&Layer::onTouchEnded);
    claimants_.clear();
}

void Input::touchCancelled() {
    tellClaimants(&Layer::onTouchCancelled);
    claimants_.clear();
}

void Input::wheelTurned(int notches) {
    for (const Ref<Layer>& layer : reachable(touchListeners_)) {
        if (layer->onWheel(notches)) return;
    }
}

Ref<Layer> Input::keyboardOwner() const {
    const std::vector<Ref<Layer>> layers = reachable(keyboardListeners_);
    return layers.empty() ? nullptr : layers.front().get();
}

void Input::keyPressed(Key key) {
    // The owner takes Back too, and the back key's listeners then hear nothing.
    if (const Ref<Layer> owner = keyboardOwner()) return owner->onKey(key);
    if (key != Key::Back) return;
    for (const Ref<Layer>& layer : reachable(backKeyListeners_)) {
        if (layer->isRunning()) layer->onBackKey();
    }
}

void Input::textTyped(std::string_view text) {
    if (const Ref<Layer> owner = keyboardOwner()) owner->onTextTyped(text);
}

void Input::textComposed(std::string_view text) {
    if (const Ref<Layer> owner = keyboardOwner()) owner->onTextComposed(text);
}

Input& input() {
    static Input instance;
    return instance;
}

}  // namespace engine
