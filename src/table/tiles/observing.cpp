/*
 * Wraps a completion so that it runs once, and records handlers that call it twice or not at all.
 */
#include "table/tiles/observing.h"

#include <utility>

namespace Mahjong {
namespace {

std::vector<std::string>& completionFaults() {
    static std::vector<std::string> faults;
    return faults;
}

class OwedCompletion {
public:
    OwedCompletion(Completion completion, std::string handler)
        : completion_(std::move(completion)), handler_(std::move(handler)) {}
    OwedCompletion(const OwedCompletion&) = delete;
    OwedCompletion& operator=(const OwedCompletion&) = delete;

    ~OwedCompletion() {
        if (paid_) return;
        completionFaults().push_back(handler_ + " dropped its completion");
        // Reached when the last copy goes uncalled; the completion then runs later, not inside the
        // destruction.
        if (completion_) Quillmere::callFunctionAsync(std::move(completion_));
    }

    void pay() {
        if (std::exchange(paid_, true)) {
            completionFaults().push_back(handler_ + " completed twice");
            return;
        }
        // Marked paid and emptied before the call, so a nested call is recorded as a second one
        // and does not recurse.
        if (const Completion completion = std::exchange(completion_, nullptr)) completion();
    }

private:
    Completion completion_;
    std::string handler_;
    bool paid_ = false;
};

}  // namespace

Completion assured(Completion completion, std::string handler) {
    // Copies of the returned function share one debt, so calling any of them pays it.
    return [owed = std::make_shared<OwedCompletion>(std::move(completion), std::move(handler))] { owed->pay(); };
}

std::vector<std::string> takeCompletionFaults() {
    return std::exchange(completionFaults(), {});
}

}  // namespace Mahjong
