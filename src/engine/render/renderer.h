#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas.h"
#include "engine/render/bitmap.h"
#include "engine/texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;

namespace engine {

/// Draws the director's frames with an SDL renderer, scaled to fit and letterboxed.
///
/// SDL never sees a whole sheet. Each part that is drawn is cut out into a texture of its own, so nothing bleeds in
/// from its neighbours, and is shrunk here with a proper filter. For the software renderer it is brought to the very
/// size at which it is drawn, which leaves SDL a plain copy. In the first half of a fade, with time to spare, the parts
/// of the scene that is coming are cut ahead, as far as their pictures are decoded.
class Renderer final : public Canvas {
public:
    /// The target is that of a software renderer, given where this may draw into it itself.
    explicit Renderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);

    void drawFrame();
    /// The design point at a pixel of the output.
    Point toDesign(Point pixel) const { return toPixels().inverted().apply(pixel); }
    /// From design points to pixels of the output, which count from the top left.
    Transform toPixels() const;

    void stamp(const Transform& toWorld, const Stamp& stamp) override;
    void fill(const Transform& toWorld, const Rect& rect, Color4 bottom, Color4 top) override;
    void pushClip(const Rect& worldRect) override;
    void popClip() override;

private:
    struct CutKey {
        const Texture* texture;
        PixelRect part;
        int width;
        int height;
        bool flipX;
        bool flipY;
        /// What is cut of the part at that size, as it is drawn: all of it, unless it is far too large to be seen.
        PixelRect window;

        auto operator<=>(const CutKey&) const = default;
    };

    struct Cut {
        Weak<Texture> source;
        std::shared_ptr<SDL_Texture> texture;
        bool opaque = false;
        std::uint64_t lastFrame = 0;
    };

    void cutAhead(std::chrono::steady_clock::time_point drawingStart);
    /// Once in a frame, when a picture must be decoded before it is drawn: hands every other such picture that the
    /// frame shows to the decoding workers, which decode them while this thread decodes or waits for the first.
    void hurryPicturesOfTheFrame(const Texture& first);
    int cutLength(int sourceLength, int drawnLength) const;
    const Cut& cutFor(Texture& texture, const CutKey& key);
    void dropUnusedCuts();
    void applyClip();
    /// Blends into a rectangle of the target, within the clip, in bands of rows at once: `blendRow(pixels, count, x,
    /// y)` blends the row of `count` pixels that begins at the output's (x, y). Each blend gives the very value that
    /// SDL's software renderer gives, in a fraction of its time: at twice the size, SDL took a fifth of a frame for a
    /// veil over the window, and a third of one for the translucent pictures of the dialogs of the mini-game.
    template <class BlendRow>
    void blendIntoTarget(const SDL_Rect& area, BlendRow blendRow);
    void fillTarget(const SDL_Rect& area, Color4 color);
    /// A cut drawn at its own size and with no tint: by its pixels' own alpha, and at an opacity that SDL takes that
    /// share of, rounded down.
    void copyIntoTarget(SDL_Texture* texture, const SDL_Rect& destination, std::uint8_t opacity);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    bool isSoftware_ = false;
    Transform toPixels_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    std::vector<Rect> clips_;
    std::map<CutKey, Cut> cuts_;
    std::uint64_t frame_ = 0;
    std::uint64_t hurriedFrame_ = 0;
    /// While the frame's other pictures are handed to the workers: the picture that is drawn first.
    const Texture* hurriedFor_ = nullptr;
    unsigned textureGeneration_ = 0;
    /// While the scene that is coming is cut ahead: when to stop.
    std::optional<std::chrono::steady_clock::time_point> cuttingAheadUntil_;
};

}  // namespace engine
