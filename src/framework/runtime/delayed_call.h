#pragma once

#include <memory>

#include "framework/runtime/completion.h"

namespace engine {
class Node;
}

namespace Quillmere {

/// One-shot delayed calls. The delay is in seconds; an empty function is ignored.
class ActionDelayCall {
public:
    /// Always runs, so the function must own whatever it touches.
    static void schedule(float delay, Completion function);

    /// Dropped once `owner`, a stage for example, has gone.
    static void schedule(float delay, std::weak_ptr<const void> owner, Completion function);

    /// Waits only while `node` is running, and is dropped once the node has been removed or its scene has left.
    static void schedule(float delay, engine::Node& node, Completion function);
};

}  // namespace Quillmere
