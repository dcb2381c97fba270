#pragma once

#include "engine/scheduler.h"
#include "engine/sprite.h"

namespace Mahjong {

/// The time allowed for an online turn: a quiet wait, then a visible count-down, then trust mode.
class CountDownController {
public:
    /// None of the sprites may be null.
    CountDownController(engine::Sprite* background, engine::Sprite* bar, engine::Sprite* digit);
    ~CountDownController() { stop(); }

    /// Begins the wait, afresh if the time is already running.
    void startCountDown();
    void stop();

private:
    void start();
    void update(float elapsed);
    void showDigit();
    void showBar();
    void setShown(bool shown);

    engine::Ref<engine::Sprite> background_;
    engine::Ref<engine::Sprite> bar_;
    engine::Ref<engine::Sprite> digit_;
    engine::Rect fullRect_;
    engine::Timer timer_;
    float remaining_ = 0;
    bool running_ = false;
};

}  // namespace Mahjong
