/*
 * Hands delayed calls to the engine, either free, tied to an owner or tied to a node.
 */
#include "framework/runtime/delayed_call.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/node.h"
#include "framework/runtime/lifetime.h"

namespace Quillmere {

void ActionDelayCall::schedule(float delay, Completion function) {
    if (function) engine::callAfter(delay, std::move(function));
}

void ActionDelayCall::schedule(float delay, std::weak_ptr<const void> owner, Completion function) {
    // The check comes before wrapping, because a wrapped empty function would no longer test as
    // empty.
    if (function) schedule(delay, whileAlive(std::move(owner), std::move(function)));
}

void ActionDelayCall::schedule(float delay, engine::Node& node, Completion function) {
    if (!function) return;
    static std::uint64_t callCount = 0;
    const std::string name = "delayedCall" + std::to_string(++callCount);
    node.scheduleOnce(name, delay, [&node, name, function = std::move(function)] {
        // The function may release the node, which must still exist for the unschedule that
        // follows.
        const engine::Ref<engine::Node> held = &node;
        function();
        node.unschedule(name);
    });
}

}  // namespace Quillmere
