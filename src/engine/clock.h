#pragma once

#include <cstdint>

namespace engine {

/// Frame times are floats and do not add up exactly; a wait this close to its end is over.
inline constexpr double kTimeTolerance = 1e-4;

/// The one source of time. It follows the system's clocks until a test or a headless run takes it over.
class Clock {
public:
    /// Seconds that only ever grow; for measuring gaps. Never near zero, so zero can stand for "long ago".
    static double monotonic();
    /// Seconds since 1970; the user can set it back.
    static double wall();
    static std::int64_t wallSeconds() { return static_cast<std::int64_t>(wall()); }

    /// Stops both clocks, the wall clock at the given time; from now on only `advance` moves them.
    static void useVirtual(double wallTime);
    static void useSystem();
    static void advance(double seconds);
    /// Sets the virtual wall clock and leaves the monotonic one alone.
    static void setWall(double wallTime);
};

}  // namespace engine
