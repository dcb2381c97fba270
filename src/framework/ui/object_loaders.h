#pragma once

#include "engine/label.h"
#include "engine/sprite.h"
#include "framework/config/config_tree.h"
#include "framework/ui/frame_animation.h"

namespace Quillmere {

/// Applies "position", "visible", "anchorPoint", "scale" and, except to a layer, "color". A key that is missing
/// applies its default; an empty tree or a null node changes nothing.
void setCommonPropertiesForObject(engine::Node* node, const ConfigTree& properties);
/// An animation takes only "anchorPoint", "scale" and "color".
void setCommonPropertiesForObject(IFrameAnimation* animation, const ConfigTree& properties);

/// "center" or "right"; any other name aligns left.
engine::Align alignmentNamed(const std::string& name);

/// "visible", which counts only when it is missing or exactly "true".
bool isConfiguredVisible(const ConfigTree& properties);

/// A sprite if the entry has "objectInfo.name", a `FrameAnimation` if it has "objectInfo.baseName", otherwise null.
engine::Ref<engine::Object> loadSpriteFromConfiguration(const ConfigTree& entry);

/// The same for a caller that needs an `engine::Sprite` or an `IFrameAnimation`; null if the entry is the other kind.
template <class T>
engine::Ref<T> loadSpriteFromConfiguration(const ConfigTree& entry) {
    return engine::refCast<T>(loadSpriteFromConfiguration(entry));
}

engine::Ref<engine::Label> loadLabelFromConfiguration(const ConfigTree& entry);

}  // namespace Quillmere
