/*
 * Does the arithmetic of rectangles and affine maps and reads points, sizes and rectangles from
 * text. The three parsers share `parseShape`, which matches the text against a pattern and gives
 * all zeros unless the whole of it fits.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr float kFarAway = 1e9f;

/// Reads text of the given shape, in which '#' stands for a number. Spaces may stand anywhere between.
std::array<float, 4> parseShape(std::string_view text, std::string_view shape) {
    // On blank text the search finds nothing, and the minimum then removes all that is left.
    const auto skipSpaces = [&text] { text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size())); };
    std::array<float, 4> numbers{};
    auto number = numbers.begin();
    for (const char expected : shape) {
        skipSpaces();
        if (expected != '#') {
            if (!text.starts_with(expected)) return {};
            text.remove_prefix(1);
            continue;
        }
        // `from_chars` does not accept a leading plus sign.
        if (text.starts_with('+')) text.remove_prefix(1);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *number);
        // `from_chars` also reads "inf" and "nan", which are rejected here.
        if (error != std::errc() || !std::isfinite(*number++)) return {};
        text.remove_prefix(end - text.data());
    }
    skipSpaces();
    return text.empty() ? numbers : std::array<float, 4>{};
}

}  // namespace

float Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
    const Point low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Point high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // For spans 0 to 10 and 20 to 30, low is 20 and high is 10; the width is held at 0, so the
    // result counts as empty.
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Rect Transform::apply(const Rect& rect) const {
    const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    // The offset from the mapped origin to the lower-left corner of the result. A quarter turn
    // (a=0, b=1, c=-1, d=0) of a 2 by 1 rectangle at zero gives size 1 by 2 and reach -1, 0.
    const Point reach{std::min(0.f, a * rect.size.width) + std::min(0.f, c * rect.size.height),
                      std::min(0.f, b * rect.size.width) + std::min(0.f, d * rect.size.height)};
    return {apply(rect.origin) + reach, size};
}

Transform Transform::then(const Transform& outer) const {
    // The offset goes through `outer` as well: a shift by 10 followed by doubling shifts by 20.
    const Point origin = outer.apply(Point{tx, ty});
    return {a * outer.a + b * outer.c,
            a * outer.b + b * outer.d,
            c * outer.a + d * outer.c,
            c * outer.b + d * outer.d,
            origin.x,
            origin.y};
}

Transform Transform::inverted() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    // For doubling with a shift of 10 this gives a factor of 0.5 and a shift of -5, which takes 30
    // back to 10.
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Point parsePoint(std::string_view text) {
    // "{3, 4}" gives 3 and 4, while "{3, 4" gives two zeros, not the part that was read.
    const auto numbers = parseShape(text, "{#,#}");
    return {numbers[0], numbers[1]};
}

Size parseSize(std::string_view text) {
    const Point sides = parsePoint(text);
    return {sides.x, sides.y};
}

Rect parseRect(std::string_view text) {
    const auto numbers = parseShape(text, "{{#,#},{#,#}}");
    return {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

}  // namespace engine
