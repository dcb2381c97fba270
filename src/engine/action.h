#pragma once

#include "engine/ref.h"

namespace engine {

class Node;
class Action;

using ActionRef = Ref<Action>;

inline constexpr int kNoTag = -1;

/// Something that happens to a node over time. Build them with the functions of actions.h; a new kind derives
/// from `CopyableAction`.
class Action : public Object {
public:
    /// Seconds: 0 for an instant action, infinite for `forever`.
    float duration() const { return duration_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isRunning() const { return target_ != nullptr; }

    /// The same action, not started.
    virtual ActionRef copy() const = 0;
    /// The action that undoes this one. One that goes to an absolute value has no opposite and gives a copy.
    virtual ActionRef reversed() const { return copy(); }

    // Nodes and enclosing actions drive an action through these three.
    void start(Node& target);
    /// Brings the target to its state `elapsed` seconds after the start.
    virtual void advanceTo(double elapsed);
    void stop();

    /// Whether the action is over `elapsed` seconds after its start, allowing for rounding in the frame times.
    bool isOverAt(double elapsed) const;

protected:
    explicit Action(float duration);
    Action(const Action& other) : Object(other), duration_(other.duration_), tag_(other.tag_) {}

    virtual void onStart(Node&) {}
    /// `progress` runs from 0 to 1, and the last call has exactly 1.
    virtual void update(Node&, float /*progress*/) {}
    /// Called when the action has run out, and also when it is cancelled.
    virtual void onStop(Node&) {}

    /// Null unless the action is running.
    Node* target() const { return target_; }

private:
    float duration_;
    int tag_ = kNoTag;
    Node* target_ = nullptr;
};

/// Gives `Derived` its `copy` through its copy constructor.
template <class Derived>
class CopyableAction : public Action {
public:
    ActionRef copy() const override { return make<Derived>(static_cast<const Derived&>(*this)); }

protected:
    explicit CopyableAction(float duration) : Action(duration) {}
};

}  // namespace engine
