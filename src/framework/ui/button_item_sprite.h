#pragma once

#include <string>
#include <utility>

#include "engine/menu.h"
#include "engine/sprite_frame.h"
#include "framework/config/config_tree.h"
#include "framework/runtime/class_registry.h"

namespace Quillmere {

/// The tag of the action that animates a button's image.
inline constexpr int ButtonAnimationTag = static_cast<int>(0xC0C00000);

/// The tint of a picture that is held down or not available.
inline constexpr engine::Color kDarkened{166, 166, 166};

/// A menu item with a click sound that ignores hasty presses.
class ButtonItemSprite : public engine::MenuItem, public DynamicObject {
public:
    /// No button takes a press sooner than this many seconds after any other.
    static constexpr double kSharedGap = 0.3;

    using engine::MenuItem::MenuItem;

    static engine::Ref<ButtonItemSprite> itemFromNormalSprite(const engine::Ref<engine::Node>& normal,
                                                              const engine::Ref<engine::Node>& selected,
                                                              const engine::Ref<engine::Node>& disabled,
                                                              Handler handler);

    /// Builds an entry of "buttons"; null if it lacks an image. A pressed or disabled image that is not configured
    /// is the normal one, darkened.
    static engine::Ref<ButtonItemSprite> itemWithConfiguration(const ConfigTree& entry, Handler handler);

    /// A new picture, darkened while the button is held or disabled.
    void setFrame(const engine::Ref<engine::SpriteFrame>& frame);

    void setPlayEffect(bool playEffect) { playEffect_ = playEffect; }
    /// Empty for the usual click.
    void setSound(std::string effectName) { sound_ = std::move(effectName); }
    /// The least time, in seconds, between two presses of this button.
    void setDelay(float seconds) { delay_ = seconds; }

    void activate() override;

private:
    bool acceptPress();

    bool playEffect_ = true;
    std::string sound_;
    double lastPressTime_ = 0;
    float delay_ = 1;
};

}  // namespace Quillmere
