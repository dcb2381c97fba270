#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/director.h"
#include "engine/render/cutting.h"
#include "engine/render/picture_store.h"

namespace engine {
namespace {

/// The cuts that the last frame did not draw are dropped when they hold more pixels than this.
constexpr std::int64_t kIdlePixelBudget = 3'000'000;
/// Anything drawn larger than this is mostly off the screen, and is left to SDL to stretch.
constexpr int kLongestExactSide = 4096;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;
constexpr float kUprightTolerance = 1e-4f;
/// How long the drawing of a frame may take with the cutting ahead. A fade's own frame takes some 10 ms at twice the
/// size, and the rest of a 25 ms frame is left for its work.
constexpr std::chrono::milliseconds kDrawingWithCuttingAhead{16};

int rounded(float value) {
    return static_cast<int>(std::floor(value + 0.5f));
}

/// Rounds the edges, so that rectangles that touch still touch.
SDL_Rect snapped(const Rect& rect) {
    const int left = rounded(rect.minX());
    const int top = rounded(rect.minY());
    return {left, top, rounded(rect.maxX()) - left, rounded(rect.maxY()) - top};
}

bool isUpright(const Transform& transform) {
    return std::abs(transform.b) + std::abs(transform.c) < kUprightTolerance;
}

/// Where a stamp lands in the output.
struct Placement {
    SDL_Rect rect;
    /// Clockwise about the rectangle's centre.
    float degrees = 0;
    bool flipX = false;
    bool flipY = false;
};

/// The transform turns y upside down, so an unflipped picture has a negative determinant.
Placement placementOf(const Transform& toPixels, const Rect& destination) {
    const Size size{std::hypot(toPixels.a, toPixels.b) * destination.size.width,
                    std::hypot(toPixels.c, toPixels.d) * destination.size.height};
    const Point corner = toPixels.apply(destination.center()) - size.center();
    // The size is rounded by itself, so that something that only moves keeps its cut.
    const SDL_Rect rect{rounded(corner.x), rounded(corner.y), rounded(size.width), rounded(size.height)};
    if (isUpright(toPixels)) return {.rect = rect, .flipX = (toPixels.a < 0), .flipY = (toPixels.d > 0)};
    const bool mirrored = toPixels.a * toPixels.d - toPixels.b * toPixels.c > 0;
    return {rect, std::atan2(toPixels.b, toPixels.a) * kDegreesPerRadian, false, mirrored};
}

constexpr int kRedShift = 16;
constexpr int kGreenShift = 8;
/// Red and blue of a pixel of the software renderer's target, each in a lane of 16 bits.
constexpr Bitmap::Pixel kEvenBytes = 0x00FF00FF;
constexpr Bitmap::Pixel kByteMask = 0xFF;
constexpr Bitmap::Pixel kOneInEachLane = 0x00010001;
constexpr int kByteBits = 8;
/// Only such a texture can be read back, which the software renderer does without a copy.
constexpr SDL_TextureAccess kReadableAccess = SDL_TEXTUREACCESS_STREAMING;

/// Each 16-bit lane divided by 255, rounded down: exact for any product of two bytes.
Bitmap::Pixel perLaneOf255(Bitmap::Pixel lanes) {
    return (lanes + kOneInEachLane + (lanes >> kByteBits & kEvenBytes)) >> kByteBits & kEvenBytes;
}

/// A pixel's share of a colour, and how much of the target's colour it keeps, out of 255.
struct Blended {
    Bitmap::Pixel shares;
    Bitmap::Pixel kept;
};

/// What SDL's software renderer blends in of a colour at an opacity, each channel rounded down, and how much of the
/// target it keeps.
Blended blendedAt(Bitmap::Pixel color, Bitmap::Pixel alpha) {
    return {perLaneOf255(alpha * (color & kEvenBytes)) | perLaneOf255(alpha * (color >> kGreenShift & kByteMask))
                                                             << kGreenShift,
            kOpaque - alpha};
}

/// The target's pixel with that share of a colour blended in, and its own share kept, each rounded down.
Bitmap::Pixel blendedInto(Bitmap::Pixel pixel, const Blended& in) {
    return ((in.shares & kEvenBytes) + perLaneOf255(in.kept * (pixel & kEvenBytes))) |
           ((in.shares >> kGreenShift & kByteMask) + perLaneOf255(in.kept * (pixel >> kGreenShift & kByteMask)))
               << kGreenShift;
}

/// Each byte of a pixel times a factor of at most 255, divided by 256.
Bitmap::Pixel eachByteTimes(Bitmap::Pixel pixel, Bitmap::Pixel factor) {
    return ((pixel & kEvenBytes) * factor >> kByteBits & kEvenBytes) |
           ((pixel >> kByteBits & kEvenBytes) * factor & ~kEvenBytes);
}

/// Blends pixels of a picture into a row of the target by their own alpha, as SDL's software renderer does it when
/// neither colour nor opacity is modulated: all four bytes, the alpha of the target too, are each share divided by 256
/// and rounded down, and an opaque pixel is copied whole. A transparent one leaves the target unread.
void blendByOwnAlpha(Bitmap::Pixel* row, const Bitmap::Pixel* pixels, int count) {
    for (int x = 0; x < count; ++x) {
        const Bitmap::Pixel pixel = pixels[x];
        const Bitmap::Pixel alpha = pixel >> Bitmap::kAlphaShift;
        if (alpha == 0) continue;
        row[x] = alpha == kOpaque ? pixel
                                  : eachByteTimes(pixel | Bitmap::Pixel{kOpaque} << Bitmap::kAlphaShift, alpha) +
                                        eachByteTimes(row[x], kOpaque - alpha);
    }
}

/// Whether a cut is drawn upright at its own size, and is wider and taller than the whole output. A cut of another
/// size is stretched by SDL, and a turned one turned, which wants all of it.
bool outgrowsOutput(const Placement& placement, int cutWidth, int cutHeight, int outputWidth, int outputHeight) {
    return placement.degrees == 0 && cutWidth == placement.rect.w && cutHeight == placement.rect.h &&
           placement.rect.w > outputWidth && placement.rect.h > outputHeight;
}

PixelRect partOf(const Bitmap& bitmap, const Rect& source) {
    const Rect whole{{}, {static_cast<float>(bitmap.width()), static_cast<float>(bitmap.height())}};
    const SDL_Rect part = snapped(whole.intersection({source.origin * kPixelsPerPoint, source.size * kPixelsPerPoint}));
    return {part.x, part.y, part.w, part.h};
}

SDL_Vertex vertexAt(Point point, Color4 color) {
    return {{point.x, point.y}, {color.r, color.g, color.b, color.a}, {}};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target && target->format->format == SDL_PIXELFORMAT_RGB888 ? target : nullptr) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    isSoftware_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Where something draws, pictures are worth decoding before they are drawn.
    PictureFile::startDecodingAhead();
}

Transform Renderer::toPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const float scale = std::min(width / kDesignSize.width, height / kDesignSize.height);
    const Size used = kDesignSize * scale;
    const Point bars{std::floor((width - used.width) / 2), std::floor((height - used.height) / 2)};
    return {.a = scale, .d = -scale, .tx = bars.x, .ty = bars.y + used.height};
}

