#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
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

constexpr int kLevels = kFull + 1;

/// A premultiplied colour's straight value, rounded and at most full, by alpha and colour.
const std::array<std::uint8_t, kLevels * kLevels>& unpremultipliedColors() {
    static const auto table = [] {
        std::array<std::uint8_t, kLevels * kLevels> colors{};
        for (Pixel alpha = 1; alpha <= kFull; ++alpha) {
            for (Pixel color = 0; color <= kFull; ++color) {
                colors[alpha * kLevels + color] =
                    static_cast<std::uint8_t>(std::min(kFull, (color * kFull + alpha / 2) / alpha));
            }
        }
        return colors;
    }();
    return table;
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
    const std::array<std::uint8_t, kLevels* kLevels>& undone = unpremultipliedColors();
    for (Pixel& pixel : pixels_) {
        const Pixel alpha = alphaOf(pixel);
        if (alpha == 0 || alpha == kFull) continue;
        const std::uint8_t* const ofAlpha = undone.data() + alpha * kLevels;
        pixel = withEachColor(pixel, [ofAlpha](Pixel color) { return Pixel{ofAlpha[color]}; });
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

Bitmap Bitmap::resampled(const PixelRect& part, int width, int height, const PixelRect& window) const {
    Bitmap result(window.width, window.height);
    if (result.pixels_.empty()) return result;
    if (width == part.width && height == part.height) {
        for (int y = 0; y < window.height; ++y) {
            std::copy_n(row(part.y + window.y + y) + part.x + window.x, window.width, result.row(y));
        }
        return result;
    }
    const Filter across = makeFilter(part.width, width);
    const Filter down = makeFilter(part.height, height);
    // The taps of each pixel, and of each pixel after it, lie further on, so these are the columns that the window
    // reaches.
    const int firstColumn = across.taps[across.first[window.x]].source;
    const int columnCount = across.taps[across.first[window.x + window.width] - 1].source - firstColumn + 1;
    std::vector<WeightedSum> columns(columnCount);
    // Each column's average serves every destination pixel whose taps reach it.
    std::vector<Pixel> averages(columnCount);
    for (int y = 0; y < window.height; ++y) {
        const int firstTap = down.first[window.y + y];
        const int endTap = down.first[window.y + y + 1];
        // A pixel of one tap has its whole weight, which leaves that row as it is.
        const Pixel* averaged = row(part.y + down.taps[firstTap].source) + part.x + firstColumn;
        if (endTap - firstTap == 2) {
            // As when enlarging: each column is one sum, made in one pass.
            const auto [firstY, firstWeight] = down.taps[firstTap];
            const auto [secondY, secondWeight] = down.taps[firstTap + 1];
            const Pixel* first = row(part.y + firstY) + part.x + firstColumn;
            const Pixel* second = row(part.y + secondY) + part.x + firstColumn;
            Pixel* const averagedHere = averages.data();
            for (int x = 0; x < columnCount; ++x) {
                WeightedSum sum;
                sum.add(first[x], firstWeight);
                sum.add(second[x], secondWeight);
                averagedHere[x] = sum.average();
            }
            averaged = averagedHere;
        } else if (endTap - firstTap > 2) {
            std::ranges::fill(columns, WeightedSum{});
            WeightedSum* const sums = columns.data();
            for (int tap = firstTap; tap < endTap; ++tap) {
                const auto [sourceY, weight] = down.taps[tap];
                const Pixel* source = row(part.y + sourceY) + part.x + firstColumn;
                for (int x = 0; x < columnCount; ++x) sums[x].add(source[x], weight);
            }
            Pixel* const averagedHere = averages.data();
            for (int x = 0; x < columnCount; ++x) averagedHere[x] = sums[x].average();
            averaged = averagedHere;
        }
        Pixel* destination = result.row(y);
        if (width == part.width) {
            std::copy_n(averaged + window.x - firstColumn, window.width, destination);
            continue;
        }
        for (int x = 0; x < window.width; ++x) {
            WeightedSum sum;
            const int firstAcross = across.first[window.x + x];
            if (across.first[window.x + x + 1] - firstAcross == 2) {
                const Tap& left = across.taps[firstAcross];
                const Tap& right = across.taps[firstAcross + 1];
                sum.add(averaged[left.source - firstColumn], left.weight);
                sum.add(averaged[right.source - firstColumn], right.weight);
                destination[x] = sum.average();
                continue;
            }
            for (int tap = firstAcross; tap < across.first[window.x + x + 1]; ++tap) {
                sum.add(averaged[across.taps[tap].source - firstColumn], across.taps[tap].weight);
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
