#pragma once

#include <functional>
#include <memory>

namespace engine {

using Callback = std::function<void()>;
/// Receives the seconds since it last ran.
using TickCallback = std::function<void(float elapsed)>;

struct ScheduledCall;

/// One scheduled callback, which ends with its `Timer`. Starting it again replaces what it ran before.
/// It may be started, stopped or destroyed from inside its own callback. Nodes have `Node::schedule`.
class Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { stop(); }

    /// Runs once a frame before the interval timers: lowest priority first, then in the order of starting.
    void everyFrame(TickCallback callback, int priority = 0);
    /// Runs whenever `interval` seconds have gathered; with 0, in every frame.
    void every(float interval, TickCallback callback);
    void once(float delay, Callback callback);
    void stop();

    bool isActive() const;
    /// A paused timer gathers no time.
    void setPaused(bool paused);

private:
    std::shared_ptr<ScheduledCall> call_;
};

/// A delayed call that nobody owns and nothing cancels. Prefer `Timer::once` or `Node::scheduleOnce`.
void callAfter(float delay, Callback callback);

/// Runs the per-frame callbacks and then the interval timers. The director calls it.
void runScheduledCalls(float elapsed);

/// Stops every timer. The director calls it when it shuts down.
void cancelScheduledCalls();

}  // namespace engine
