#pragma once

#include <mutex>
#include <vector>

#include "engine/scheduler.h"
#include "framework/runtime/completion.h"

/// The deferred-call queue: what is posted in one frame runs, in order, in the next.
class AsyncCallManager {
public:
    static AsyncCallManager& getAsyncCallManager();

    /// Any thread may post. An empty function is ignored.
    void callFunctionAsync(Quillmere::Completion function);

    /// Has the engine call `drain` once a frame.
    void start();
    /// Ends that, and drops what is still waiting.
    void stop();

    /// Runs what has been posted so far; what that posts waits for the next drain.
    void drain();

private:
    std::vector<Quillmere::Completion> takeQueue();

    std::mutex mutex_;
    std::vector<Quillmere::Completion> queue_;
    engine::Timer timer_;
};

namespace Quillmere {

/// Runs the function in the next frame, on the engine's thread. An empty function is ignored.
void callFunctionAsync(Completion function);

}  // namespace Quillmere
