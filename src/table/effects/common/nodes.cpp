/*
 * Helpers that change a sprite's frame within an action, restart a node's actions, enlarge a
 * button's touch area and close the current dialog.
 */
#include "table/effects/common/nodes.h"

#include "framework/ui/scene.h"

namespace Mahjong {

engine::ActionRef changeFrame(const engine::Ref<engine::SpriteFrame>& frame) {
    return engine::tween(0, [frame](engine::Node& node, float) {
        // Acts on whichever node runs the action; one that is not a sprite stays as it is.
        if (auto* sprite = dynamic_cast<engine::Sprite*>(&node)) sprite->setFrame(frame);
    });
}

void restart(engine::Node& node, const engine::ActionRef& action) {
    node.stopAllActions();
    node.runAction(action);
}

void enlargeTouchArea(engine::MenuItem* button, float factor) {
    if (!button) return;
    // Resized first, because the pictures are centred in the new size: 40 by 20 times 3 is 120 by
    // 60, with its centre at 60, 30.
    button->setContentSize(button->contentSize() * factor);
    for (engine::Node* image : {button->normalImage(), button->selectedImage(), button->disabledImage()}) {
        if (!image) continue;
        image->setAnchorPoint(engine::kAnchorCenter);
        image->setPosition(button->contentSize().center());
    }
}

void withdrawCurrentDialog() {
    if (auto* scene = Quillmere::Scene::currentScene()) scene->closeCurrentDialog();
}

}  // namespace Mahjong
