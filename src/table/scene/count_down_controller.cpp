/*
 * Drives the count-down through one timer: 15 quiet seconds, then five visible ones updated every
 * frame, then the request for trust mode. stop() ends either phase, and a restart, the last update
 * and the destructor go through it.
 */
#include "table/scene/count_down_controller.h"

#include <algorithm>
#include <utility>

#include "framework/audio/audio_manager.h"
#include "game/controller/controller.h"

namespace Mahjong {
namespace {

constexpr float kQuietSeconds = 15;
constexpr float kCountDownSeconds = 5;
constexpr char kTickEffect[] = "countDown";

}  // namespace

CountDownController::CountDownController(engine::Sprite* background, engine::Sprite* bar, engine::Sprite* digit)
    : background_(background), bar_(bar), digit_(digit), fullRect_(bar->textureRect()) {}

void CountDownController::startCountDown() {
    stop();
    timer_.once(kQuietSeconds, [this] { start(); });
}

void CountDownController::start() {
    running_ = true;
    remaining_ = kCountDownSeconds;
    showDigit();
    showBar();
    setShown(true);
    timer_.everyFrame([this](float elapsed) { update(elapsed); });
    Quillmere::playEffect(kTickEffect, true);
}

void CountDownController::update(float elapsed) {
    if (remaining_ <= 0) return;
    // The digit shows the time left as the frame begins, the bar as it ends.
    showDigit();
    remaining_ = std::max(0.0f, remaining_ - elapsed);
    showBar();
    if (remaining_ > 0) return;
    stop();
    postGameRequest(RequestType_EnterTrushMode);
}

void CountDownController::showDigit() {
    // Rounds the time left up to whole seconds: with 4.2 left it gives 5 - 0 = 5, with 3.9 left 5
    // - 1 = 4.
    const int secondsLeft = static_cast<int>(kCountDownSeconds) - static_cast<int>(kCountDownSeconds - remaining_);
    digit_->setFrame("gamePlay/countDown/daojishi_" + std::to_string(secondsLeft));
}

void CountDownController::showBar() {
    engine::Rect shown = fullRect_;
    // The cut is made from the full rectangle each time, so the shortening does not add up from
    // frame to frame.
    shown.size.width *= remaining_ / kCountDownSeconds;
    bar_->setTextureRect(shown);
}

void CountDownController::stop() {
    timer_.stop();
    // running_ is set only in the visible phase, so stopping during the quiet wait, or twice, does
    // no more than stop the timer.
    if (!std::exchange(running_, false)) return;
    setShown(false);
    Quillmere::stopEffect(kTickEffect);
}

void CountDownController::setShown(bool shown) {
    for (const auto& sprite : {background_, bar_, digit_}) sprite->setVisible(shown);
}

}  // namespace Mahjong
