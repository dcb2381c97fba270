#include "engine/ref.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

// The count while an object is being destroyed, so that a passing Ref in its destructor cannot destroy it again.
constexpr int kDying = std::numeric_limits<int>::max() / 2;

std::vector<Ref<Object>>& releasePool() {
    static std::vector<Ref<Object>> pool;
    return pool;
}

}  // namespace

void Object::release() const {
    if (--references_ > 0) return;
    references_ = kDying;
    if (alive_) *alive_ = false;
    delete this;
}

std::shared_ptr<const bool> Object::lifeSign() const {
    if (!alive_) alive_ = std::make_shared<bool>(references_ < kDying);
    return alive_;
}

void keepUntilFrameEnd(Ref<Object> object) {
    releasePool().push_back(std::move(object));
}

void drainReleasePool() {
    // A destructor may add to the pool.
    while (!releasePool().empty()) std::exchange(releasePool(), {}).clear();
}

}  // namespace engine
