#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "framework/runtime/async_call.h"

namespace Quillmere {

/// Counts the targets of one fan-out as they finish.
class BatchOperation {
public:
    BatchOperation(std::size_t total, Completion completion) : total_(total), completion_(std::move(completion)) {}

    void onSingleTargetFinish() {
        if (++finished_ == total_) callFunctionAsync(std::exchange(completion_, nullptr));
    }

private:
    std::size_t total_;
    std::size_t finished_ = 0;
    Completion completion_;
};

/// Calls `operation(target, index, done)` for every target at once; `completion` runs in the frame after the last
/// `done`. It walks a copy of the targets, so an operation may change the caller's list.
template <class T, class Operation>
void batchOperationOnTargets(const Operation& operation, std::vector<T> targets, Completion completion) {
    if (targets.empty()) return callFunctionAsync(std::move(completion));

    const auto batch = std::make_shared<BatchOperation>(targets.size(), std::move(completion));
    const Completion done = [batch] { batch->onSingleTargetFinish(); };
    int index = 0;
    for (T& target : targets) operation(target, index++, done);
}

}  // namespace Quillmere
