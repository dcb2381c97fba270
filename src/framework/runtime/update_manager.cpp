#include "framework/runtime/update_manager.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Quillmere {

UpdateManager& UpdateManager::GetMe() {
    // Never destroyed: the owners of timers stop them as they go, and at exit they go in any order.
    static UpdateManager& me = *std::make_unique<UpdateManager>().release();
    return me;
}

void UpdateManager::Init() {
    everyFrame_.every(0, [this](float elapsed) { Update(elapsed); });
}

void UpdateManager::Release() {
    everyFrame_.stop();
}

// During a pass the changes wait for its end, and the later of two calls for one name is the one that counts.
// Otherwise a keep-alive restarted in the pass that stopped it would be lost, and a time-out stopped after a restart
// would still fire.

void UpdateManager::RegisterUpdateFunc(const std::string& name, UpdateFunc function, float interval) {
    const bool active = functions_.contains(name);
    if (!active && !function) return;
    if (active) std::erase(pendingRemovals_, name);
    auto& timers = active || !updating_ ? functions_ : pendingAdditions_;
    timers[name] = {interval, 0, std::move(function)};
}

void UpdateManager::UnRegisterUpdateFunc(const std::string& name) {
    if (!updating_) {
        functions_.erase(name);
        return;
    }
    pendingAdditions_.erase(name);
    if (functions_.contains(name) && std::ranges::find(pendingRemovals_, name) == pendingRemovals_.end()) {
        pendingRemovals_.push_back(name);
    }
}

void UpdateManager::Update(float elapsed) {
    updating_ = true;
    for (auto& [name, timer] : functions_) {
        // The owner of a timer that was removed earlier in this pass may be gone already.
        if (std::ranges::find(pendingRemovals_, name) != pendingRemovals_.end()) continue;

        timer.accumulated += elapsed;
        if (timer.accumulated < timer.interval) continue;
        const float accumulated = std::exchange(timer.accumulated, 0);
        // Called through a copy, because it may replace its own entry.
        if (const UpdateFunc function = timer.function) function(accumulated);
    }
    updating_ = false;
    FlashFuncList();
}

void UpdateManager::FlashFuncList() {
    for (const std::string& name : std::exchange(pendingRemovals_, {})) functions_.erase(name);
    for (auto& [name, timer] : std::exchange(pendingAdditions_, {})) functions_[name] = std::move(timer);
}

}  // namespace Quillmere
