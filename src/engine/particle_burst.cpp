/*
 * Draws a burst of sparks whose random traits are fixed in the constructor. Updates only advance
 * one shared age, and drawing computes each spark's place and brightness from it, so no position
 * is stored or accumulated.
 */
#include "engine/particle_burst.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/canvas.h"

namespace engine {
namespace {

constexpr int kSparkCount = 160;
constexpr float kShortestLife = 1.0f;
constexpr float kLongestLife = 2.2f;
constexpr float kSmallestSize = 12;
constexpr float kLargestSize = 34;
constexpr float kColorVariance = 70;
/// Air slows a spark: after this many seconds it has lost all but 1/e of its speed.
constexpr float kSlowingSeconds = 0.7f;
constexpr float kGravity = 50;

}  // namespace

ParticleBurst::ParticleBurst(Ref<Texture> spark, Style style, unsigned seed) : texture_(std::move(spark)) {
    std::mt19937 random(seed);
    const auto between = [&random](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    // Clamping comes before the cast because a float outside the byte's range converts with
    // undefined behaviour. A channel of 20 ends up between 0 and 90.
    const auto near = [&between](std::uint8_t channel) {
        return static_cast<std::uint8_t>(
            std::clamp<float>(channel + between(-kColorVariance, kColorVariance), 0, kOpaque));
    };
    for (int i = 0; i < kSparkCount; ++i) {
        const float angle = between(0, 2 * std::numbers::pi_v<float>);
        const float speed = style.speed + between(-1, 1) * style.speedVariance;
        // Braces evaluate left to right, so the random draws keep one order; reordering them
        // changes the sparks a seed gives.
        sparks_.push_back({Point{std::cos(angle), std::sin(angle)} * speed,
                           between(kShortestLife, kLongestLife),
                           between(kSmallestSize, kLargestSize),
                           {near(style.color.r), near(style.color.g), near(style.color.b)}});
    }
    scheduleUpdate();
}

void ParticleBurst::update(float elapsed) {
    age_ += elapsed;
    if (age_ >= kLongestLife) removeFromParent();
}

void ParticleBurst::draw(Canvas& canvas, const Transform& toWorld) {
    if (!texture_) return;
    // The integral of the decaying speed, as seconds of flight at full speed: about 0.44 at age
    // 0.7, and never more than 0.7. The fall is not slowed.
    const float flight = kSlowingSeconds * (1 - std::exp(-age_ / kSlowingSeconds));
    const Point fall{0, -kGravity * age_ * age_ / 2};
    for (const Spark& spark : sparks_) {
        // Past its life a spark's brightness would be negative, which the cast below cannot
        // represent.
        if (age_ >= spark.life) continue;
        const Size size{spark.size, spark.size};
        const auto brightness = static_cast<std::uint8_t>(opacity() * (1 - age_ / spark.life));
        canvas.stamp(toWorld, {.texture = texture_,
                               .source = {{}, texture_->size()},
                               .destination = {spark.velocity * flight + fall - size.center(), size},
                               .tint = withOpacity(spark.color, brightness),
                               .blend = Blend::Additive});
    }
}

}  // namespace engine
