#include "engine/text/font.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/missing.h"
#include "engine/render/bitmap.h"
#include "engine/utf8.h"

namespace engine::font {
namespace {

constexpr char kFontFolder[] = "resource/fonts/";
constexpr char kFontPath[] = "resource/fonts/game.ttf";
/// Advances are read at this size and scaled, so that a text's layout does not depend on how it is drawn.
constexpr int kMeasuringSize = 500;
constexpr float kFallbackLatinAdvance = 0.5f;
constexpr char32_t kFirstNonAscii = 0x80;
constexpr Bitmap::Pixel kEveryChannel = 0x01010101;

struct Metrics {
    float advance;
    bool provided;
};

class Face {
public:
    explicit Face(std::string path) : path_(std::move(path)) {
        TTF_Init();
        font_.reset(TTF_OpenFont(files::fullPath(path_).c_str(), size_));
        if (font_) TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    }
    ~Face() {
        font_.reset();
        TTF_Quit();
    }

    /// Null when there is no font.
    TTF_Font* atSize(int size) {
        if (font_ && std::exchange(size_, size) != size) TTF_SetFontSize(font_.get(), size);
        return font_.get();
    }

    float advance(char32_t character) {
        if (!font_) {
            recordMissing(Missing::Font, path_);
            return character < kFirstNonAscii ? kFallbackLatinAdvance : 1;
        }
        const auto [entry, isNew] = metrics_.try_emplace(character);
        if (isNew) entry->second = measure(character);
        if (!entry->second.provided) recordMissing(Missing::Glyph, encodeUtf8({&character, 1}));
        return entry->second.advance;
    }

private:
    Metrics measure(char32_t character) {
        int advance = 0;
        TTF_GlyphMetrics32(atSize(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return {static_cast<float>(advance) / kMeasuringSize, TTF_GlyphIsProvided32(font_.get(), character) != 0};
    }

    std::string path_;
    int size_ = kMeasuringSize;
    Handle<TTF_Font, TTF_CloseFont> font_;
    std::unordered_map<char32_t, Metrics> metrics_;
};

/// Kept by full path, as pictures are, so that a font comes from the package that is set when it is asked for. Null
/// where that package has no such file, except for the game's own, which stands in for the others; each path is looked
/// for once.
Face* opened(const std::string& path) {
    static std::map<std::string, std::unique_ptr<Face>, std::less<>> faces;
    std::string fullPath = files::fullPath(path);
    auto found = faces.find(fullPath);
    if (found == faces.end()) {
        const bool isThere = path == kFontPath || files::exists(fullPath);
        found = faces.emplace(std::move(fullPath), isThere ? std::make_unique<Face>(path) : nullptr).first;
    }
    return found->second.get();
}

Face& face(std::string_view fontName) {
    Face* named = fontName.empty() ? nullptr : opened(kFontFolder + std::string(fontName) + ".ttf");
    return named ? *named : *opened(kFontPath);
}

void addCoverage(Bitmap& bitmap, const SDL_Surface& glyph, int left, int top) {
    for (int y = std::max(0, -top); y < std::min(glyph.h, bitmap.height() - top); ++y) {
        const auto* source =
            reinterpret_cast<const Bitmap::Pixel*>(static_cast<const char*>(glyph.pixels) + y * glyph.pitch);
        Bitmap::Pixel* destination = bitmap.row(top + y);
        for (int x = std::max(0, -left); x < std::min(glyph.w, bitmap.width() - left); ++x) {
            destination[left + x] = std::max(destination[left + x], (source[x] >> Bitmap::kAlphaShift) * kEveryChannel);
        }
    }
}

}  // namespace

float advance(char32_t character, std::string_view fontName) {
    return face(fontName).advance(character);
}

void draw(Bitmap& bitmap, char32_t character, int pixelSize, Point pen, std::string_view fontName) {
    TTF_Font* font = face(fontName).atSize(pixelSize);
    if (!font) return;
    const Handle<SDL_Surface, SDL_FreeSurface> glyph{
        TTF_RenderGlyph32_Blended(font, character, {kWhite.r, kWhite.g, kWhite.b, kOpaque})};
    if (!glyph) return;
    // The surface begins at the pen and at the ascent, or further out for a glyph that reaches beyond them.
    int minX = 0;
    int maxY = 0;
    TTF_GlyphMetrics32(font, character, &minX, nullptr, nullptr, &maxY, nullptr);
    addCoverage(bitmap, *glyph, std::lround(pen.x) + std::min(0, minX),
                std::lround(pen.y) - std::max(TTF_FontAscent(font), maxY));
}

}  // namespace engine::font
