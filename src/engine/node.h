#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/scheduler.h"

namespace engine {

class Canvas;

/// An element of the scene graph. Its own coordinates start at the lower-left corner of its content.
class Node : public Object {
public:
    Node() = default;
    Node(const Node&) = delete;
    ~Node() override;

    /// Where the anchor point stands in the parent's coordinates.
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }

    /// A fraction of the content size: the point that is placed, and about which the node scales and turns.
    Point anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(Point anchorPoint) { anchorPoint_ = anchorPoint; }
    /// When set, as it is for layers, the position is that of the unscaled lower-left corner.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size) { contentSize_ = size; }

    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    virtual void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScaleX(float scale) { scaleX_ = scale; }
    void setScaleY(float scale) { scaleY_ = scale; }

    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;

    /// Opacity and tint apply to what the node itself draws, not to its children.
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }

    /// Cuts the children off at the edges of the content.
    void setClipsChildren(bool clips) { clipsChildren_ = clips; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// What tests and tools find the node by; for a configured button, its tag text.
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The upright rectangle around the content, in the parent's coordinates and in the window's.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;
    Point toLocal(Point worldPoint) const;
    Point toWorld(Point localPoint) const;
    /// Whether a point of the window, such as a touch's location, lies in the content.
    bool containsWorldPoint(Point worldPoint) const;
    Transform transformToParent() const;
    Transform transformToWorld() const;

    Node* parent() const { return parent_; }
    /// In drawing order. Walk a copy when the walk may add or remove children.
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childByTag(int tag) const;
    int zOrder() const { return zOrder_; }
    /// Moves the node in front of its siblings of that z order.
    void setZOrder(int zOrder);

    /// Null is ignored; a child that has another parent leaves that one first. Without a z order it keeps its own.
    void addChild(const Ref<Node>& child);
    void addChild(const Ref<Node>& child, int zOrder);
    void addChild(const Ref<Node>& child, int zOrder, int tag);
    /// A removed node lives to the end of the frame. Cleanup ends the actions and timers of it and its descendants.
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void cleanup();

    /// Starts an action, which advances only while the node is running. An action that is running elsewhere is
    /// copied. Answers the action that runs; null is ignored.
    Action* runAction(const ActionRef& action);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(actionByTag(tag)); }
    void stopAllActions();
    Action* actionByTag(int tag) const;
    int runningActionCount() const { return static_cast<int>(actions_.size()); }

    /// Named timers, which gather time only while the node is running and end with it. A name that is in use is
    /// started afresh. An interval of 0 means every frame.
    void schedule(const std::string& name, float interval, TickCallback callback);
    void scheduleOnce(const std::string& name, float delay, Callback callback);
    void unschedule(const std::string& name);
    bool isScheduled(const std::string& name) const;
    /// Has `update` called in every frame.
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void unscheduleAll() { timers_.clear(); }

    /// Whether the node is part of a scene that is on the stage.
    bool isRunning() const { return running_; }

    /// Draws the node and its descendants.
    void visit(Canvas& canvas, const Transform& parentToWorld);

    /// Advances the actions of every running node. The director calls it.
    static void advanceAllActions(float elapsed);

protected:
    // An override calls its base, which passes the event on to the children.
    virtual void onEnter();
    /// The scene's entering transition is over. Comes once after each `onEnter`.
    virtual void onTransitionFinished();
    virtual void onExit();

    virtual void update(float /*elapsed*/) {}
    virtual void draw(Canvas&, const Transform& /*toWorld*/) {}

private:
    friend class Director;

    struct RunningAction {
        ActionRef action;
        double elapsed = 0;
        std::uint64_t serial = 0;
    };

    void enter();
    void finishTransition();
    void exit();
    void setRunning(bool running);
    void insertChild(const Ref<Node>& child);
    void advanceActions(float elapsed, std::uint64_t lastSerial);
    template <class Start>
    void startTimer(const std::string& name, Start start);

    Point position_;
    Point anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    int zOrder_ = 0;
    int tag_ = kNoTag;
    Color color_ = kWhite;
    std::uint8_t opacity_ = kOpaque;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool clipsChildren_ = false;
    bool entered_ = false;
    bool running_ = false;
    bool transitionFinished_ = false;
    bool listedAsAnimated_ = false;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<RunningAction> actions_;
    std::map<std::string, Timer> timers_;
};

}  // namespace engine
