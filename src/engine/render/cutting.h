#pragma once

#include <cstdint>
#include <functional>

#include "engine/render/bitmap.h"

namespace engine {

/// What a cut holds: a part of a picture at a size, flipped as it is drawn, and of that only a window.
struct CutShape {
    PixelRect part;
    int width = 0;
    int height = 0;
    bool flipX = false;
    bool flipY = false;
    /// Taken from the cut as it is drawn, after flipping.
    PixelRect window;
};

/// Pixels of another's, row by row with a stride between rows, such as a texture's.
struct PixelRows {
    Bitmap::Pixel* first = nullptr;
    int pixelsPerRow = 0;

    Bitmap::Pixel* row(int y) const { return first + static_cast<std::ptrdiff_t>(y) * pixelsPerRow; }
};

/// How many bands of rows are worth making at once, of so many pixels in all.
int bandsFor(std::int64_t pixels);

/// Calls `make(band, first, end)` for each band of the rows [0, rows), which together cover them, and returns when all
/// are made. The first band is made here, and the others by a few workers that are started once for the whole
/// program, or here as well when no worker is free or none could be started. What a band throws is thrown here once
/// every band is made.
void inBands(int rows, int bands, const std::function<void(int band, int first, int end)>& make);

/// Writes the window of a premultiplied picture's cut into `rows`, ready to draw: resampled, flipped, and unless it
/// is opaque unpremultiplied, with its transparent pixels bled into. Made in that many bands of rows, it gives the very
/// pixels of the cut made whole. Says whether the cut is opaque.
bool cutInto(const Bitmap& picture, const CutShape& shape, const PixelRows& rows, int bands);

/// How long the callers of `inBands` have waited for the bands that workers were making, in seconds, since the
/// process began. It is not processor time, so whoever measures frames by that adds it.
double secondsWaitedForBands();

}  // namespace engine
