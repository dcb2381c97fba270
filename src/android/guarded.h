#pragma once

#include <exception>
#include <source_location>
#include <type_traits>

namespace android {

/// Writes to the log that a native failed, and why.
void logFailure(const std::source_location& native, const char* reason) noexcept;

/// Does a native's work and answers what it answers. A C++ exception must not reach the Java VM, which has no way to
/// take it and would end the process: it is logged, and the native answers `failure`.
template <class Work, class Result = std::invoke_result_t<Work&>>
Result guarded(Work&& work, Result failure, std::source_location native = std::source_location::current()) noexcept {
    try {
        return work();
    } catch (const std::exception& error) {
        logFailure(native, error.what());
    } catch (...) {
        logFailure(native, "an exception of no standard kind");
    }
    return failure;
}

/// The same, for a native that answers nothing, or whose failure is its result's zero: false, null or 0.
template <class Work>
auto guarded(Work&& work, std::source_location native = std::source_location::current()) noexcept {
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
        guarded([&] { return (work(), true); }, false, native);
    } else {
        return guarded(work, Result{}, native);
    }
}

}  // namespace android
