// The actions of actions.h that are made of other actions.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/actions.h"
#include "engine/node.h"

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

/// An action of which no one else has a share; copying the holder copies the action.
class Part {
public:
    // A null action becomes an instant delay, so code that holds parts has no need to test for
    // null.
    explicit Part(const ActionRef& action) : action_(action ? action->copy() : delay(0)) {}
    Part(const Part& other) : Part(other.action_) {}
    Part(Part&&) = default;

    Action* operator->() const { return action_.get(); }

    /// Plays the action up to `elapsed`, starting and stopping it as needed. True when it has run out.
    bool playTo(Node& target, double elapsed) const {
        // Starting on demand spares Sequence and Repeat from starting each step or round. The stop
        // below matters as much: Repeat plays one action again and again, and only a stopped one
        // is started afresh.
        if (!action_->isRunning()) action_->start(target);
        action_->advanceTo(elapsed);
        if (!action_->isOverAt(elapsed)) return false;
        action_->stop();
        return true;
    }

private:
    ActionRef action_;
};

std::vector<ActionRef> reversedEach(const std::vector<Part>& parts) {
    std::vector<ActionRef> reversed;
    for (const Part& part : parts) reversed.push_back(part->reversed());
    return reversed;
}

class Sequence final : public CopyableAction<Sequence> {
public:
    Sequence(const std::vector<ActionRef>& steps, float duration)
        : CopyableAction(duration), steps_(steps.begin(), steps.end()) {}

    ActionRef reversed() const override {
        std::vector<ActionRef> steps = reversedEach(steps_);
        std::ranges::reverse(steps);
        return sequence(std::move(steps));
    }

    void advanceTo(double elapsed) override {
        // Once the whole is over, each remaining step gets its own full duration. The total is
        // summed in float but `currentBegan_` in double, so their difference could leave the last
        // step just short of its end.
        const bool over = isOverAt(elapsed);
        // A step may cancel the whole sequence.
        while (isRunning() && current_ < steps_.size()) {
            const Part& step = steps_[current_];
            // With steps of 1 s and 2 s and 1.5 s elapsed, the first is played out and stopped,
            // `currentBegan_` becomes 1, and the second is played to 0.5 in the same call.
            if (!step.playTo(*target(), over ? step->duration() : elapsed - currentBegan_)) return;
            currentBegan_ += step->duration();
            ++current_;
        }
    }

private:
    void onStart(Node&) override {
        current_ = 0;
        currentBegan_ = 0;
    }

    void onStop(Node&) override {
        if (current_ < steps_.size()) steps_[current_]->stop();
    }

    std::vector<Part> steps_;
    std::size_t current_ = 0;
    double currentBegan_ = 0;
};

class Spawn final : public CopyableAction<Spawn> {
public:
    Spawn(const std::vector<ActionRef>& parts, float duration)
        : CopyableAction(duration), parts_(parts.begin(), parts.end()) {}

    ActionRef reversed() const override {
        std::vector<ActionRef> parts = reversedEach(parts_);
        // Parts begin together, so backwards they must end together. In a spawn of 3 s, a part of
        // 1 s becomes a delay of 2 s followed by its reverse.
        for (ActionRef& part : parts) part = sequence(delay(duration() - part->duration()), part);
        return spawn(std::move(parts));
    }

    void advanceTo(double elapsed) override {
        for (const Part& part : parts_) {
            // `playTo` would start a part that has run out all over again, so only running ones
            // are passed on.
            if (part->isRunning()) part.playTo(*target(), elapsed);
        }
    }

private:
    void onStart(Node& target) override {
        for (const Part& part : parts_) {
            if (isRunning()) part->start(target);
        }
    }

    void onStop(Node&) override {
        for (const Part& part : parts_) part->stop();
    }

    std::vector<Part> parts_;
};

// An endless count is a separate case because an instant body would make the duration zero times
// infinity, which is not a number. A count of zero or less plays no round.
class Repeat final : public CopyableAction<Repeat> {
public:
    /// `times` may be endless.
    Repeat(const Part& body, float times)
        : CopyableAction(times == kEndless ? kEndless
                         : times > 0       ? body->duration() * times
                                           : 0),
          body_(body),
          times_(times) {}

