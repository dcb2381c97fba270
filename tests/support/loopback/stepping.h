#pragma once

#include <functional>

/// Frames for tests without a stage: only the engine's scheduled calls run, and with them the pump and the servers.
namespace support {

inline constexpr float kStepSeconds = 0.025f;

/// Runs as many frames as make up `seconds` of virtual time.
void stepFor(float seconds);

/// Runs frames until another thread has done its work, such as an HTTP transfer; the patience is in real time.
[[nodiscard]] bool stepWhileWaitingFor(const std::function<bool()>& done);

}  // namespace support
