#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace Quillmere {

/// The file of a resource. Kinds: "texture" and "plist" (paths inside the package), "json", "sound" and "music" (full
/// paths). A variant for this device is preferred where the kind has them.
std::string pathForResource(std::string_view name, std::string_view kind);

/// What ends the name of a resource's variant for a device with a screen of so many pixels; empty if it has none.
std::string deviceSuffix(int deviceType, engine::Size screenPixels);

}  // namespace Quillmere
