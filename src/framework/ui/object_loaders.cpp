/*
 * Builds sprites, frame animations and labels from configuration entries. Each loader reads what
 * to make from "objectInfo" and then passes "properties" to the setCommonPropertiesForObject
 * overload for a node or an animation. Both overloads share the helpers for anchor, scale and
 * tint, so a default changed there changes for nodes and animations alike.
 */
#include "framework/ui/object_loaders.h"

#include "engine/layer.h"

namespace Quillmere {
namespace {

constexpr int kDefaultFontSize = 14;

void setAnchorAndScale(auto& object, const ConfigTree& properties) {
    object.setAnchorPoint(properties.point("anchorPoint", engine::kAnchorCenter));
    object.setScale(properties.get("scale", 1.0f));
}

// Without this check an entry that has no "color" would be painted in the black passed as
// fallback; as it is, the object keeps its own colour.
void setTint(auto& object, const ConfigTree& properties) {
    if (!properties.text("color").empty()) object.setColor(properties.color("color", engine::kBlack));
}

engine::Ref<FrameAnimation> loadAnimation(const ConfigTree& info, const ConfigTree& properties) {
    const std::string baseName = info.text("baseName");
    const int count = info.get("count", 0);
    const int baseIndex = info.get("baseIndex", 0);
    const int numberLength = info.get("numberLength", 0);
    // A missing "baseIndex" reads as 0 and so gives null, just as a missing "baseName" or "count"
    // does; "numberLength" may be left out.
    if (baseName.empty() || count <= 0 || baseIndex == 0 || numberLength < 0) return nullptr;

    auto animation =
        createFrameAnimationWithBaseName(baseName, count, baseIndex, numberLength, info.get("playCount", 1));
    setCommonPropertiesForObject(animation.get(), properties);
    // Set outside the common properties, so the frame rate is applied even when the properties are
    // empty and the call above changes nothing.
    animation->setFps(properties.get("fps", FrameAnimation::kDefaultFps));
    return animation;
}

// Unknown or empty names centre the text vertically, whereas alignmentNamed falls back to the
// left.
engine::VerticalAlign verticalAlignmentNamed(const std::string& name) {
    if (name == "top") return engine::VerticalAlign::Top;
    return name == "bottom" ? engine::VerticalAlign::Bottom : engine::VerticalAlign::Center;
}

}  // namespace

void setCommonPropertiesForObject(engine::Node* node, const ConfigTree& properties) {
    if (!node || properties.empty()) return;
    // A tree holding just "scale" still gets this far, so it also resets position, visibility and
    // anchor to their defaults.
    node->setPosition(properties.point("position"));
    node->setVisible(isConfiguredVisible(properties));
    setAnchorAndScale(*node, properties);
    if (!dynamic_cast<engine::Layer*>(node)) setTint(*node, properties);
}

void setCommonPropertiesForObject(IFrameAnimation* animation, const ConfigTree& properties) {
    if (!animation || properties.empty()) return;
    setAnchorAndScale(*animation, properties);
    setTint(*animation, properties);
}

engine::Align alignmentNamed(const std::string& name) {
    if (name == "center") return engine::Align::Center;
    return name == "right" ? engine::Align::Right : engine::Align::Left;
}

bool isConfiguredVisible(const ConfigTree& properties) {
    return properties.text("visible", "true") == "true";
}

engine::Ref<engine::Object> loadSpriteFromConfiguration(const ConfigTree& entry) {
    const std::string frameName = entry.text("objectInfo.name");
    // "name" wins when an entry has both names; "baseName" is looked at after "name" turns out
    // empty.
    if (frameName.empty()) return loadAnimation(entry.child("objectInfo"), entry.child("properties"));

    const auto sprite = engine::make<engine::Sprite>(frameName);
    setCommonPropertiesForObject(sprite.get(), entry.child("properties"));
    return sprite;
}

engine::Ref<engine::Label> loadLabelFromConfiguration(const ConfigTree& entry) {
    // "fontName" is not read: the game has one font.
    const ConfigTree& info = entry.child("objectInfo");
    const auto fontSize = static_cast<float>(info.get("fontSize", kDefaultFontSize));
    const engine::Size box = info.size("size");
    // A size equal to a default-constructed one selects the label without a box, and then neither
    // alignment is read.
    auto label = box == engine::Size() ? engine::make<engine::Label>(info.text("text"), fontSize)
                                       : engine::make<engine::Label>(info.text("text"), fontSize, box,
                                                                     alignmentNamed(info.text("alignment")),
                                                                     verticalAlignmentNamed(info.text("alignmentVer")));
    setCommonPropertiesForObject(label.get(), entry.child("properties"));
    return label;
}

}  // namespace Quillmere
