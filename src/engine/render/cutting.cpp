#include "engine/render/cutting.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// Fewer pixels than this in a band would cost more in starting its thread than they save.
constexpr int kLeastPixelsPerBand = 32 * 1024;
/// Others share the cores: the decoding ahead, and SDL's drawing of the frame once the cut is made.
constexpr int kMostBands = 4;
/// The bleeding into a transparent pixel reads its neighbours, so each band is made with a row of each neighbouring
/// band.
constexpr int kBorrowedRows = 1;

std::atomic<std::chrono::steady_clock::rep> ticksWaited{0};

/// Makes the rows [first, end) of the window as they are drawn.
bool cutBand(const Bitmap& picture, const CutShape& shape, const PixelRows& rows, int first, int end) {
    const PixelRect& window = shape.window;
    const int made = std::max(first - kBorrowedRows, 0);
    const int madeEnd = std::min(end + kBorrowedRows, window.height);
    // The window before flipping, in the cut before flipping.
    const int left = shape.flipX ? shape.width - window.x - window.width : window.x;
    const int windowTop = shape.flipY ? shape.height - window.y - window.height : window.y;
    const int top = shape.flipY ? windowTop + window.height - madeEnd : windowTop + made;
    Bitmap band = picture.resampled(shape.part, shape.width, shape.height, {left, top, window.width, madeEnd - made});
    band.flip(shape.flipX, shape.flipY);
    const bool opaque = band.isOpaque();
    // Unpremultiplying leaves an opaque pixel as it is, and bleeds only into transparent ones.
    if (!opaque) band.unpremultiply();
    for (int y = first; y < end; ++y) std::copy_n(band.row(y - made), window.width, rows.row(y));
    return opaque;
}

}  // namespace

bool cutInto(const Bitmap& picture, const CutShape& shape, const PixelRows& rows) {
    const long long pixels = static_cast<long long>(shape.window.width) * shape.window.height;
    const auto bands =
        static_cast<int>(std::clamp(pixels / kLeastPixelsPerBand, 1LL, static_cast<long long>(kMostBands)));
    return cutInto(picture, shape, rows, bands);
}

bool cutInto(const Bitmap& picture, const CutShape& shape, const PixelRows& rows, int bands) {
    const int height = shape.window.height;
    bands = std::clamp(bands, 1, std::max(height, 1));
    const auto boundary = [&](int band) { return static_cast<int>(static_cast<long long>(height) * band / bands); };
    std::vector<std::future<bool>> others;
    for (int band = 1; band < bands; ++band) {
        others.push_back(std::async(std::launch::async, cutBand, std::cref(picture), std::cref(shape), std::cref(rows),
                                    boundary(band), boundary(band + 1)));
    }
    bool opaque = cutBand(picture, shape, rows, 0, boundary(1));
    const auto start = std::chrono::steady_clock::now();
    for (std::future<bool>& other : others) opaque = other.get() && opaque;
    ticksWaited += (std::chrono::steady_clock::now() - start).count();
    return opaque;
}

double secondsWaitedForBands() {
    return std::chrono::duration<double>(std::chrono::steady_clock::duration{ticksWaited.load()}).count();
}

}  // namespace engine
