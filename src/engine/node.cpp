/*
 * Implements the scene graph: placement, the child list, entering and leaving the stage, actions,
 * timers and drawing. Parents own their children through references, while the link back to the
 * parent is a plain pointer that is cleared when either side goes. Entering and leaving spread
 * from a node to its children and switch timers on and off. Actions of all nodes are advanced in
 * one pass over a shared list. Callbacks may change the tree or the actions at almost any point,
 * so the loops work on copies or look up their place again.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/canvas.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Shares the map with the named timers, so clearing them all ends the updates too.
constexpr char kUpdateTimer[] = "engine.update";

/// The nodes that have, or lately had, an action, in the order of their first one.
std::vector<Weak<Node>>& animatedNodes() {
    static std::vector<Weak<Node>> nodes;
    return nodes;
}

/// Numbers the actions in the order in which they are run.
std::uint64_t lastActionSerial = 0;

/// Calls `function` on the present children, passing over any that an earlier call has taken away.
template <class Function>
void forEachChild(Node& parent, Function function) {
    // The copied references also keep each child alive during its call. Children added meanwhile
    // are not visited.
    for (const Ref<Node>& child : std::vector(parent.children())) {
        if (child->parent() == &parent) function(*child);
    }
}

}  // namespace

Node::~Node() {
    // A child may outlive its parent if something else refers to it, and must not keep a dangling
    // pointer.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

bool Node::isVisibleInTree() const {
    return visible_ && (!parent_ || parent_->isVisibleInTree());
}

Transform Node::transformToParent() const {
    const Point anchor{anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
    Transform transform{.a = scaleX_, .d = scaleY_};
    if (rotation_ != 0) {
        const float cosine = std::cos(rotation_ * kRadiansPerDegree);
        const float sine = std::sin(rotation_ * kRadiansPerDegree);
        transform = {cosine * scaleX_, -sine * scaleX_, sine * scaleY_, cosine * scaleY_};
    }
    // The translation is still zero here, so this finds where scaling and turning move the anchor.
    // With size 100 x 50, a centred anchor and scale 2, the origin is the position minus (100,
    // 50), or minus (50, 25) when placed by the corner.
    const Point origin = position_ + ((placedByCorner_ ? anchor : Point{}) - transform.apply(anchor));
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::transformToWorld() const {
    return parent_ ? transformToParent().then(parent_->transformToWorld()) : transformToParent();
}

Rect Node::boundingBox() const {
    return transformToParent().apply(Rect{{}, contentSize_});
}

Rect Node::worldBoundingBox() const {
    return transformToWorld().apply(Rect{{}, contentSize_});
}

Point Node::toLocal(Point worldPoint) const {
    return transformToWorld().inverted().apply(worldPoint);
}

Point Node::toWorld(Point localPoint) const {
    return transformToWorld().apply(localPoint);
}

bool Node::containsWorldPoint(Point worldPoint) const {
    return Rect{{}, contentSize_}.contains(toLocal(worldPoint));
}

Node* Node::childByTag(int tag) const {
    // Looks at direct children only and takes the first in drawing order.
    const auto child = std::ranges::find(children_, tag, [](const Ref<Node>& node) { return node->tag_; });
    return child == children_.end() ? nullptr : child->get();
}

void Node::setZOrder(int zOrder) {
    // Keeps the node alive while its parent's reference is erased. A node already taken out of the
    // list, as during its removal, is not put back.
    const Ref<Node> self = this;
    zOrder_ = zOrder;
    if (parent_ && std::erase(parent_->children_, self) > 0) parent_->insertChild(self);
}

void Node::insertChild(const Ref<Node>& child) {
    const auto zOrderOf = [](const Ref<Node>& node) { return node->zOrder_; };
    // Goes after all siblings of the same z order: a 0 added to 0, 0, 1 lands third.
    children_.insert(std::ranges::upper_bound(children_, child->zOrder_, {}, zOrderOf), child);
}

void Node::addChild(const Ref<Node>& child) {
    if (child) addChild(child, child->zOrder_);
}

void Node::addChild(const Ref<Node>& child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(const Ref<Node>& child, int zOrder, int tag) {
    // The argument may be the very element that the child's former parent is about to erase.
    const Ref<Node> added = child.get();
    if (!added) return;
    // Without cleanup, so actions and timers survive a change of parent. Adding a child to its
    // present parent moves it to the front of its z order.
    added->removeFromParent(false);
    added->parent_ = this;
    added->zOrder_ = zOrder;
    added->tag_ = tag;
    insertChild(added);
    if (!running_) return;
    // A child that joins a running parent gets both events at once. When the parent's own
    // transition ends later, the flag prevents a second call.
    added->enter();
    added->finishTransition();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    keepUntilFrameEnd(child);
    // Erased first, so that a child that removes itself again while it leaves finds nothing to do.
    if (std::erase(children_, child) == 0) return;
    child->exit();
    if (cleanup) child->cleanup();
    // Leaving may have run code that added the child again, here or elsewhere; then its new parent
    // must stay.
    if (std::ranges::count(children_, child, &Ref<Node>::get) == 0 && child->parent_ == this) child->parent_ = nullptr;
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild(*this, [&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

Action* Node::runAction(const ActionRef& action) {
    if (!action) return nullptr;
    const ActionRef started = action->isRunning() ? action->copy() : action;
    // Serials only grow, so appending keeps the list sorted for the binary searches in
    // `advanceActions`. The entry exists before the start, so code run by `start` can already find
    // it.
    actions_.push_back({started, 0, ++lastActionSerial});
    if (!std::exchange(listedAsAnimated_, true)) animatedNodes().emplace_back(this);
    started->start(*this);
    return started;
}

void Node::stopAction(Action* action) {
    const auto running = std::ranges::find(actions_, action, [](const RunningAction& r) { return r.action.get(); });
    if (running == actions_.end()) return;
    // Holds the action past the erasure, since the list may have had the last reference.
    const ActionRef stopped = running->action;
    actions_.erase(running);
    stopped->stop();
}

void Node::stopAllActions() {
    // The list is emptied first, so an action run from within a `stop` joins the new list and is
    // kept.
    for (const RunningAction& running : std::exchange(actions_, {})) running.action->stop();
}

Action* Node::actionByTag(int tag) const {
    const auto running = std::ranges::find(actions_, tag, [](const RunningAction& r) { return r.action->tag(); });
    return running == actions_.end() ? nullptr : running->action.get();
}

void Node::advanceAllActions(float elapsed) {
    // An action that is run during this pass, which may grow the list, waits for the next frame.
    const std::uint64_t lastSerial = lastActionSerial;
    std::vector<Weak<Node>>& nodes = animatedNodes();
    // Goes by index, because a step may run an action on another node and make the vector
    // reallocate.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (const Ref<Node> node = nodes[i].lock()) node->advanceActions(elapsed, lastSerial);
    }
    std::erase_if(nodes, [](const Weak<Node>& node) {
        // Clearing the flag lets the next `runAction` list the node again; while it is set, the
        // node is not listed twice.
        if (node && node->actions_.empty()) node->listedAsAnimated_ = false;
        return !node || !node->listedAsAnimated_;
    });
}

void Node::advanceActions(float elapsed, std::uint64_t lastSerial) {
    // Walks by serial number, since any step may stop or run other actions of this node.
    for (std::uint64_t done = 0; running_;) {
        const auto next = std::ranges::upper_bound(actions_, done, {}, &RunningAction::serial);
        if (next == actions_.end() || next->serial > lastSerial) return;
        next->elapsed += elapsed;
        // A copy, since `advanceTo` may change the list and invalidate `next`.
        const RunningAction running = *next;
        done = running.serial;
        running.action->advanceTo(running.elapsed);
        // If the step stopped this action, or stopped it and ran it again under a new serial, the
        // new run must not be ended here.
        const bool stillThisRun = std::ranges::binary_search(actions_, done, {}, &RunningAction::serial);
        if (stillThisRun && running.action->isOverAt(running.elapsed)) stopAction(running.action);
    }
}

template <class Start>
void Node::startTimer(const std::string& name, Start start) {
    Timer& timer = timers_[name];
    start(timer);
    // A timer set on a node that is off the stage waits until `setRunning` resumes it.
    timer.setPaused(!running_);
}

void Node::schedule(const std::string& name, float interval, TickCallback callback) {
    startTimer(name, [&](Timer& timer) { timer.every(interval, whileAlive(this, std::move(callback))); });
}

void Node::scheduleOnce(const std::string& name, float delay, Callback callback) {
    startTimer(name, [&](Timer& timer) { timer.once(delay, whileAlive(this, std::move(callback))); });
}

void Node::unschedule(const std::string& name) {
    timers_.erase(name);
}

bool Node::isScheduled(const std::string& name) const {
    const auto timer = timers_.find(name);
    return timer != timers_.end() && timer->second.isActive();
}

void Node::scheduleUpdate(int priority) {
    const auto callUpdate = whileAlive(this, [this](float elapsed) { update(elapsed); });
    startTimer(kUpdateTimer, [&](Timer& timer) { timer.everyFrame(callUpdate, priority); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateTimer);
}

void Node::enter() {
    // The flag changes before the call, so a nested `enter` does nothing.
    if (!std::exchange(entered_, true)) onEnter();
}

void Node::finishTransition() {
    if (entered_ && !std::exchange(transitionFinished_, true)) onTransitionFinished();
}

void Node::exit() {
    // Reset so that the next entrance reports its finished transition again.
    transitionFinished_ = false;
    if (std::exchange(entered_, false)) onExit();
}

void Node::setRunning(bool running) {
    running_ = running;
    for (auto& [name, timer] : timers_) timer.setPaused(!running);
}

void Node::onEnter() {
    // Not simply true: an override may have removed the node before calling this base, and `exit`
    // has then cleared the flag already.
    setRunning(entered_);
    forEachChild(*this, [this](Node& child) {
        // Checked for each child, because one child's entrance may take this node off the stage.
        if (running_) child.enter();
    });
}

void Node::onTransitionFinished() {
    forEachChild(*this, [](Node& child) { child.finishTransition(); });
}

void Node::onExit() {
    setRunning(false);
    forEachChild(*this, [](Node& child) { child.exit(); });
}

void Node::visit(Canvas& canvas, const Transform& parentToWorld) {
    if (!visible_) return;
    const Transform toWorld = transformToParent().then(parentToWorld);
    // The clip is set before the node's own drawing, so it applies to that as well as to the
    // children.
    if (clipsChildren_) canvas.pushClip(toWorld.apply(Rect{{}, contentSize_}));
    auto child = children_.begin();
    // Children with a negative z order come first and so lie behind what the node itself draws.
    // The iterator runs over the live list, so drawing must not add or remove children.
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(canvas, toWorld);
    draw(canvas, toWorld);
    for (; child != children_.end(); ++child) (*child)->visit(canvas, toWorld);
    if (clipsChildren_) canvas.popClip();
}

}  // namespace engine
