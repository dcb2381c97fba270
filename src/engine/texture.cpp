/*
 * Makes textures from picture files and from picture data in memory. loadTexture reads only a
 * PNG's header, for the size, and leaves the decoding to a PictureFile, whose pixels
 * Texture::pixels fetches at first use and then keeps. decodeTexture takes PNG or JPEG contents,
 * checks the claimed size and decodes at once. Sizes are passed in design points, and bytesOf
 * turns them back into pixels.
 */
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
#include "engine/render/picture_store.h"

namespace engine {
namespace {

using Stream = Handle<SDL_RWops, SDL_RWclose>;
using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Before the width come the 8-byte signature and the first chunk's length and type, 4 bytes each.
constexpr int kPngSizeOffset = 16;
/// No picture from outside needs more, and a small file may claim any size.
constexpr int kLongestOutsideSide = 2048;

Size pointsOf(Uint32 width, Uint32 height) {
    return {width / kPixelsPerPoint, height / kPixelsPerPoint};
}

std::int64_t bytesOf(Size size) {
    const Size pixels = size * kPixelsPerPoint;
    return static_cast<std::int64_t>(pixels.width * pixels.height) * static_cast<std::int64_t>(sizeof(Bitmap::Pixel));
}

std::optional<Size> pngSize(SDL_RWops* stream) {
    // IMG_isPNG puts the stream back where it was, so after its refusal jpegSize starts at the
    // first byte.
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
        // Read before the frame test, so that after the break the stream stands at the sample
        // depth.
        const Uint16 length = SDL_ReadBE16(stream);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) break;
        // The marker that opens the scan, FFDA, lies just below kQuantisationTables, so the walk
        // gives up there instead of running into picture data.
        const bool precedesFrame = marker == kHuffmanTables || (marker >= kQuantisationTables && marker != kFill);
        if (!precedesFrame || length < sizeof length) return std::nullopt;
        // The length counts its own two bytes: 16 skips 14. Below 2 the unsigned difference would
        // wrap, hence the test above.
        SDL_RWseek(stream, length - sizeof length, RW_SEEK_CUR);
    }
    SDL_ReadU8(stream);  // bits per sample
    const Uint16 height = SDL_ReadBE16(stream);
    const Uint16 width = SDL_ReadBE16(stream);
    SDL_RWseek(stream, 0, RW_SEEK_SET);
    return pointsOf(width, height);
}

class FileTexture final : public Texture {
public:
    FileTexture(const std::string& path, Size size) : Texture(size), file_(path, bytesOf(size)) {}

    void decodeSoon() const override { file_.decodeSoon(); }
    void decodeForThisFrame() const override { file_.decodeForThisFrame(); }

private:
    bool makesPixelsAtOnce() const override { return file_.isDecoded(); }
    std::shared_ptr<const Bitmap> makePixels() const override {
        std::shared_ptr<const Bitmap> pixels = file_.pixels();
        // An empty bitmap takes the place of a failed decode, since Texture::pixels dereferences
        // the result. It is kept like any other, so this texture does not try again.
        return pixels ? pixels : std::make_shared<const Bitmap>();
    }

    PictureFile file_;
};

class DecodedTexture final : public Texture {
public:
    // The base is built first, so it reads the size before the bitmap is moved away.
    explicit DecodedTexture(Bitmap bitmap)
        : Texture(pointsOf(bitmap.width(), bitmap.height())),
          bitmap_(std::make_shared<const Bitmap>(std::move(bitmap))) {}

private:
    std::shared_ptr<const Bitmap> makePixels() const override { return bitmap_; }

    std::shared_ptr<const Bitmap> bitmap_;
};

bool isTooLarge(Size size) {
    // A side of 2048 pixels, or 1024 points, still passes; 2049 pixels do not.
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
    if (!pixels_) pixels_ = makePixels();
    return *pixels_;
}

Ref<Texture> loadTexture(const std::string& path) {
    static std::map<std::string, Weak<Texture>> loaded;
    const std::string fullPath = files::fullPath(path);
    // The lookup also makes the entry. It stays empty when the load fails, so the next request
    // looks at the file again and records it again.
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

void decodeAhead(const std::vector<std::string>& paths) {
    std::vector<PictureFile::Foreseen> files;
    for (const std::string& path : paths) {
        const std::string fullPath = files::fullPath(path);
        if (const std::optional<Size> size = pngSize(Stream(SDL_RWFromFile(fullPath.c_str(), "rb")).get())) {
            files.push_back({fullPath, bytesOf(*size)});
        }
    }
    PictureFile::decodeAhead(files);
}

Ref<Texture> decodeTexture(const std::string& fileContents) {
    // The stream reads fileContents in place, without a copy, and is null for empty contents.
    const Stream stream{SDL_RWFromConstMem(fileContents.data(), static_cast<int>(fileContents.size()))};
    if (!stream) return nullptr;
    Surface surface;
    if (const std::optional<Size> size = pngSize(stream.get())) {
        // The header alone decides, before the decoder sets aside memory for the size it claims.
        if (!isTooLarge(*size)) surface.reset(IMG_LoadPNG_RW(stream.get()));
    } else if (const std::optional<Size> size = jpegSize(stream.get())) {
        if (!isTooLarge(*size)) surface.reset(IMG_LoadJPG_RW(stream.get()));
    }
    if (!surface) return nullptr;
    return make<DecodedTexture>(bitmapOfSurface(surface.release()));
}

}  // namespace engine
