#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/scheduler.h"
#include "engine/sprite_frame.h"

// node->runAction(sequence(delay(0.3f), easeExponentialOut(moveTo(0.4f, home)), call([this] { arrive(); })));
//
// Durations come first and are in seconds. An enclosing action keeps copies of its parts and skips null ones,
// so one action may be used in many places.
namespace engine {

/// One after another.
ActionRef sequence(std::vector<ActionRef> steps);
template <class... More>
ActionRef sequence(ActionRef first, More... more) {
    return sequence(std::vector<ActionRef>{first, more...});
}

/// All at once; as long as the longest.
ActionRef spawn(std::vector<ActionRef> parts);
template <class... More>
ActionRef spawn(ActionRef first, More... more) {
    return spawn(std::vector<ActionRef>{first, more...});
}

ActionRef repeat(const ActionRef& action, int times);
ActionRef forever(const ActionRef& action);
/// Gives the action a tag for `Node::actionByTag` and `Node::stopActionByTag`.
ActionRef tagged(int tag, ActionRef action);

ActionRef easeSineIn(const ActionRef& action);
ActionRef easeSineOut(const ActionRef& action);
ActionRef easeExponentialIn(const ActionRef& action);
ActionRef easeExponentialOut(const ActionRef& action);

ActionRef delay(float duration);
/// Calls the function each time it is reached; never when cancelled before that. An empty one is allowed.
ActionRef call(Callback function);
ActionRef place(Point position);
/// Inside a class with a `show` or `hide` of its own, write `engine::show()`.
ActionRef show();
ActionRef hide();
/// Removes the node from its parent, with cleanup.
ActionRef removeSelf();

ActionRef moveTo(float duration, Point position);
ActionRef moveBy(float duration, Point offset);
ActionRef jumpTo(float duration, Point position, float height, int jumps);
ActionRef jumpBy(float duration, Point offset, float height, int jumps);
ActionRef scaleTo(float duration, float scale);
ActionRef scaleTo(float duration, float scaleX, float scaleY);
ActionRef scaleBy(float duration, float factor);
/// Degrees, clockwise.
ActionRef rotateBy(float duration, float degrees);
/// From 0 to 255 and from 255 to 0, whatever the opacity was.
ActionRef fadeIn(float duration);
ActionRef fadeOut(float duration);
/// From the present opacity.
ActionRef fadeTo(float duration, std::uint8_t opacity);

/// Shows the frames on the sprite that runs it; with `restoreFrame`, the sprite's own frame comes back at the end.
ActionRef animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame, bool restoreFrame = true);

/// Calls `step` in every frame with the progress from 0 to 1.
ActionRef tween(float duration, std::function<void(Node&, float progress)> step);
/// Waits, and calls `function` when it stops: at its end, or earlier when it is cancelled.
ActionRef whenStopped(float duration, std::function<void(Node&)> function);

}  // namespace engine