void Renderer::drawFrame() {
    const auto start = std::chrono::steady_clock::now();
    if (textureGeneration_ != director().textureGeneration()) cuts_.clear();
    textureGeneration_ = director().textureGeneration();
    ++frame_;
    toPixels_ = toPixels();
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    SDL_SetRenderDrawColor(renderer_, kBlack.r, kBlack.g, kBlack.b, kOpaque);
    SDL_RenderClear(renderer_);
    pushClip({{}, kDesignSize});
    director().draw(*this);
    popClip();
    SDL_RenderFlush(renderer_);
    cutAhead(start);
    dropUnusedCuts();
}

void Renderer::cutAhead(std::chrono::steady_clock::time_point drawingStart) {
    Scene* coming = director().sceneToCome();
    if (!coming) return;
    cuttingAheadUntil_ = drawingStart + kDrawingWithCuttingAhead;
    pushClip({{}, kDesignSize});
    coming->visit(*this, {});
    popClip();
    cuttingAheadUntil_.reset();
}

void Renderer::stamp(const Transform& toWorld, const Stamp& stamp) {
    if (stamp.tint.a == 0 || !toWorld.apply(stamp.destination).intersects(clips_.back())) return;
    if (hurriedFor_) {
        if (stamp.texture != hurriedFor_ && !stamp.texture->hasPixelsAtHand()) stamp.texture->decodeForThisFrame();
        return;
    }
    if (cuttingAheadUntil_ &&
        (!stamp.texture->hasPixelsAtHand() || std::chrono::steady_clock::now() >= *cuttingAheadUntil_)) {
        return;
    }
    // Pictures that appear in a frame are decoded at once by as many threads as there are, not one after another on
    // this one: two that appeared together at the table took half a frame.
    if (!stamp.texture->hasPixelsAtHand()) hurryPicturesOfTheFrame(*stamp.texture);
    const Placement placement = placementOf(toWorld.then(toPixels_), stamp.destination);
    const PixelRect part = partOf(stamp.texture->pixels(), stamp.source);
    if (part.isEmpty() || SDL_RectEmpty(&placement.rect)) return;
    CutKey key{stamp.texture,
               part,
               cutLength(part.width, placement.rect.w),
               cutLength(part.height, placement.rect.h),
               stamp.flipX != placement.flipX,
               stamp.flipY != placement.flipY,
               {}};
    key.window = {0, 0, key.width, key.height};
    SDL_Rect destination = placement.rect;
    if (outgrowsOutput(placement, key.width, key.height, outputWidth_, outputHeight_)) {
        // Only what lies within the clip is cut. As it grows, the rest would cost most of the frame.
        const SDL_Rect clip = snapped(toPixels_.apply(clips_.back()));
        if (!SDL_IntersectRect(&placement.rect, &clip, &destination)) return;
        key.window = {destination.x - placement.rect.x, destination.y - placement.rect.y, destination.w, destination.h};
    }
    const Cut& cut = cutFor(*stamp.texture, key);
    if (cuttingAheadUntil_) return;
    SDL_Texture* texture = cut.texture.get();
    const bool covers = cut.opaque && stamp.tint.a == kOpaque && placement.degrees == 0;
    // SDL's own way with a faded picture takes four times as long as one without alpha: half a frame at twice the
    // size when the picture fills the window. A translucent one at full opacity, such as a dialog's, SDL blends on
    // this thread alone, which at twice the size took a third of a frame for the dialogs of the mini-game.
    if (target_ && !covers && stamp.blend == Blend::Normal && placement.degrees == 0 && stamp.tint.rgb() == kWhite &&
        key.window.width == destination.w && key.window.height == destination.h) {
        return copyIntoTarget(texture, destination, stamp.tint.a);
    }
    const SDL_BlendMode normal = covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(texture, stamp.blend == Blend::Additive ? SDL_BLENDMODE_ADD : normal);
    SDL_SetTextureColorMod(texture, stamp.tint.r, stamp.tint.g, stamp.tint.b);
    SDL_SetTextureAlphaMod(texture, stamp.tint.a);
    SDL_RenderCopyEx(renderer_, texture, nullptr, &destination, placement.degrees, nullptr, SDL_FLIP_NONE);
}

