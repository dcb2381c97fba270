/*
 * Reads points, sizes, rectangles and colours from text in braces. Geometry goes straight to the
 * engine's parsers; colours are split into fragments here, and each fragment is read by its
 * leading number. A failed split leaves no fragments, so the zeros a colour starts with remain.
 */
#include "framework/config/value_strings.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "framework/config/text_parsing.h"

namespace Quillmere {
namespace {

/// A component outside 0 to 255 keeps its low eight bits.
template <std::size_t Count>
std::array<std::uint8_t, Count> componentsOf(std::string_view text) {
    std::vector<std::string> fragments;
    divideStringIntoFragment(text, fragments, Count, Count);
    std::array<std::uint8_t, Count> components{};
    // At most Count fragments come back, so this cannot write past the array.
    std::ranges::transform(fragments, components.begin(), parseLeadingNumber<int>);
    return components;
}

}  // namespace

engine::Point pointFromString(std::string_view text) {
    return engine::parsePoint(text);
}
engine::Size sizeFromString(std::string_view text) {
    return engine::parseSize(text);
}
engine::Rect rectFromString(std::string_view text) {
    return engine::parseRect(text);
}

engine::Color colorFromString(std::string_view text) {
    const auto [red, green, blue] = componentsOf<3>(text);
    return {red, green, blue};
}

// "{10, 20, 30}" has too few fragments, so alpha becomes 0 along with the rest.
engine::Color4 color4BFromString(std::string_view text) {
    const auto [red, green, blue, alpha] = componentsOf<4>(text);
    return {red, green, blue, alpha};
}

bool divideStringIntoFragment(std::string_view text, std::vector<std::string>& fragments, std::size_t least,
                              std::size_t most) {
    fragments.clear();
    if (!text.starts_with('{') || !text.ends_with('}')) return false;

    std::size_t current = 0;
    for (const char c : text) {
        if (c == ',') {
            ++current;
        } else if (c != '{' && c != '}') {
            // A fragment comes into being with its first character: "{1,,3}" gives "1", "" and
            // "3", while "{1,2,}" gives only two.
            fragments.resize(current + 1);
            fragments.back() += c;
        }
    }
    if (fragments.size() < least || fragments.size() > most) {
        fragments.clear();
        return false;
    }
    for (std::string& fragment : fragments) fragment = std::string(trimmed(fragment));
    return true;
}

}  // namespace Quillmere