    ActionRef reversed() const override { return make<Repeat>(Part(body_->reversed()), times_); }

    void advanceTo(double elapsed) override {
        const bool over = isOverAt(elapsed);
        const double period = body_->duration();
        while (isRunning() && rounds_ < times_) {
            // Before the first round an endless body would also give zero times infinity. With a
            // period of 0.5 and 1.2 elapsed, two rounds end and the third is played to 0.2.
            const double roundBegan = rounds_ > 0 ? rounds_ * period : 0;
            if (!body_.playTo(*target(), over ? period : elapsed - roundBegan)) return;
            ++rounds_;
            // An endless run of something instant happens once a frame.
            if (times_ == kEndless && body_->isOverAt(0)) return;
        }
    }

private:
    void onStart(Node&) override { rounds_ = 0; }
    void onStop(Node&) override { body_->stop(); }

    Part body_;
    float times_;
    double rounds_ = 0;
};

using Curve = float (*)(float);

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kExponentialSteepness = 10;

float sineIn(float t) {
    return 1 - std::cos(t * kQuarterTurn);
}
float sineOut(float t) {
    return std::sin(t * kQuarterTurn);
}
float exponentialIn(float t) {
    // At zero the formula alone gives 2^-10, about 0.001, so this case makes the curve begin
    // exactly at 0.
    return t == 0 ? 0 : std::exp2(kExponentialSteepness * (t - 1));
}
float exponentialOut(float t) {
    return 1 - exponentialIn(1 - t);
}

class Ease final : public CopyableAction<Ease> {
public:
    Ease(const Part& body, Curve curve, Curve opposite)
        : CopyableAction(body->duration()), body_(body), curve_(curve), opposite_(opposite) {}

    // The curves swap places because the out curve is the in curve turned round: out(t) = 1 - in(1
    // - t). The reverse thus retraces the same positions.
    ActionRef reversed() const override { return make<Ease>(Part(body_->reversed()), opposite_, curve_); }

private:
    void onStart(Node& target) override { body_->start(target); }
    void update(Node&, float progress) override {
        // At the end the curve is bypassed, so its rounding cannot leave the body short of its
        // full duration. A body that has already run out is not started again.
        if (body_->isRunning()) body_.playTo(*target(), (progress < 1 ? curve_(progress) : 1) * duration());
    }
    void onStop(Node&) override { body_->stop(); }

    Part body_;
    Curve curve_;
    Curve opposite_;
};

}  // namespace

ActionRef sequence(std::vector<ActionRef> steps) {
    std::erase(steps, nullptr);
    float duration = 0;
    for (const ActionRef& step : steps) duration += step->duration();
    return make<Sequence>(steps, duration);
}

ActionRef spawn(std::vector<ActionRef> parts) {
    std::erase(parts, nullptr);
    float duration = 0;
    for (const ActionRef& part : parts) duration = std::max(duration, part->duration());
    return make<Spawn>(parts, duration);
}

ActionRef repeat(const ActionRef& action, int times) {
    return make<Repeat>(Part(action), static_cast<float>(times));
}

ActionRef forever(const ActionRef& action) {
    return make<Repeat>(Part(action), kEndless);
}

ActionRef tagged(int tag, ActionRef action) {
    // The tag goes on the action passed in, not on a copy; null passes through.
    if (action) action->setTag(tag);
    return action;
}

ActionRef easeSineIn(const ActionRef& action) {
    return make<Ease>(Part(action), sineIn, sineOut);
}

ActionRef easeSineOut(const ActionRef& action) {
    return make<Ease>(Part(action), sineOut, sineIn);
}

ActionRef easeExponentialIn(const ActionRef& action) {
    return make<Ease>(Part(action), exponentialIn, exponentialOut);
}

ActionRef easeExponentialOut(const ActionRef& action) {
    return make<Ease>(Part(action), exponentialOut, exponentialIn);
}

}  // namespace engine