void Renderer::hurryPicturesOfTheFrame(const Texture& first) {
    if (std::exchange(hurriedFrame_, frame_) == frame_) return;
    // The whole frame again, drawing nothing, from outside the clips of the drawing that this interrupts, which goes
    // on as it was however this ends.
    struct Interruption {
        Renderer& renderer;
        std::vector<Rect> clips = std::exchange(renderer.clips_, {});

        ~Interruption() {
            renderer.hurriedFor_ = nullptr;
            renderer.clips_ = std::move(clips);
            renderer.applyClip();
        }
    } interruption{*this};
    hurriedFor_ = &first;
    pushClip({{}, kDesignSize});
    director().draw(*this);
}

int Renderer::cutLength(int sourceLength, int drawnLength) const {
    if (isSoftware_ && drawnLength <= kLongestExactSide) return drawnLength;
    // A graphics card's filter is sound down to half size.
    int length = sourceLength;
    while (length >= 2 * drawnLength) length /= 2;
    return length;
}

const Renderer::Cut& Renderer::cutFor(Texture& texture, const CutKey& key) {
    Cut& cut = cuts_[key];
    cut.lastFrame = frame_;
    // A cut without a source is new, or was made of an earlier texture at the same address.
    if (cut.source) return cut;
    const CutShape shape{key.part, key.width, key.height, key.flipX, key.flipY, key.window};
    const int bands = bandsFor(std::int64_t{key.window.width} * key.window.height);
    cut.texture.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, target_ ? kReadableAccess : SDL_TEXTUREACCESS_STATIC,
                          key.window.width, key.window.height),
        SDL_DestroyTexture);
    SDL_SetTextureScaleMode(cut.texture.get(), SDL_ScaleModeLinear);
    void* pixels = nullptr;
    int pitch = 0;
    if (target_ && SDL_LockTexture(cut.texture.get(), nullptr, &pixels, &pitch) == 0) {
        // The software renderer's texture is its own pixels, which are cut into as they lie, with nothing to upload.
        cut.opaque =
            cutInto(texture.pixels(), shape,
                    {static_cast<Bitmap::Pixel*>(pixels), pitch / static_cast<int>(sizeof(Bitmap::Pixel))}, bands);
        SDL_UnlockTexture(cut.texture.get());
        cut.source = &texture;
        return cut;
    }
    Bitmap bitmap(key.window.width, key.window.height);
    cut.opaque = cutInto(texture.pixels(), shape, {bitmap.row(0), bitmap.width()}, bands);
    SDL_UpdateTexture(cut.texture.get(), nullptr, bitmap.row(0), bitmap.bytesPerRow());
    cut.source = &texture;
    return cut;
}

void Renderer::dropUnusedCuts() {
    std::int64_t idlePixels = 0;
    for (const auto& [key, cut] : cuts_) {
        idlePixels += cut.lastFrame == frame_ ? 0 : key.window.width * key.window.height;
    }
    std::erase_if(cuts_, [&](const auto& entry) {
        return !entry.second.source || (idlePixels > kIdlePixelBudget && entry.second.lastFrame != frame_);
    });
}

