/*
 * Drives the engine's scheduled calls in steps of fixed length, for a span of virtual time or
 * until a condition holds.
 */
#include "support/loopback/stepping.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/scheduler.h"

namespace support {
namespace {

using namespace std::chrono_literals;

// Rounds instead of truncating, because the float quotient may fall just short of a whole number.
long framesIn(float seconds) {
    return std::lround(seconds / kStepSeconds);
}

}  // namespace

void stepFor(float seconds) {
    for (long frame = 0; frame < framesIn(seconds); ++frame) engine::runScheduledCalls(kStepSeconds);
}

bool stepWhileWaitingFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        engine::runScheduledCalls(kStepSeconds);
        // Gives the other thread real time to work in.
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

}  // namespace support
