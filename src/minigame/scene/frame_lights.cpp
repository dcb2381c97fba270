/*
 * Works out from the pattern, the lamp's index and the frame count alone whether a lamp is lit, so
 * no state is kept between calls.
 */
#include "minigame/scene/frame_lights.h"

namespace Mahjong {
namespace {

constexpr int kLightsOfFirstSide = 19;
constexpr int kChasePhases = 3;
constexpr int kSlowPhaseFrames = 50;
constexpr int kFastPhaseFrames = 4;
constexpr int kRunningLights = 20;
constexpr int kRunningStepFrames = 2;
constexpr int kFlashFrames = 9;

/// Every third lamp is lit, and the two sides of the ring move against each other.
bool isChaseLightOn(int light, std::int64_t step) {
    // From phase 0 to phase 1 the first side's lit lamp 3 gives way to 4, while the second side's
    // 22 gives way to 21.
    const std::int64_t phase = step % kChasePhases;
    if (light < kLightsOfFirstSide) return light % kChasePhases == phase;
    return (light - kLightsOfFirstSide + phase) % kChasePhases == 0;
}

}  // namespace

bool isLightOn(lightAniKind kind, int light, std::int64_t frame) {
    switch (kind) {
    case lightAniKind::SlowChase: return isChaseLightOn(light, frame / kSlowPhaseFrames);
    case lightAniKind::FastChase: return isChaseLightOn(light, frame / kFastPhaseFrames);
    case lightAniKind::RunningHalfRing:
        // Adding the lamp count keeps the dividend from going negative. At frame 0 lamps 20 to 38
        // and lamp 0 are lit.
        return (frame / kRunningStepFrames + kLightCount - light) % kLightCount < kRunningLights;
    case lightAniKind::Flash: return frame / kFlashFrames % 2 == 1;
    }
    return false;
}

}  // namespace Mahjong
