#pragma once

#include <optional>
#include <string_view>

#include "engine/input.h"
#include "engine/node.h"

namespace engine {

/// A node of the window's size, placed by its corner, that can take touches and keys while it is running.
class Layer : public Node {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    /// The lowest priority is asked first; among equals, the layer that began listening last. A layer that swallows
    /// keeps the touches it claims from all later ones. At first the priority is 0 and the layer swallows.
    void setTouchPriority(int priority, bool swallows = true);
    int touchPriority() const { return touchPriority_; }
    bool swallowsTouches() const { return swallowsTouches_; }

    void setBackKeyEnabled(bool enabled);
    /// Takes every key, Back included, and all typed text for this layer alone.
    void setCapturesKeyboard(bool captures);

    /// Answers whether the layer claims the touch and so hears the rest of it. A hidden layer is asked too.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    /// Answers whether the layer has used the turn, so that no later one is asked.
    virtual bool onWheel(int /*notches*/) { return false; }

    virtual void onBackKey() {}

    // For the layer that has captured the keyboard.
    virtual void onKey(Key) {}
    virtual void onTextTyped(std::string_view) {}
    virtual void onTextComposed(std::string_view) {}

protected:
    void onEnter() override;
    void onExit() override;

private:
    void updateListening();

    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
    bool capturesKeyboard_ = false;
    bool onStage_ = false;
};

/// A rectangle filled with the node's colour and opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color4 color = {}, Size size = kDesignSize);

    struct Gradient {
        Color bottom;
        Color top;
    };
    /// Fills with a vertical blend instead of the colour, until it is given nothing.
    void setGradient(std::optional<Gradient> gradient) { gradient_ = gradient; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    std::optional<Gradient> gradient_;
};

}  // namespace engine
