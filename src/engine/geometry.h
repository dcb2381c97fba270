#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A place or an offset in design points; y grows upwards.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Takes any numbers, so that `{column * width, 0}` needs no casts.
    template <class X, class Y>
    requires requires(X x, Y y) { static_cast<float>(x) + static_cast<float>(y); }
    constexpr Point(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Point center() const { return {width / 2, height / 2}; }
};

/// A rectangle by its lower-left corner.
struct Rect {
    Point origin;
    Size size;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point center() const { return {midX(), midY()}; }
    constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    /// The edges count as inside.
    constexpr bool contains(Point point) const {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    /// The common part; empty when there is none.
    Rect intersection(const Rect& other) const;
    bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }

    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color&) const = default;
};

/// A colour with its opacity.
struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

constexpr Color4 withOpacity(Color color, std::uint8_t opacity) {
    return {color.r, color.g, color.b, opacity};
}

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;

/// The size of the window in design points, whatever its size in pixels.
inline constexpr Size kDesignSize{800, 480};
/// The anchor point in the middle of a node.
inline constexpr Point kAnchorCenter{0.5f, 0.5f};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// This map followed by `outer`.
    Transform then(const Transform& outer) const;
    /// A map that flattens everything has no inverse; it gives one that sends every point far away.
    Transform inverted() const;
};

/// "{x, y}". Malformed text gives zeros, here and in the next two.
Point parsePoint(std::string_view text);
/// "{width, height}".
Size parseSize(std::string_view text);
/// "{{x, y}, {width, height}}".
Rect parseRect(std::string_view text);

}  // namespace engine
