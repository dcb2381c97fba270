#pragma once

#include <cstdint>

// The ring of lamps around the machine's screen.
namespace Mahjong {

enum class lightAniKind { SlowChase, FastChase, RunningHalfRing, Flash };

inline constexpr int kLightCount = 39;

/// Whether a lamp, counted from 0, is lit so many frames after the pattern began.
bool isLightOn(lightAniKind kind, int light, std::int64_t frame);

}  // namespace Mahjong
