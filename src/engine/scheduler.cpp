/*
 * Keeps shared lists of pending calls and runs those that are due as frame time arrives. A `Timer`
 * shares its call with the schedule, so stopping clears a flag that `advance` checks, and the
 * lists let go of the call once the frame's callbacks have run.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/clock.h"

namespace engine {

struct ScheduledCall {
    TickCallback callback;
    float interval = 0;
    int priority = 0;
    bool repeats = true;
    bool active = true;
    bool paused = false;
    double gathered = 0;
};

namespace {

using CallPtr = std::shared_ptr<ScheduledCall>;

struct Schedule {
    std::vector<CallPtr> perFrame;
    std::vector<CallPtr> timed;
};

Schedule& schedule() {
    static Schedule instance;
    return instance;
}

CallPtr addTimed(ScheduledCall call) {
    return schedule().timed.emplace_back(std::make_shared<ScheduledCall>(std::move(call)));
}

CallPtr addOneShot(float delay, Callback callback) {
    TickCallback tick;
    // An empty callback stays empty, which `advance` checks for; wrapped, it would throw when
    // called.
    if (callback) tick = [callback = std::move(callback)](float) { callback(); };
    return addTimed({.callback = std::move(tick), .interval = delay, .repeats = false});
}

void advance(ScheduledCall& call, float elapsed) {
    if (!call.active || call.paused) return;
    call.gathered += elapsed;
    // An interval of 0 passes in every frame. Long frames are not made up for: at an interval of
    // 0.5, a frame of 1.2 runs the callback once, with 1.2, and gathering restarts from 0.
    if (call.gathered + kTimeTolerance < call.interval) return;
    // Set before the callback runs, so that a stop from inside it stays in force.
    call.active = call.repeats;
    const auto gathered = static_cast<float>(std::exchange(call.gathered, 0));
    if (call.callback) call.callback(gathered);
}

/// A stopped call keeps its callback until here, because it may have been stopped from inside that callback.
void dropStopped(std::vector<CallPtr>& calls) {
    // Holds the callbacks until the erasing is done, since destroying what they captured may start
    // or stop timers, and starting one inserts into these lists.
    std::vector<TickCallback> dropped;
    std::erase_if(calls, [&dropped](const CallPtr& call) {
        if (!call->active) dropped.push_back(std::exchange(call->callback, nullptr));
        return !call->active;
    });
}

}  // namespace

Timer& Timer::operator=(Timer&& other) noexcept {
    // Without this the schedule would go on running the old call, with no timer left to stop it.
    stop();
    call_ = std::move(other.call_);
    return *this;
}

void Timer::everyFrame(TickCallback callback, int priority) {
    stop();
    call_ = std::make_shared<ScheduledCall>(ScheduledCall{.callback = std::move(callback), .priority = priority});
    std::vector<CallPtr>& calls = schedule().perFrame;
    // Goes behind its equals: priority 0 put into -1, 0, 5 lands just before the 5.
    calls.insert(std::ranges::upper_bound(calls, priority, {}, &ScheduledCall::priority), call_);
}

void Timer::every(float interval, TickCallback callback) {
    stop();
    call_ = addTimed({.callback = std::move(callback), .interval = interval});
}

void Timer::once(float delay, Callback callback) {
    stop();
    call_ = addOneShot(delay, std::move(callback));
}

void Timer::stop() {
    if (const CallPtr call = std::move(call_)) call->active = false;
}

bool Timer::isActive() const {
    return call_ && call_->active;
}

void Timer::setPaused(bool paused) {
    if (call_) call_->paused = paused;
}

void callAfter(float delay, Callback callback) {
    addOneShot(delay, std::move(callback));
}

void runScheduledCalls(float elapsed) {
    // A copy, so that what is started during this frame gathers none of this frame's time.
    const Schedule due = schedule();
    for (const CallPtr& call : due.perFrame) advance(*call, elapsed);
    for (const CallPtr& call : due.timed) advance(*call, elapsed);
    dropStopped(schedule().perFrame);
    dropStopped(schedule().timed);
}

void cancelScheduledCalls() {
    for (std::vector<CallPtr>* calls : {&schedule().perFrame, &schedule().timed}) {
        for (const CallPtr& call : *calls) call->active = false;
        dropStopped(*calls);
    }
}

}  // namespace engine
