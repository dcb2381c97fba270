/*
 * Shows the opening logo when the layer enters, and fires particle bursts over the upper third of
 * the screen while updates are scheduled. show() starts those updates if fireworks are enabled,
 * update() counts frames to time the bursts, and hide() stops the updates but leaves the bursts
 * already added.
 */
#include "minigame/scene/effect_layer.h"

#include "engine/particle_burst.h"
#include "framework/config/resource_paths.h"
#include "game/chance.h"

namespace Mahjong {

using namespace engine;

namespace {

constexpr char kLogo[] = "logoBG";
constexpr float kLogoTime = 1.5f;
constexpr float kLogoFadeTime = 0.3f;
constexpr float kLogoGrowth = 2;

constexpr int kFramesPerBurst = 60;
constexpr int kBurstZOrder = 10;
constexpr float kBurstScale = 0.5f;
constexpr ParticleBurst::Style kBurstStyle{.speed = 200, .speedVariance = 200, .color = {255, 127, 0}};
constexpr float kSkyHeight = kDesignSize.height / 3;

// The bound must be at least 1, since its whole part is the divisor.
float randomBelow(float bound) {
    return static_cast<float>(lrand48() % static_cast<long>(bound));
}

}  // namespace

REGISTER_CLASS(ZarloCoinsGameEffectLayer);

void ZarloCoinsGameEffectLayer::onEnter() {
    ZarloLayer::onEnter();
    spark_ = loadTexture(Quillmere::pathForResource("zarloCoinsGameFireWorks", "texture"));
    logo_ = objectByName(kLogo);
    // The engine:: prefix is needed, as a plain hide() here would name the method that stops the
    // fireworks.
    startObject(kLogo, sequence(delay(kLogoTime), spawn(scaleBy(kLogoFadeTime, kLogoGrowth), fadeOut(kLogoFadeTime)),
                                engine::hide()));
}

void ZarloCoinsGameEffectLayer::show() {
    frameCounter_ = 0;
    if (fireworksEnabled_) scheduleUpdate();
}

void ZarloCoinsGameEffectLayer::hide() {
    unscheduleUpdate();
}

void ZarloCoinsGameEffectLayer::update(float) {
    // The counter is tested before it grows, so the first burst comes at count 0 and the next at
    // 60.
    if (frameCounter_++ % kFramesPerBurst == 0) fireBurst();
}

void ZarloCoinsGameEffectLayer::fireBurst() {
    seedFromClock();
    const auto burst = make<ParticleBurst>(spark_, kBurstStyle, static_cast<unsigned>(lrand48()));
    burst->setScale(kBurstScale);
    burst->setPosition({randomBelow(kDesignSize.width), kDesignSize.height - kSkyHeight + randomBelow(kSkyHeight)});
    addChild(burst, kBurstZOrder);
}

}  // namespace Mahjong
