#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scheduler.h"

namespace Quillmere {

/// Named periodic timers: keep-alives and time-outs. They run from `Init` on.
class UpdateManager {
public:
    /// Receives the seconds that have passed since it last ran.
    using UpdateFunc = std::function<void(float elapsed)>;

    static UpdateManager& GetMe();

    void Init();
    void Release();

    /// Adds a timer, or restarts the one of that name with the new function and interval. A new timer without a
    /// function is ignored.
    void RegisterUpdateFunc(const std::string& name, UpdateFunc function, float interval);
    /// May be called from inside a timer's function; a timer that is removed there does not run again, and one that
    /// is added there first runs in the next pass.
    void UnRegisterUpdateFunc(const std::string& name);

    void Update(float elapsed);

private:
    struct Timer {
        float interval;
        float accumulated;
        UpdateFunc function;
    };

    void FlashFuncList();

    engine::Timer everyFrame_;
    bool updating_ = false;
    std::map<std::string, Timer> functions_;
    std::map<std::string, Timer> pendingAdditions_;
    std::vector<std::string> pendingRemovals_;
};

}  // namespace Quillmere