void Renderer::fill(const Transform& toWorld, const Rect& rect, Color4 bottom, Color4 top) {
    if ((bottom.a == 0 && top.a == 0) || clips_.back().isEmpty() || cuttingAheadUntil_ || hurriedFor_) return;
    const Transform transform = toWorld.then(toPixels_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (bottom == top && isUpright(transform)) {
        const SDL_Rect area = snapped(toPixels_.apply(toWorld.apply(rect).intersection(clips_.back())));
        if (SDL_RectEmpty(&area)) return;
        if (target_) return fillTarget(area, top);
        SDL_SetRenderDrawColor(renderer_, top.r, top.g, top.b, top.a);
        SDL_RenderFillRect(renderer_, &area);
        return;
    }
    const SDL_Vertex corners[] = {vertexAt(transform.apply(rect.origin), bottom),
                                  vertexAt(transform.apply(Point{rect.maxX(), rect.minY()}), bottom),
                                  vertexAt(transform.apply(Point{rect.maxX(), rect.maxY()}), top),
                                  vertexAt(transform.apply(Point{rect.minX(), rect.maxY()}), top)};
    constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, corners, std::ssize(corners), kTriangles, std::ssize(kTriangles));
}

template <class BlendRow>
void Renderer::blendIntoTarget(const SDL_Rect& area, BlendRow blendRow) {
    const SDL_Rect clip = snapped(toPixels_.apply(clips_.back()));
    SDL_Rect blended;
    if (!SDL_IntersectRect(&area, &clip, &blended)) return;
    // Whatever SDL has been asked to draw lies below.
    SDL_RenderFlush(renderer_);
    auto* const pixels = static_cast<Bitmap::Pixel*>(target_->pixels);
    const int pixelsPerRow = target_->pitch / static_cast<int>(sizeof(Bitmap::Pixel));
    // Each pixel is blended by itself, so bands of rows can be blended at once.
    inBands(blended.h, bandsFor(std::int64_t{blended.w} * blended.h), [&](int, int first, int end) {
        for (int y = blended.y + first; y < blended.y + end; ++y) {
            blendRow(pixels + static_cast<std::ptrdiff_t>(y) * pixelsPerRow + blended.x, blended.w, blended.x, y);
        }
    });
}

void Renderer::fillTarget(const SDL_Rect& area, Color4 color) {
    const Bitmap::Pixel rgb = Bitmap::Pixel{color.r} << kRedShift | Bitmap::Pixel{color.g} << kGreenShift | color.b;
    const Blended in = blendedAt(rgb, color.a);
    blendIntoTarget(area, [in](Bitmap::Pixel* row, int count, int, int) {
        for (int x = 0; x < count; ++x) row[x] = blendedInto(row[x], in);
    });
}

void Renderer::copyIntoTarget(SDL_Texture* texture, const SDL_Rect& destination, std::uint8_t opacity) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    const auto* const cut = static_cast<const Bitmap::Pixel*>(pixels);
    const int pixelsPerRow = pitch / static_cast<int>(sizeof(Bitmap::Pixel));
    const auto cutAt = [=](int x, int y) {
        return cut + static_cast<std::ptrdiff_t>(y - destination.y) * pixelsPerRow + (x - destination.x);
    };
    if (opacity == kOpaque) {
        blendIntoTarget(destination, [cutAt](Bitmap::Pixel* row, int count, int left, int y) {
            blendByOwnAlpha(row, cutAt(left, y), count);
        });
    } else {
        blendIntoTarget(destination, [cutAt, opacity](Bitmap::Pixel* row, int count, int left, int y) {
            const Bitmap::Pixel* const in = cutAt(left, y);
            for (int x = 0; x < count; ++x) {
                row[x] = blendedInto(row[x], blendedAt(in[x], perLaneOf255((in[x] >> Bitmap::kAlphaShift) * opacity)));
            }
        });
    }
    SDL_UnlockTexture(texture);
}

void Renderer::pushClip(const Rect& worldRect) {
    const Rect clip = clips_.empty() ? worldRect : worldRect.intersection(clips_.back());
    // SDL takes a clip of no pixels for no clip at all.
    const SDL_Rect pixels = snapped(toPixels_.apply(clip));
    clips_.push_back(SDL_RectEmpty(&pixels) ? Rect{} : clip);
    applyClip();
}

void Renderer::popClip() {
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    const SDL_Rect clip = clips_.empty() ? SDL_Rect{} : snapped(toPixels_.apply(clips_.back()));
    SDL_RenderSetClipRect(renderer_, clips_.empty() ? nullptr : &clip);
}

}  // namespace engine
