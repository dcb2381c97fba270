/*
 * Builds the path of a resource from a table of kinds and checks that the file exists. The kind
 * supplies folder and extension, the device may supply a suffix for the name, and the plain name
 * is tried after the suffixed one. The result is empty when neither is found.
 */
#include "framework/config/resource_paths.h"

#include <algorithm>

#include "engine/files.h"
#include "framework/bridge/device.h"
#include "framework/runtime/format_text.h"

namespace Quillmere {
namespace {

// The folder ends in a slash and the extension has no dot, because pathForResource joins the parts
// as they stand and adds the dot itself. fullPath chooses which form of the path the caller gets.
struct ResourceKind {
    std::string_view name;
    std::string_view folder;
    std::string_view extension;
    bool hasDeviceVariants = false;
    bool fullPath = false;
};

constexpr ResourceKind kKinds[] = {
    {"texture", "textures/", "png", true, false},     //
    {"plist", "textures/", "plist", true, false},     //
    {"json", "configurations/", "json", true, true},  //
    {"sound", "sound/", "mp3", false, true},          //
    {"music", "music/", "wav", false, true},
};
constexpr ResourceKind kOtherKind = {.hasDeviceVariants = true, .fullPath = true};

const ResourceKind& kindNamed(std::string_view name) {
    const auto* found = std::ranges::find(kKinds, name, &ResourceKind::name);
    return found == std::end(kKinds) ? kOtherKind : *found;
}

}  // namespace

std::string deviceSuffix(int deviceType, engine::Size screenPixels) {
    // The tall phone uses the pictures of the shorter one.
    constexpr float kTallPhoneHeight = 1136;
    constexpr float kPhoneHeight = 960;

    if (deviceType == kDevicePad) return "-ipad";
    if (deviceType != kDeviceHighResolutionPhone) return {};
    // A screen 640 pixels wide and 1136 high counts as 960 high, so its suffix is "-@960x640",
    // height first.
    const float height = screenPixels.height == kTallPhoneHeight ? kPhoneHeight : screenPixels.height;
    return formatText("-@%1%x%2%", static_cast<int>(height), static_cast<int>(screenPixels.width));
}

std::string pathForResource(std::string_view name, std::string_view kindName) {
    const ResourceKind& kind = kindNamed(kindName);
    const std::string suffix =
        kind.hasDeviceVariants ? deviceSuffix(getDeviceType(), getScreenBounds().size * getScreenScale()) : "";

    // The order matters: tried first, the plain file would hide the variant.
    for (const std::string& variant : {suffix, std::string()}) {
        std::string path = "resource/";
        path.append(kind.folder).append(name).append(variant).append(".").append(kind.extension);
        const std::string fullPath = engine::files::fullPath(path);
        if (fileExistsAtPath(fullPath) || engine::files::exists(path)) return kind.fullPath ? fullPath : path;
    }
    return {};
}

}  // namespace Quillmere
