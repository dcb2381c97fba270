#include "engine/render/cutting.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <system_error>
#include <vector>

namespace engine {
namespace {

/// Fewer pixels than this in a band would cost more in starting its thread than they save.
constexpr std::int64_t kLeastPixelsPerBand = 32 * 1024;
/// Others share the cores: the decoding ahead, and SDL's drawing of the frame.
constexpr std::int64_t kMostBands = 4;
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

int bandsFor(std::int64_t pixels) {
    return static_cast<int>(std::clamp(pixels / kLeastPixelsPerBand, std::int64_t{1}, kMostBands));
}

void inBands(int rows, int bands, const std::function<void(int band, int first, int end)>& make) {
    bands = std::clamp(bands, 1, std::max(rows, 1));
    const auto boundary = [&](int band) { return static_cast<int>(std::int64_t{rows} * band / bands); };
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) {
        try {
            others.push_back(std::async(std::launch::async, make, band, boundary(band), boundary(band + 1)));
        } catch (const std::system_error&) {
            // No thread to be had: the band is made here, as it would be in a smaller whole.
            make(band, boundary(band), boundary(band + 1));
        }
    }
    make(0, 0, boundary(1));
    const auto start = std::chrono::steady_clock::now();
    for (std::future<void>& other : others) other.get();
    ticksWaited += (std::chrono::steady_clock::now() - start).count();
}

bool cutInto(const Bitmap& picture, const CutShape& shape, const PixelRows& rows, int bands) {
    std::vector<char> opaque(std::max(bands, 1), 1);
    inBands(shape.window.height, bands,
            [&](int band, int first, int end) { opaque[band] = cutBand(picture, shape, rows, first, end) ? 1 : 0; });
    return std::ranges::all_of(opaque, [](char isOpaque) { return isOpaque != 0; });
}

double secondsWaitedForBands() {
    return std::chrono::duration<double>(std::chrono::steady_clock::duration{ticksWaited.load()}).count();
}

}  // namespace engine
