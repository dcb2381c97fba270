#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/layer.h"
#include "engine/sprite_frame.h"
#include "framework/config/config_tree.h"
#include "framework/runtime/class_registry.h"
#include "framework/runtime/completion.h"
#include "framework/runtime/lifetime.h"
#include "framework/ui/button_item_sprite.h"

namespace Quillmere {

/// A part of a screen, built from a configuration of "textures", "objects", "buttons", "layers" and "constants".
///
/// A layer is shown once: leaving the stage removes its children. What the lookups answer stays valid for as long as
/// the layer lives.
class Layer : public engine::Layer, public DynamicObject {
public:
    using ButtonHandler = std::function<void(const std::string& tag, ButtonItemSprite* button)>;
    using SubLayers = std::map<std::string, engine::Ref<Layer>, std::less<>>;
    using Buttons = std::map<std::string, engine::Ref<ButtonItemSprite>, std::less<>>;

    /// Builds the "class" that the tree names, or the file that its "configuration" names. Null if that fails.
    static engine::Ref<Layer> layerWithConfiguration(const ConfigTree& configuration);
    static engine::Ref<Layer> layerWithConfiguration(const std::string& configurationName);
    /// Null also if the layer is not a `T`.
    template <std::derived_from<Layer> T>
    static engine::Ref<T> layerWithConfiguration(const auto& configurationOrName) {
        return engine::refCast<T>(layerWithConfiguration(configurationOrName));
    }

    /// An override calls its base first, and then reads its own keys.
    virtual bool initWithConfiguration(const ConfigTree& configuration);

    virtual void show() { setVisible(true); }
    virtual void hide() { setVisible(false); }

    const ConfigTree& constants() const { return constants_; }

    /// The entry of "objects" with that name; null if there is none or it is not a `T`.
    template <class T = engine::Node>
    T* objectByName(std::string_view name) const {
        return dynamic_cast<T*>(findObject(name));
    }
    /// The entry of "layers" with that name; null if there is none or it is not a `T`.
    template <class T = Layer>
    T* subLayerByName(std::string_view name) const {
        return dynamic_cast<T*>(findSubLayer(name));
    }
    ButtonItemSprite* buttonOfTag(std::string_view tag) const;
    /// Groups without a button do not count.
    engine::Menu* buttonGroupOfIndex(std::size_t index) const;
    const SubLayers& subLayers() const { return subLayers_; }
    const Buttons& buttons() const { return buttons_; }

    // Each of these does nothing if the layer has no such object or button.
    void setObjectVisible(std::string_view name, bool visible);
    void setLabelText(std::string_view name, const std::string& text);
    void setSpriteFrame(std::string_view name, std::string_view frameName);
    void setButtonVisible(std::string_view tag, bool visible);
    /// The pressed and disabled images become the frame darkened. A frame that is not loaded changes nothing.
    void setButtonFrame(std::string_view tag, std::string_view frameName);
    void setButtonEnabled(std::string_view tag, bool enabled);

    /// Sets or replaces what a press of the button calls.
    void addButtonHandler(const std::string& tag, ButtonHandler handler);
    /// The same for a handler without arguments.
    void onButton(const std::string& tag, Completion handler);
    /// The same for a member of this layer: `onButton("start", &LobbyLayer::start)`.
    template <std::derived_from<Layer> Self, class Result>
    void onButton(const std::string& tag, Result (Self::*member)()) {
        onButton(tag, [self = static_cast<Self*>(this), member] { (self->*member)(); });
    }

    /// Calls the function after `seconds` on the stage, unless the layer has left by then.
    void afterDelay(float seconds, Completion function);
    /// Wraps a callback so that it does nothing once the layer has left the stage or gone.
    template <class Function>
    auto whileOnStage(Function function) const {
        return onStage_.guard(std::move(function));
    }

    /// Decodes in the background the pictures of the sheets that layers built from these configurations, with their
    /// sub-layers, would load, the earlier configurations first, so that building them later finds the pictures made.
    static void decodeTexturesAhead(std::span<const ConfigTree> configurations);

    /// Keeps a sheet's frames available until the layer leaves the stage.
    void addTexture(const std::string& name);
    bool isUsedTexture(std::string_view name) const { return textures_.contains(name); }
    void releaseTextrues() { textures_.clear(); }

    void createObjectsFromConfiguration(const ConfigTree& objects);
    void createButtonsFromConfiguration(const ConfigTree& groups);
    void addButtonFromConfiguration(const ConfigTree& entry, std::size_t groupIndex);
    void createSubLayersFromConfiguration(const ConfigTree& layers);
    /// Answers the new sub-layer, or null.
    Layer* addLayerWithConfiguration(const ConfigTree& entry);

    // Each of these ignores an object that is not a sprite.
    void addSprite(engine::Object* object, int zOrder = 0);
    void removeSprite(engine::Object* object, bool cleanup = true);
    void reorderSprite(engine::Object* object, int zOrder);

protected:
    /// `layerWithConfiguration` for a layer that must know its node name while it reads its configuration.
    static engine::Ref<Layer> namedLayerWithConfiguration(const std::string& name, const ConfigTree& configuration);
    /// The same for a configuration file. A file that includes itself, or a loop of includes, gives null.
    static engine::Ref<Layer> namedLayerOfFile(const std::string& name, const std::string& file);

    virtual void _onButtonPressed(engine::MenuItem& sender);

    void onExit() override;

private:
    engine::Object* findObject(std::string_view name) const;
    Layer* findSubLayer(std::string_view name) const;

    std::map<std::string, engine::Ref<engine::Sheet>, std::less<>> textures_;
    std::map<std::string, engine::Ref<engine::Object>, std::less<>> objects_;
    Buttons buttons_;
    std::vector<engine::Ref<engine::Menu>> buttonGroups_;
    std::map<std::string, ButtonHandler, std::less<>> buttonHandlers_;
    SubLayers subLayers_;
    ConfigTree constants_;
    Lifetime onStage_;
};

}  // namespace Quillmere
