#pragma once

#include <string>
#include <string_view>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace desktop {

inline constexpr engine::Color kIvory{255, 251, 238};
inline constexpr engine::Color kGold{251, 226, 154};
inline constexpr engine::Color kBrown{74, 42, 20};
inline constexpr engine::Point kWindowCenter = engine::kDesignSize.center();

/// How the shell's views stack, from the back. All stand in front of the game and are asked for touches before it.
enum class Depth { WebPanel, Form, Indicator, MessageBox };

/// The base of the shell's views: a layer of the overlay with a menu for its buttons.
class View : public engine::Layer {
public:
    void open();
    void close() { removeFromParent(); }

protected:
    explicit View(Depth depth);

    engine::Sprite* addSprite(std::string_view frame, engine::Point center);
    engine::Label* addLabel(const engine::Ref<engine::Label>& label, engine::Point position, engine::Color color);
    engine::MenuItem* addButton(std::string name, std::string_view frame, engine::Point center,
                                engine::Callback pressed);
    /// A blank button with words on it.
    engine::MenuItem* addButton(std::string name, std::string_view frame, const std::string& caption,
                                engine::Point center, engine::Callback pressed);

private:
    engine::Ref<engine::Menu> menu_;
};

/// A view on a panel in the middle of the dimmed window, which keeps all input from what lies behind it.
class ModalView : public View {
public:
    bool onTouchBegan(const engine::Touch&) override { return true; }
    bool onWheel(int /*notches*/) override { return true; }

protected:
    ModalView(Depth depth, std::string_view panelFrame, std::string_view titleFrame);

    engine::Rect panel() const { return panel_; }
    engine::Point titleCenter() const;
    /// Where a button stands along the panel's foot; `side` is -1, 0 or 1.
    engine::Point footButtonCenter(int side) const;

private:
    engine::Rect panel_;
};

/// Makes a label's font smaller, but no smaller than can be read, until its text fits a size.
void shrinkToFit(engine::Label& label, engine::Size size);

}  // namespace desktop
