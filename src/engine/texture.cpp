#include "engine/texture.h"

#include <algorithm>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/missing.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

using Stream = Handle<SDL_RWops, SDL_RWclose>;
using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

constexpr int kPngSizeOffset = 16;
/// No picture from outside needs more, and a small file may claim any size.
constexpr int kLongestOutsideSide = 2048;

Size pointsOf(Uint32 width, Uint32 height) {
    return {width / kPixelsPerPoint, height / kPixelsPerPoint};
}

std::optional<Size> pngSize(SDL_RWops* stream) {
    if (!stream || !IMG_isPNG(stream) || SDL_RWseek(stream, kPngSizeOffset, RW_SEEK_SET) < 0) return std::nullopt;
    const Uint32 width = SDL_ReadBE32(stream);
    const Uint32 height = SDL_ReadBE32(stream);
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return pointsOf(width, height);
}

/// Walks the file's segments up to its frame header; anything irregular on the way gives no size.
std::optional<Size> jpegSize(SDL_RWops* stream) {
    constexpr Uint16 kStartOfImage = 0xFFD8;
    constexpr Uint16 kBaselineFrame = 0xFFC0;
    constexpr Uint16 kProgressiveFrame = 0xFFC2;
    constexpr Uint16 kHuffmanTables = 0xFFC4;
    constexpr Uint16 kQuantisationTables = 0xFFDB;
    constexpr Uint16 kFill = 0xFFFF;
    if (SDL_ReadBE16(stream) != kStartOfImage) return std::nullopt;
    for (;;) {
        const Uint16 marker = SDL_ReadBE16(stream);
        const Uint16 length = SDL_ReadBE16(stream);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) break;
        const bool precedesFrame = marker == kHuffmanTables || (marker >= kQuantisationTables && marker != kFill);
        if (!precedesFrame || length < sizeof length) return std::nullopt;
        SDL_RWseek(stream, length - sizeof length, RW_SEEK_CUR);
    }
    SDL_ReadU8(stream);  // bits per sample
    const Uint16 height = SDL_ReadBE16(stream);
    const Uint16 width = SDL_ReadBE16(stream);
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return pointsOf(width, height);
}

Bitmap bitmapOf(Surface surface) {
    // Palettes and colour keys are beyond SDL_ConvertPixels.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), bitmap.bytesPerRow());
    bitmap.premultiply();
    return bitmap;
}

class FileTexture final : public Texture {
public:
    FileTexture(std::string path, Size size) : Texture(size), path_(std::move(path)) {}

private:
    Bitmap makePixels() const override {
        Surface surface{IMG_Load(path_.c_str())};
        if (!surface) recordMissing(Missing::Texture, path_);
        return bitmapOf(std::move(surface));
    }

    std::string path_;
};

class DecodedTexture final : public Texture {
public:
    explicit DecodedTexture(Bitmap bitmap)
        : Texture(pointsOf(bitmap.width(), bitmap.height())), bitmap_(std::move(bitmap)) {}

private:
    Bitmap makePixels() const override { return bitmap_; }

    Bitmap bitmap_;
};

bool isTooLarge(Size size) {
    return std::max(size.width, size.height) * kPixelsPerPoint > kLongestOutsideSide;
}

}  // namespace

Texture::Texture(Size size) : size_(size) {
    ++liveCount_;
}

Texture::~Texture() {
    --liveCount_;
}

const Bitmap& Texture::pixels() const {
    if (!pixels_) pixels_ = std::make_unique<Bitmap>(makePixels());
    return *pixels_;
}

Ref<Texture> loadTexture(const std::string& path) {
    static std::map<std::string, Weak<Texture>> loaded;
    const std::string fullPath = files::fullPath(path);
    if (Ref<Texture> shared = loaded[fullPath].lock()) return shared;
    const std::optional<Size> size = pngSize(Stream(SDL_RWFromFile(fullPath.c_str(), "rb")).get());
    if (!size) {
        recordMissing(Missing::Texture, path);
        return nullptr;
    }
    const auto texture = make<FileTexture>(fullPath, *size);
    loaded[fullPath] = texture;
    return texture;
}

Ref<Texture> decodeTexture(const std::string& fileContents) {
    const Stream stream{SDL_RWFromConstMem(fileContents.data(), static_cast<int>(fileContents.size()))};
    if (!stream) return nullptr;
    Surface surface;
    if (const std::optional<Size> size = pngSize(stream.get())) {
        if (!isTooLarge(*size)) surface.reset(IMG_LoadPNG_RW(stream.get()));
    } else if (const std::optional<Size> size = jpegSize(stream.get())) {
        if (!isTooLarge(*size)) surface.reset(IMG_LoadJPG_RW(stream.get()));
    }
    if (!surface) return nullptr;
    return make<DecodedTexture>(bitmapOf(std::move(surface)));
}

}  // namespace engine
