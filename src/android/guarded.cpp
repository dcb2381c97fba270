/*
 * Writes one stderr line for a failed native, naming the function and the reason.
 */
#include "android/guarded.h"

#include <cstdio>

namespace android {

void logFailure(const std::source_location& native, const char* reason) noexcept {
    std::fprintf(stderr, "mahjong: %s failed and answers as a failure: %s\n", native.function_name(), reason);
}

}  // namespace android
