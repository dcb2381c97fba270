/*
 * Binds an action to its target while it runs and turns elapsed seconds into progress.
 */
#include "engine/action.h"

#include <algorithm>

#include "engine/clock.h"

namespace engine {

Action::Action(float duration) : duration_(std::max(0.f, duration)) {}

void Action::start(Node& target) {
    target_ = &target;
    onStart(target);
}

void Action::advanceTo(double elapsed) {
    // The end is tested first, so a zero duration gives 1 and is never a divisor.
    if (target_) update(*target_, isOverAt(elapsed) ? 1 : static_cast<float>(std::max(0.0, elapsed) / duration_));
}

void Action::stop() {
    // The target is cleared before onStop(), so a nested stop() does nothing.
    if (Node* target = std::exchange(target_, nullptr)) onStop(*target);
}

bool Action::isOverAt(double elapsed) const {
    return std::max(0.0, elapsed) + kTimeTolerance >= duration_;
}

}  // namespace engine
