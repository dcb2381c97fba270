#pragma once

#include <utility>

#include "engine/actions.h"
#include "engine/node.h"
#include "framework/runtime/completion.h"

/// The framework's additions to the engine's actions. An empty function is ignored by all of them.
namespace Quillmere {

/// Calls the function whenever it is reached.
struct CallFunctionImmediately {
    static engine::ActionRef actionWithFunction(Completion function);
};

/// Posts the function to the next frame whenever it is reached.
struct CallFunctionAsynchronous {
    static engine::ActionRef actionWithFunction(Completion function);
};

/// The short form of that.
inline engine::ActionRef callNextFrame(Completion function) {
    return CallFunctionAsynchronous::actionWithFunction(std::move(function));
}

/// Calls the function the first time that it starts.
class ActionCallFun : public engine::CopyableAction<ActionCallFun> {
public:
    static engine::ActionRef actionWithFun(Completion function);

    explicit ActionCallFun(Completion function) : CopyableAction(0), function_(std::move(function)) {}

private:
    void onStart(engine::Node& target) override;

    Completion function_;
};

/// Posts the function to the next frame the first time that it starts.
struct ActionCallFunAsynchronous {
    static engine::ActionRef actionWithFun(Completion function);
};

// The next three wait and then act. They also act, early, when they are cancelled.

struct ActionHide {
    static engine::ActionRef actionWithDuration(float seconds);
};

struct ActionShow {
    static engine::ActionRef actionWithDuration(float seconds);
};

/// Runs on the parent, and holds the child until then.
struct ActionRemoveChild {
    static engine::ActionRef actionWithDuration(float seconds, engine::Ref<engine::Node> child, bool cleanup = true);
};

/// Moves a node along a cubic Bezier curve, and leaves it at the end even when cancelled.
class MoveBezier : public engine::CopyableAction<MoveBezier> {
public:
    struct Curve {
        engine::Point start;
        engine::Point end;
        engine::Point firstControl;
        engine::Point secondControl;
    };

    explicit MoveBezier(float seconds = 0, const Curve& curve = {}) : CopyableAction(seconds), curve_(curve) {}

private:
    void onStart(engine::Node& target) override { target.setPosition(curve_.start); }
    void update(engine::Node& target, float progress) override;
    void onStop(engine::Node& target) override { target.setPosition(curve_.end); }

    Curve curve_;
};

}  // namespace Quillmere
