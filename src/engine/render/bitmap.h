#pragma once

#include <cstdint>
#include <memory_resource>
#include <vector>

namespace engine {

/// A rectangle of pixels, from the top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    auto operator<=>(const PixelRect&) const = default;
};

/// Memory for pixels that live long and may be let go of on another thread than the one that made them, such as a
/// decoded picture's: each block of many pages is mapped on its own and goes back to the system whole when it is freed.
/// From the heap, whose free blocks stay resident in the heap of the thread that took them, they would keep up to a
/// worker's share of every picture decoded ahead long after it was let go of.
std::pmr::memory_resource* mappedMemory();

/// Pixels as 0xAARRGGBB, row by row from the top.
class Bitmap {
public:
    using Pixel = std::uint32_t;

    static constexpr int kAlphaShift = 24;
    static constexpr Pixel kColorMask = 0x00FFFFFF;

    Bitmap() = default;
    /// Transparent.
    Bitmap(int width, int height, std::pmr::memory_resource* memory = std::pmr::get_default_resource());

    int width() const { return width_; }
    int height() const { return height_; }
    int bytesPerRow() const { return width_ * static_cast<int>(sizeof(Pixel)); }
    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    bool isOpaque() const;

    /// Multiplies colour by alpha. Only such pixels can be averaged without darkening the edges.
    void premultiply();
    /// Undoes that for drawing, and gives transparent pixels a neighbour's colour, which filtering will blend in.
    void unpremultiply();

    /// A part of a premultiplied bitmap at another size. No pixel outside the part has any effect.
    Bitmap resampled(const PixelRect& part, int width, int height) const {
        return resampled(part, width, height, {0, 0, width, height});
    }
    /// Of that, only the pixels within `window`, as they would be in the whole.
    Bitmap resampled(const PixelRect& part, int width, int height, const PixelRect& window) const;
    void flip(bool horizontally, bool vertically);

private:
    void bleedIntoTransparentPixels();

    int width_ = 0;
    int height_ = 0;
    std::pmr::vector<Pixel> pixels_;
};

}  // namespace engine
