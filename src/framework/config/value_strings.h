#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

/// The string forms of configuration values. A malformed text reads as zeros.
namespace Quillmere {

/// "{x, y}"
engine::Point pointFromString(std::string_view text);
/// "{width, height}"
engine::Size sizeFromString(std::string_view text);
/// "{{x, y}, {width, height}}"
engine::Rect rectFromString(std::string_view text);
/// "{red, green, blue}"
engine::Color colorFromString(std::string_view text);
/// "{red, green, blue, alpha}"
engine::Color4 color4BFromString(std::string_view text);

/// Splits a list in braces at its commas, ignoring inner braces, and trims the fragments. False, with no fragments,
/// if the text is no such list or has fewer than `least` or more than `most` of them.
bool divideStringIntoFragment(std::string_view text, std::vector<std::string>& fragments, std::size_t least,
                              std::size_t most);

}  // namespace Quillmere
