#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Pixel = Bitmap::Pixel;

constexpr Pixel kFull = 255;
constexpr int kChannelBits = 8;
constexpr Pixel kWeightTotal = 1 << kChannelBits;
// Two channels at a time share one word, each with room for a weighted sum.
constexpr Pixel kEvenChannels = 0x00FF00FF;
constexpr Pixel kRoundingHalves = 0x00800080;

Pixel alphaOf(Pixel pixel) {
    return pixel >> Bitmap::kAlphaShift;
}

template <class Function>
Pixel withEachColor(Pixel pixel, Function function) {
    Pixel result = pixel & ~Bitmap::kColorMask;
    for (int shift = 0; shift < Bitmap::kAlphaShift; shift += kChannelBits) {
        result |= function(pixel >> shift & kFull) << shift;
    }
    return result;
}

struct WeightedSum {
    Pixel even = kRoundingHalves;
    Pixel odd = kRoundingHalves;

    void add(Pixel pixel, Pixel weight) {
        even += (pixel & kEvenChannels) * weight;
        odd += (pixel >> kChannelBits & kEvenChannels) * weight;
    }
    Pixel average() const { return (even >> kChannelBits & kEvenChannels) | (odd & ~kEvenChannels); }
};

struct Tap {
    int source;
    Pixel weight;
};

/// For one axis, the source pixels under each destination pixel: those of pixel i are taps[first[i]..first[i+1]).
struct Filter {
    std::vector<Tap> taps;
    std::vector<int> first{0};
};

/// A box filter: it averages areas when shrinking, and interpolates linearly when enlarging.
Filter makeFilter(int sourceLength, int length) {
    const double ratio = static_cast<double>(sourceLength) / length;
    const double box = std::max(1.0, ratio);
    Filter filter;
    for (int i = 0; i < length; ++i) {
        const double begin = (i + 0.5) * ratio - box / 2;
        Pixel given = 0;
        for (int source = static_cast<int>(std::floor(begin)); given < kWeightTotal; ++source) {
            const auto covered = static_cast<Pixel>(std::min(1.0, (source + 1 - begin) / box) * kWeightTotal + 0.5);
            if (covered > given) filter.taps.push_back({std::clamp(source, 0, sourceLength - 1), covered - given});
            given = covered;
        }
        filter.first.push_back(static_cast<int>(filter.taps.size()));
    }
    return filter;
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels_, [](Pixel pixel) { return alphaOf(pixel) == kFull; });
}

void Bitmap::premultiply() {
    for (Pixel& pixel : pixels_) {
        const Pixel alpha = alphaOf(pixel);
        if (alpha == kFull) continue;
        pixel = withEachColor(pixel, [alpha](Pixel color) { return (color * alpha + kFull / 2) / kFull; });
    }
}

void Bitmap::unpremultiply() {
    for (Pixel& pixel : pixels_) {
        const Pixel alpha = alphaOf(pixel);
        if (alpha == 0 || alpha == kFull) continue;
        pixel =
            withEachColor(pixel, [alpha](Pixel color) { return std::min(kFull, (color * kFull + alpha / 2) / alpha); });
    }
    bleedIntoTransparentPixels();
}

void Bitmap::bleedIntoTransparentPixels() {
    for (int y = 0; y < height_; ++y) {
        const Pixel* above = row(std::max(y - 1, 0));
        const Pixel* below = row(std::min(y + 1, height_ - 1));
        Pixel* here = row(y);
        for (int x = 0; x < width_; ++x) {
            if (alphaOf(here[x]) != 0) continue;
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, width_ - 1);
            // Alpha is the top byte, so the greatest pixel is the most opaque.
            const Pixel strongest = std::max(
                {above[left], above[x], above[right], here[left], here[right], below[left], below[x], below[right]});
            if (alphaOf(strongest) != 0) here[x] = strongest & kColorMask;
        }
    }
}

Bitmap Bitmap::resampled(const PixelRect& part, int width, int height) const {
    const Filter across = makeFilter(part.width, width);
    const Filter down = makeFilter(part.height, height);
    Bitmap result(width, height);
    std::vector<WeightedSum> columns(part.width);
    // Each column's average serves every destination pixel whose taps reach it.
    std::vector<Pixel> averages(part.width);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(columns, WeightedSum{});
        WeightedSum* const sums = columns.data();
        for (int tap = down.first[y]; tap < down.first[y + 1]; ++tap) {
            const auto [sourceY, weight] = down.taps[tap];
            const Pixel* source = row(part.y + sourceY) + part.x;
            for (int x = 0, end = part.width; x < end; ++x) sums[x].add(source[x], weight);
        }
        Pixel* const averaged = averages.data();
        for (int x = 0, end = part.width; x < end; ++x) averaged[x] = sums[x].average();
        Pixel* destination = result.row(y);
        for (int x = 0; x < width; ++x) {
            WeightedSum sum;
            for (int tap = across.first[x]; tap < across.first[x + 1]; ++tap) {
                sum.add(averaged[across.taps[tap].source], across.taps[tap].weight);
            }
            destination[x] = sum.average();
        }
    }
    return result;
}

void Bitmap::flip(bool horizontally, bool vertically) {
    if (vertically) std::ranges::reverse(pixels_);
    if (horizontally == vertically) return;
    for (int y = 0; y < height_; ++y) std::reverse(row(y), row(y) + width_);
}

}  // namespace engine
