#pragma once

#include <memory>
#include <utility>

namespace Quillmere {

/// Wraps `function` so that calling it does nothing once `owner` has gone. The owner is held during the call.
template <class Function>
auto whileAlive(std::weak_ptr<const void> owner, Function function) {
    return [owner = std::move(owner), function = std::move(function)](auto&&... arguments) {
        if (const auto held = owner.lock()) function(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// A member whose end, or whose owner's, cancels the continuations it has guarded.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Function>
    auto guard(Function function) const {
        return whileAlive(token_, std::move(function));
    }

    /// Cancels what has been guarded so far; what is guarded afterwards runs as usual.
    void cancelAll() { token_ = std::make_shared<char>(); }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

}  // namespace Quillmere
