#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ui/layer.h"

namespace Quillmere {

/// The tags on which a scene's default handler closes its dialog.
inline constexpr const char* kCancelTag = "cancel";
inline constexpr const char* kCloseTag = "close";
inline constexpr const char* kDelayCloseTag = "delayclose";

/// A modal layer that a scene shows on top of itself. All its buttons, its sub-layers' too, go to `onButtonPressed`
/// unless they are bound anew after the base's `initWithConfiguration`.
///
/// Its "properties": "size" or "region", "regionOut", "autoCloseWhenTouchOutside" and "useBackColor".
class Dialog : public Layer {
public:
    using Handler = std::function<void(const std::string& dialogName, const std::string& button)>;

    static constexpr int kTouchPriority = -1000;
    static constexpr int kZOrder = 90;

    bool initWithConfiguration(const ConfigTree& configuration) override;

    using Layer::show;
    /// Makes the dialog visible and touchable, and fades its backdrop in.
    virtual void show(const Handler& handler);
    /// The same with three values, which mean something only to a dialog that overrides this form.
    virtual void show(const Handler& handler, int first, bool second, int third);
    /// Ends touches and, unless this is a delay dialog, hides it. It is the scene that removes it.
    virtual void close();

    /// A delay dialog stays visible for `getDelayCloseTime` seconds after it has closed.
    virtual bool isDelayDialog() const { return false; }
    virtual float getDelayCloseTime() const;

    /// Reports the tag to the handler. `button` is null for a touch outside the region.
    virtual void onButtonPressed(const std::string& tag, ButtonItemSprite* button = nullptr);
    /// Routes the buttons of a layer and of all its named sub-layers to `onButtonPressed`.
    void addHandlerForAllButton(Layer* layer);

    /// The size of the touch region.
    virtual engine::Size size() const { return region_.size; }
    /// The name under which the scene shows the dialog.
    const std::string& dialogName() const { return name(); }

    bool onTouchBegan(const engine::Touch& touch) override;

protected:
    /// The dimming backdrop, or null.
    engine::ColorLayer* backLayer() const { return backLayer_; }
    const Handler& handler() const { return handler_; }

    void onTransitionFinished() override;
    void onExit() override;

private:
    bool letsThrough(engine::Point worldPoint) const;

    engine::Ref<engine::ColorLayer> backLayer_;
    Handler handler_;
    engine::Rect region_;
    std::vector<engine::Rect> regionOut_;
    bool autoCloseWhenTouchOutside_ = false;
};

}  // namespace Quillmere
