#include "engine/render/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#include <sys/mman.h>

namespace engine {
namespace {

using Pixel = Bitmap::Pixel;

constexpr Pixel kFull = 255;
constexpr int kChannelBits = 8;
constexpr Pixel kWeightTotal = 1 << kChannelBits;
/// Blue and red of a pixel; the others are green and alpha.
constexpr Pixel kEvenChannels = 0x00FF00FF;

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

/// A pixel's four channels, each in a lane of 16 bits with room for a weighted sum: the weights of a pixel's taps add
/// up to 256, so that a sum of bytes and its rounding never reaches the next lane. One multiplication weighs all four.
using Lanes = std::uint64_t;
constexpr Lanes kLaneBytes = 0x00FF00FF00FF00FF;
constexpr Lanes kRoundingHalves = 0x0080008000800080;
/// Takes green and alpha from their bytes to the upper two lanes.
constexpr int kOddChannelsShift = 24;

Lanes spread(Pixel pixel) {
    return (pixel & kEvenChannels) | static_cast<Lanes>(pixel & ~kEvenChannels) << kOddChannelsShift;
}

/// The rounded average of a weighted sum of spread pixels, spread again.
Lanes averageOf(Lanes sum) {
    return (sum + kRoundingHalves) >> kChannelBits & kLaneBytes;
}

Pixel gathered(Lanes lanes) {
    return static_cast<Pixel>(lanes & kEvenChannels) |
           (static_cast<Pixel>(lanes >> kOddChannelsShift) & ~kEvenChannels);
}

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

/// Up to this many taps, a pixel's sum is made in one pass with the taps unrolled.
constexpr int kMostSummedTaps = 4;

/// The taps of a run of pixels, relative to the first column, each pixel's padded with taps of no weight to as many as
/// any of them has. A tap of no weight adds nothing, so each sum stays what it was.
struct PaddedTaps {
    int perPixel = 0;
    std::vector<int> sources;
    std::vector<Pixel> weights;
};

PaddedTaps paddedTaps(const Filter& filter, int begin, int end, int firstSource) {
    PaddedTaps padded;
    for (int i = begin; i < end; ++i)
        padded.perPixel = std::max(padded.perPixel, filter.first[i + 1] - filter.first[i]);
    if (padded.perPixel > kMostSummedTaps) return padded;
    for (int i = begin; i < end; ++i) {
        for (int tap = filter.first[i]; tap < filter.first[i] + padded.perPixel; ++tap) {
            const bool isReal = tap < filter.first[i + 1];
            padded.sources.push_back(filter.taps[isReal ? tap : filter.first[i]].source - firstSource);
            padded.weights.push_back(isReal ? filter.taps[tap].weight : 0);
        }
    }
    return padded;
}

template <int kTaps>
void sumDown(const std::array<const Pixel*, kMostSummedTaps>& rows, const std::array<Pixel, kMostSummedTaps>& weights,
             Lanes* averaged, int count) {
    for (int x = 0; x < count; ++x) {
        Lanes sum = 0;
        for (int tap = 0; tap < kTaps; ++tap) sum += spread(rows[tap][x]) * weights[tap];
        averaged[x] = averageOf(sum);
    }
}

template <int kTaps>
void sumAcross(const Lanes* averaged, const PaddedTaps& taps, Pixel* destination, int count) {
    const int* source = taps.sources.data();
    const Pixel* weight = taps.weights.data();
    for (int x = 0; x < count; ++x, source += kTaps, weight += kTaps) {
        Lanes sum = 0;
        for (int tap = 0; tap < kTaps; ++tap) sum += averaged[source[tap]] * weight[tap];
        destination[x] = gathered(averageOf(sum));
    }
}

/// Smaller blocks come from the heap: a mapping costs a call to the system and a fault on each page's first touch.
constexpr std::size_t kSmallestMapped = 256 << 10;

class MappedMemory final : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        if (bytes < kSmallestMapped) return std::pmr::new_delete_resource()->allocate(bytes, alignment);
        // A mapping begins on a page, which is aligned enough for pixels.
        void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::bad_alloc();
        return memory;
    }

    void do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) override {
        if (bytes < kSmallestMapped) {
            std::pmr::new_delete_resource()->deallocate(memory, bytes, alignment);
        } else {
            munmap(memory, bytes);
        }
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

}  // namespace

std::pmr::memory_resource* mappedMemory() {
    // Never destroyed: pictures may be let go of while the program's statics are destroyed.
    static auto* const memory = new MappedMemory;
    return memory;
}

Bitmap::Bitmap(int width, int height, std::pmr::memory_resource* memory)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, memory) {}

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
    const PaddedTaps acrossWindow = paddedTaps(across, window.x, window.x + window.width, firstColumn);
    std::vector<Lanes> columns(columnCount);
    // Each column's average serves every destination pixel whose taps reach it.
    std::vector<Lanes> averages(columnCount);
    std::array<const Pixel*, kMostSummedTaps> tapRows{};
    std::array<Pixel, kMostSummedTaps> tapWeights{};
    for (int y = 0; y < window.height; ++y) {
        const int firstTap = down.first[window.y + y];
        const int tapCount = down.first[window.y + y + 1] - firstTap;
        for (int tap = 0; tap < std::min(tapCount, kMostSummedTaps); ++tap) {
            tapRows[tap] = row(part.y + down.taps[firstTap + tap].source) + part.x + firstColumn;
            tapWeights[tap] = down.taps[firstTap + tap].weight;
        }
        Lanes* const averaged = averages.data();
        // A pixel of one tap has its whole weight, which leaves that row as it is.
        if (tapCount == 1) std::transform(tapRows[0], tapRows[0] + columnCount, averaged, spread);
        if (tapCount == 2) sumDown<2>(tapRows, tapWeights, averaged, columnCount);
        if (tapCount == 3) sumDown<3>(tapRows, tapWeights, averaged, columnCount);
        if (tapCount == 4) sumDown<4>(tapRows, tapWeights, averaged, columnCount);
        if (tapCount > kMostSummedTaps) {
            std::ranges::fill(columns, 0);
            Lanes* const sums = columns.data();
            for (int tap = firstTap; tap < firstTap + tapCount; ++tap) {
                const auto [sourceY, weight] = down.taps[tap];
                const Pixel* source = row(part.y + sourceY) + part.x + firstColumn;
                for (int x = 0; x < columnCount; ++x) sums[x] += spread(source[x]) * weight;
            }
            for (int x = 0; x < columnCount; ++x) averaged[x] = averageOf(sums[x]);
        }
        Pixel* destination = result.row(y);
        if (width == part.width) {
            std::transform(averaged + window.x - firstColumn, averaged + window.x - firstColumn + window.width,
                           destination, gathered);
            continue;
        }
        switch (acrossWindow.perPixel) {
        case 1: sumAcross<1>(averaged, acrossWindow, destination, window.width); break;
        case 2: sumAcross<2>(averaged, acrossWindow, destination, window.width); break;
        case 3: sumAcross<3>(averaged, acrossWindow, destination, window.width); break;
        case 4: sumAcross<4>(averaged, acrossWindow, destination, window.width); break;
        default:
            for (int x = 0; x < window.width; ++x) {
                Lanes sum = 0;
                for (int tap = across.first[window.x + x]; tap < across.first[window.x + x + 1]; ++tap) {
                    sum += averaged[across.taps[tap].source - firstColumn] * across.taps[tap].weight;
                }
                destination[x] = gathered(averageOf(sum));
            }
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
