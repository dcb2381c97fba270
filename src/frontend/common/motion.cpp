/*
 * Starts the slides and fades of front-end nodes. Each kind has its own tag, and starting one
 * first stops the running action of that tag, so two slides never compete for the position while a
 * slide and a fade can run side by side.
 */
#include "frontend/common/motion.h"

#include "engine/actions.h"

namespace Mahjong {
namespace {

enum ActionTag { kSlideTag = 1, kFadeTag };

void replaceAction(engine::Node* node, ActionTag tag, const engine::ActionRef& action) {
    if (!node) return;
    node->stopActionByTag(tag);
    node->runAction(engine::tagged(tag, action));
}

engine::ActionRef slide(engine::Point place, float seconds) {
    return engine::easeExponentialOut(engine::moveTo(seconds, place));
}

}  // namespace

void slideTo(engine::Node* node, engine::Point place, float seconds) {
    replaceAction(node, kSlideTag, slide(place, seconds));
}

void slideIn(engine::Node* node, engine::Point place, float seconds) {
    if (node) node->setVisible(true);
    slideTo(node, place, seconds);
}

void slideOut(engine::Node* node, engine::Point place, float seconds) {
    // The hiding is part of the tagged sequence, so a slideIn that interrupts it cancels the
    // hiding too. Run apart, it would blank a panel already on its way back.
    replaceAction(node, kSlideTag, engine::sequence(slide(place, seconds), engine::hide()));
}

void fadeUp(engine::Node* node, float seconds, float delay) {
    // Cleared at once, not by the action, so that the node stays unseen during the delay.
    if (node) node->setOpacity(0);
    replaceAction(node, kFadeTag, engine::sequence(engine::delay(delay), engine::easeSineIn(engine::fadeIn(seconds))));
}

void fadeAway(engine::Node* node, float seconds) {
    replaceAction(node, kFadeTag, engine::easeSineIn(engine::fadeTo(seconds, 0)));
}

std::vector<engine::Node*> nodesNamed(const Quillmere::Layer& layer, std::initializer_list<const char*> names) {
    std::vector<engine::Node*> nodes;
    for (const char* name : names) {
        engine::Node* object = layer.objectByName(name);
        // Objects come before buttons of the same name. Names found in neither are left out, so
        // positions in the result need not match those in `names`.
        if (engine::Node* node = object ? object : layer.buttonOfTag(name)) nodes.push_back(node);
    }
    return nodes;
}

}  // namespace Mahjong
