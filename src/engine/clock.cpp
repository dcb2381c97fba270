#include "engine/clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

// Keeps the monotonic clock away from zero on a machine that has only just started.
constexpr double kMonotonicStart = 1000;

std::atomic<bool> isVirtual = false;
std::atomic<double> virtualMonotonic = kMonotonicStart;
std::atomic<double> virtualWall = 0;

template <class SystemClock>
double secondsOf() {
    return std::chrono::duration<double>(SystemClock::now().time_since_epoch()).count();
}

}  // namespace

double Clock::monotonic() {
    return isVirtual ? virtualMonotonic.load() : kMonotonicStart + secondsOf<std::chrono::steady_clock>();
}

double Clock::wall() {
    return isVirtual ? virtualWall.load() : secondsOf<std::chrono::system_clock>();
}

void Clock::useVirtual(double wallTime) {
    // A second test in the same process must find every time stamp of the first long past.
    virtualMonotonic += kMonotonicStart;
    virtualWall = wallTime;
    isVirtual = true;
}

void Clock::useSystem() {
    isVirtual = false;
}

void Clock::advance(double seconds) {
    virtualMonotonic += seconds;
    virtualWall += seconds;
}

void Clock::setWall(double wallTime) {
    virtualWall = wallTime;
}

}  // namespace engine
