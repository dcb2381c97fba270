/*
 * Keeps what a layer wants to hear apart from whether it is on the stage, and reports the
 * combination to the input on every change of either. A colour layer adds a filled rectangle.
 */
#include "engine/layer.h"

#include "engine/canvas.h"

namespace engine {

Layer::Layer() {
    setContentSize(kDesignSize);
    setAnchorPoint(kAnchorCenter);
    setPlacedByCorner(true);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    updateListening();
}

void Layer::setTouchPriority(int priority, bool swallows) {
    touchPriority_ = priority;
    swallowsTouches_ = swallows;
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    updateListening();
}

void Layer::setCapturesKeyboard(bool captures) {
    capturesKeyboard_ = captures;
    updateListening();
}

void Layer::onEnter() {
    onStage_ = true;
    // Comes before the base call, which enters the children, so child layers begin listening after
    // this one.
    updateListening();
    Node::onEnter();
}

void Layer::onExit() {
    onStage_ = false;
    updateListening();
    Node::onExit();
}

void Layer::updateListening() {
    // Off the stage all three are false, while the wishes themselves survive for the next
    // entrance.
    input().listen(this, onStage_ && touchEnabled_, onStage_ && backKeyEnabled_, onStage_ && capturesKeyboard_);
}

ColorLayer::ColorLayer(Color4 color, Size size) {
    setColor(color.rgb());
    setOpacity(color.a);
    setContentSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toWorld) {
    // A plain colour is a gradient with equal ends; the node's opacity applies to both kinds.
    const Gradient fill = gradient_.value_or(Gradient{color(), color()});
    canvas.fill(toWorld, {{}, contentSize()}, withOpacity(fill.bottom, opacity()), withOpacity(fill.top, opacity()));
}

}  // namespace engine
