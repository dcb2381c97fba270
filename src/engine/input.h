#pragma once

#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace engine {

class Layer;
class Node;

/// The one finger, in the window's design points with y upwards. `Node::toLocal` gives a node's view of it.
struct Touch {
    Point location;
    Point previousLocation;
    Point startLocation;
};

enum class Key { Back, Enter, Tab, BackTab, Backspace };

/// Hands touches and keys to the layers that asked for them.
class Input {
public:
    void touchBegan(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);
    void touchCancelled();
    /// Offers a turn of the mouse wheel, positive away from the user, to the layers that take touches.
    void wheelTurned(int notches);

    /// Goes to the first layer, in the order of touches, that captures the keyboard. Without one, Back goes to
    /// every layer that listens for it and other keys are dropped.
    void keyPressed(Key key);
    void textTyped(std::string_view text);
    /// What an input method is still composing; empty when it has finished.
    void textComposed(std::string_view text);

    /// Where text is being entered, for an input method's window; empty when nowhere.
    Rect textEntryArea() const { return textEntryArea_; }
    void setTextEntryArea(Rect worldRect) { textEntryArea_ = worldRect; }

    /// Lets only the layers below `root` have input; null lifts that.
    void confineTo(const Node* root) { confinedTo_ = root; }

private:
    friend class Layer;

    /// A list of layers, latest first.
    using Listeners = std::vector<Weak<Layer>>;

    static void enrol(Listeners& listeners, Layer* layer, bool wanted);
    void listen(Layer* layer, bool touches, bool backKey, bool keyboard);
    std::vector<Ref<Layer>> reachable(const Listeners& listeners) const;
    Ref<Layer> keyboardOwner() const;
    void tellClaimants(void (Layer::*handler)(const Touch&));

    Listeners touchListeners_;
    Listeners backKeyListeners_;
    Listeners keyboardListeners_;
    Listeners claimants_;
    Touch touch_;
    Rect textEntryArea_;
    const Node* confinedTo_ = nullptr;
};

Input& input();

}  // namespace engine
