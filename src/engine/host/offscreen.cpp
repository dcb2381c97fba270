/*
 * Draws frames into a bitmap in memory and reads them back as pixels, colours or a PNG file. The
 * software renderer's target surface shares the bitmap's memory, so `draw` leaves its result where
 * the readers look, with no copy in between. What they return is the frame of the last `draw`.
 */
#include "engine/host/offscreen.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/handle.h"
#include "engine/render/renderer.h"

namespace engine {

struct Offscreen::Parts {
    explicit Parts(Size size)
        : bitmap(std::lround(size.width), std::lround(size.height)),
          surface(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width(), bitmap.height(), 0,
                                                     bitmap.bytesPerRow(), SDL_PIXELFORMAT_RGB888)),
          software(SDL_CreateSoftwareRenderer(surface.get())),
          renderer(software.get(), surface.get()) {}

    // The order matters: each member is built from those before it, and destruction in reverse
    // frees the bitmap only after the surface and renderers that use its memory.
    Bitmap bitmap;
    Handle<SDL_Surface, SDL_FreeSurface> surface;
    Handle<SDL_Renderer, SDL_DestroyRenderer> software;
    Renderer renderer;
};

Offscreen::Offscreen(Size pixels) : parts_(std::make_unique<Parts>(pixels)) {}

Offscreen::~Offscreen() = default;

void Offscreen::draw() {
    parts_->renderer.drawFrame();
}

std::span<const std::uint32_t> Offscreen::pixels() const {
    const Bitmap& bitmap = parts_->bitmap;
    return {bitmap.row(0), bitmap.row(bitmap.height())};
}

Point Offscreen::toDesign(Point pixel) const {
    return parts_->renderer.toDesign(pixel);
}

Color Offscreen::colorAt(Point point) const {
    const Bitmap& bitmap = parts_->bitmap;
    const Point pixel = parts_->renderer.toPixels().apply(point);
    // A point outside the bitmap takes the nearest edge pixel: at a width of 100, x = 100.0
    // becomes 99.
    const int x = std::clamp(static_cast<int>(pixel.x), 0, bitmap.width() - 1);
    const int y = std::clamp(static_cast<int>(pixel.y), 0, bitmap.height() - 1);
    Color color;
    SDL_GetRGB(bitmap.row(y)[x], parts_->surface->format, &color.r, &color.g, &color.b);
    return color;
}

bool Offscreen::savePng(const std::string& path) const {
    const Handle<SDL_Surface, SDL_FreeSurface> rgb{
        SDL_ConvertSurfaceFormat(parts_->surface.get(), SDL_PIXELFORMAT_RGB24, 0)};
    return rgb && IMG_SavePNG(rgb.get(), path.c_str()) == 0;
}

}  // namespace engine
