/*
 * Builds the framework's actions out of the engine's own. The posting forms wrap their function in
 * `posting` and otherwise take the same route as the direct ones, so the two differ only in when
 * the function runs. The timed forms share `engine::whenStopped`.
 */
#include "framework/ui/actions.h"

#include "framework/runtime/async_call.h"

namespace Quillmere {
namespace {

Completion posting(Completion function) {
    // The function is kept and handed on at each call, so an action that is reached repeatedly
    // posts it each time.
    return [function = std::move(function)] { callFunctionAsync(function); };
}

engine::ActionRef setVisibleAfter(float seconds, bool visible) {
    return engine::whenStopped(seconds, [visible](engine::Node& target) { target.setVisible(visible); });
}

}  // namespace

engine::ActionRef CallFunctionImmediately::actionWithFunction(Completion function) {
    return engine::call(std::move(function));
}

engine::ActionRef CallFunctionAsynchronous::actionWithFunction(Completion function) {
    return engine::call(posting(std::move(function)));
}

engine::ActionRef ActionCallFun::actionWithFun(Completion function) {
    return engine::make<ActionCallFun>(std::move(function));
}

void ActionCallFun::onStart(engine::Node&) {
    // Emptied before the call, so that a second start, even one caused by the function itself,
    // finds nothing to run.
    if (const Completion function = std::exchange(function_, nullptr)) function();
}

engine::ActionRef ActionCallFunAsynchronous::actionWithFun(Completion function) {
    return ActionCallFun::actionWithFun(posting(std::move(function)));
}

engine::ActionRef ActionHide::actionWithDuration(float seconds) {
    return setVisibleAfter(seconds, false);
}

engine::ActionRef ActionShow::actionWithDuration(float seconds) {
    return setVisibleAfter(seconds, true);
}

engine::ActionRef ActionRemoveChild::actionWithDuration(float seconds, engine::Ref<engine::Node> child, bool cleanup) {
    // The action's target is the parent, while the captured reference keeps the child alive
    // through the wait.
    return engine::whenStopped(
        seconds, [child = std::move(child), cleanup](engine::Node& parent) { parent.removeChild(child, cleanup); });
}

void MoveBezier::update(engine::Node& target, float progress) {
    const float t = progress;
    const float s = 1 - t;
    // The four weights add up to 1: halfway they are 0.125, 0.375, 0.375 and 0.125. The position
    // comes from the progress alone, so uneven frames cause no drift.
    target.setPosition(curve_.start * (s * s * s) + curve_.firstControl * (3 * t * s * s) +
                       curve_.secondControl * (3 * t * t * s) + curve_.end * (t * t * t));
}

}  // namespace Quillmere
