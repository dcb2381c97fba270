#pragma once

#include "framework/ui/layer.h"

namespace Mahjong {

/// A panel that slides up with the titles the local player may wear. It stays in the scene between uses.
class ChangeTitleDialog : public Quillmere::Layer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    void show() override;
    void hide() override;

    /// Leaves its buttons to their menu, swallows every other touch, and hides on one outside the panel.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void showTitles();
    void choose(int titleId);
    void hideAllbutton();
    engine::Point hiddenPosition() const { return region_.origin - engine::Point{0, region_.size.height}; }

    engine::Rect region_;
};

}  // namespace Mahjong
