#include "table/tiles/observing.h"

#include <utility>

namespace Mahjong {
namespace {

class OwedCompletion {
public:
    explicit OwedCompletion(Completion completion) : completion_(std::move(completion)) {}
    OwedCompletion(const OwedCompletion&) = delete;
    OwedCompletion& operator=(const OwedCompletion&) = delete;

    ~OwedCompletion() {
        if (completion_) Quillmere::callFunctionAsync(std::move(completion_));
    }

    void pay() {
        if (const Completion completion = std::exchange(completion_, nullptr)) completion();
    }

private:
    Completion completion_;
};

}  // namespace

Completion assured(Completion completion) {
    return [owed = std::make_shared<OwedCompletion>(std::move(completion))] { owed->pay(); };
}

}  // namespace Mahjong
