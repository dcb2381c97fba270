#pragma once

#include <cstddef>
#include <cstdlib>

#include "engine/clock.h"

namespace Mahjong {

/// Seeds lrand48 from the engine's clock, so that whoever owns the clock also owns the luck.
inline void seedFromClock() {
    srand48(engine::Clock::wallSeconds());
}

/// Reseeds, then picks an index below `count`, which is not 0.
inline std::size_t pickByClock(std::size_t count) {
    seedFromClock();
    return static_cast<std::size_t>(lrand48()) % count;
}

}  // namespace Mahjong
