#pragma once

#include "engine/actions.h"
#include "engine/menu.h"
#include "engine/sprite.h"

// Small services to sprites, buttons and dialogs.
namespace Mahjong {

/// A step that changes the frame of the sprite that runs it.
engine::ActionRef changeFrame(const engine::Ref<engine::SpriteFrame>& frame);

/// Replaces whatever the node is doing.
void restart(engine::Node& node, const engine::ActionRef& action);

/// Multiplies a small button's width and height, and keeps its pictures in the middle. Null is ignored.
void enlargeTouchArea(engine::MenuItem* button, float factor = 3);

/// For a dialog that finds nothing to show: left open, it would block every other dialog unseen.
void withdrawCurrentDialog();

}  // namespace Mahjong
