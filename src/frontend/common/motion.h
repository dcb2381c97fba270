#pragma once

#include <initializer_list>
#include <vector>

#include "framework/ui/layer.h"

// How the panels and dialogs of the front end move. A null node is skipped.
namespace Mahjong {

inline constexpr float kSlideTime = 0.4f;
inline constexpr float kWindowWidth = engine::kDesignSize.width;
inline constexpr float kWindowHeight = engine::kDesignSize.height;

// A slide starts fast and settles. It takes over from the node's last slide and leaves its other actions alone.
void slideTo(engine::Node* node, engine::Point place, float seconds = kSlideTime);
/// Makes the node visible first.
void slideIn(engine::Node* node, engine::Point place, float seconds = kSlideTime);
/// Hides the node on arrival.
void slideOut(engine::Node* node, engine::Point place, float seconds = kSlideTime);

/// From clear to opaque, after waiting `delay` seconds. It takes over from the node's last fade, as does the next.
void fadeUp(engine::Node* node, float seconds, float delay = 0);
void fadeAway(engine::Node* node, float seconds);

/// Those of the named objects and buttons that the layer has.
std::vector<engine::Node*> nodesNamed(const Quillmere::Layer& layer, std::initializer_list<const char*> names);

/// A node with the place that its layout gave it.
struct Placed {
    Placed() = default;
    explicit Placed(engine::Node* placed) : node(placed), home(placed ? placed->position() : engine::Point{}) {}

    engine::Size size() const { return node ? node->contentSize() : engine::Size{}; }

    engine::Node* node = nullptr;
    engine::Point home;
};

/// A part of a layer, with the place off the screen where it waits while the layer is hidden.
struct Departing {
    Placed placed;
    engine::Point away;
};

}  // namespace Mahjong
