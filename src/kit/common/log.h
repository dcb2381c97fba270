#pragma once

namespace xyr::core {

enum class LogType { Error = 0, Warning = 1, Progress = 2 };

/// The kit's printf-style log call. Its output is switched off.
[[gnu::format(printf, 2, 3)]] inline void FLog(LogType /*type*/, const char* /*format*/, ...) {}

}  // namespace xyr::core
