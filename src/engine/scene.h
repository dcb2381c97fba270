#pragma once

#include "engine/node.h"

namespace engine {

/// The root of what is on the stage.
class Scene : public Node {
public:
    Scene() { setContentSize(kDesignSize); }
};

/// Hand it to `Director::replaceScene` in place of a scene: the old scene fades to a colour and the new one out of
/// it. The new scene enters at the start, the old one leaves at the end, and neither has input in between.
class FadeTransition : public Scene {
public:
    FadeTransition(float duration, Ref<Scene> next, Color through = kBlack)
        : duration_(duration), next_(std::move(next)), through_(through) {}

    float duration() const { return duration_; }
    Scene* next() const { return next_; }
    Color through() const { return through_; }

private:
    float duration_;
    Ref<Scene> next_;
    Color through_;
};

}  // namespace engine
