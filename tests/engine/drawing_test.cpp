/*
 * Draws small scenes through a test harness and compares the resulting pixels with colours worked
 * out by hand, with a reference cut or with SDL's own output. The textures defined first make
 * their pixels from formulas, so a test can tell which source pixel ought to appear at a given
 * place. Tests that need a scene share a fixture with a white root layer; those of resampling,
 * cutting and blending call the functions directly on bitmaps and surfaces. The rest covers sheets
 * and decoding, the placing and measuring of text, line breaking and UTF-8. Scene coordinates have
 * y pointing up, whereas bitmap rows run from the top down.
 */
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/files.h"
#include "engine/handle.h"
#include "engine/missing.h"
#include "engine/render/bitmap.h"
#include "engine/render/cutting.h"
#include "engine/render/renderer.h"
#include "engine/text/line_breaking.h"
#include "engine/utf8.h"
#include "support/harness/harness.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

/// 20 points square: red on the left, transparent in the upper right quarter, blue in the lower right one.
class Quartered : public Texture {
public:
    Quartered() : Texture({20, 20}) {}

    // Mutable because makePixels() is const; it lets a test see whether the pixels were made at
    // all, and whether they were made again.
    mutable int timesMade = 0;

private:
    std::shared_ptr<const Bitmap> makePixels() const override {
        ++timesMade;
        auto bitmap = std::make_shared<Bitmap>(40, 40);
        for (int y = 0; y < 40; ++y) {
            // Pixels are words with alpha in the top byte, then red, green and blue. Row 0 is the
            // top, so y < 20 is the upper half: pixel (30, 5) is transparent and (30, 25) is blue.
            for (int x = 0; x < 40; ++x) bitmap->row(y)[x] = x < 20 ? 0xFFFF0000 : y < 20 ? 0 : 0xFF0000FF;
        }
        return bitmap;
    }
};

/// Opaque, and no two pixels alike within a row or a column, so that a shift or a mirror shows.
class Patterned : public Texture {
public:
    static constexpr int kSide = 40;

    /// Or with every alpha down a column, for a picture that is neither opaque nor transparent.
    explicit Patterned(bool isOpaque = true)
        : Texture({kSide / kPixelsPerPoint, kSide / kPixelsPerPoint}), isOpaque_(isOpaque) {}

private:
    std::shared_ptr<const Bitmap> makePixels() const override {
        auto bitmap = std::make_shared<Bitmap>(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            // From 0 in the top row to 255 in the bottom one: row 1 gives 255 / 39 = 6. Dividing
            // by kSide instead would never reach full alpha.
            const std::uint32_t alpha = isOpaque_ ? 0xFF : y * 255 / (kSide - 1);
            // The largest factor is 39 * 6 = 234, so neither red nor green spills into the byte
            // above it. Red alone tells columns apart and green alone tells rows apart.
            for (int x = 0; x < kSide; ++x) bitmap->row(y)[x] = alpha << 24 | x * 6 << 16 | y * 6 << 8 | (x * y & 0xFF);
        }
        // The formula gives straight colours, which may exceed their alpha, so they are multiplied
        // by it before the bitmap is handed over.
        bitmap->premultiply();
        return bitmap;
    }

    bool isOpaque_;
};

/// Every alpha down the columns, and every shade of red across the rows, with green and blue that vary with both.
class Spectrum : public Texture {
public:
    static constexpr int kSide = 256;

    Spectrum() : Texture({kSide / kPixelsPerPoint, kSide / kPixelsPerPoint}) {}

private:
    std::shared_ptr<const Bitmap> makePixels() const override {
        auto bitmap = std::make_shared<Bitmap>(kSide, kSide);
        // Unsigned, since y << 24 does not fit an int from row 128 on.
        for (std::uint32_t y = 0; y < kSide; ++y) {
            // With 256 rows and columns each pair of alpha and red occurs exactly once, before the
            // colours are multiplied by alpha.
            for (std::uint32_t x = 0; x < kSide; ++x) bitmap->row(y)[x] = y << 24 | x << 16 | (255 - x) << 8 | (x ^ y);
        }
        bitmap->premultiply();
        return bitmap;
    }
};

struct DrawingTest : testing::Test {
    // Shows the given part of the texture, in points, centred on (100, 100). The whole texture
    // thus covers 90 to 110 both ways. The result is a plain pointer to a child of the root, not
    // to be used once the root's children are removed.
    Sprite* addSprite(Rect part) {
        const auto sprite = make<Sprite>(make<SpriteFrame>("", texture, part));
        sprite->setPosition(100, 100);
        root->addChild(sprite);
        return sprite;
    }

    // Declared first because root is initialised from it, and so destroyed last, after the nodes
    // and the texture.
    support::Harness harness;
    Ref<Quartered> texture = make<Quartered>();
    Ref<ColorLayer> root = harness.show(make<ColorLayer>(withOpacity(kWhite, kOpaque)));
};

// The blue quarter tells all the cases apart from a wrong turn. Unchanged, its middle lies 5 right
// of and 5 below the sprite's centre, at (105, 95). A quarter turn is clockwise: it takes the
// offset (5, -5) to (-5, -5), hence (95, 95).
TEST_F(DrawingTest, FlipsMirrorsAndTurnsAgree) {
    const struct {
        void (*change)(Sprite&);
        Point blue;
    } cases[] = {
        {[](Sprite&) {}, {105, 95}},
        {[](Sprite& sprite) { sprite.setFlipX(true); }, {95, 95}},
        {[](Sprite& sprite) { sprite.setFlipY(true); }, {105, 105}},
        {[](Sprite& sprite) { sprite.setScaleX(-1); }, {95, 95}},
        {[](Sprite& sprite) { sprite.setRotation(90); }, {95, 95}},
        {[](Sprite& sprite) { sprite.setRotation(180); }, {95, 105}},
    };
    for (const auto& [change, blue] : cases) {
        // Without this the sprite of an earlier case could supply the blue that a later one looks
        // for, as several cases expect it at the same point.
        root->removeAllChildren();
        change(*addSprite({{}, {20, 20}}));
        EXPECT_EQ(harness.picture().colorAt(blue), kBlue) << blue.x << ", " << blue.y;
        // The same points are asked for again at two pixels to a point, where the picture is cut
        // at another size.
        EXPECT_EQ(harness.picture(2).colorAt(blue), kBlue) << blue.x << ", " << blue.y;
    }
}

// The part shown is red beside transparent, with the blue quarter just below its edge. Over white,
// red keeps its full value in any mix of the two, while a blend with black or with the blue
// neighbour would lower it.
TEST_F(DrawingTest, ScalingLeavesNoDarkFringeAndLetsNoNeighbourIn) {
    Sprite* upperHalf = addSprite({{}, {20, 10}});
    for (const float scale : {0.35f, 0.75f, 3.3f}) {
        upperHalf->setScale(scale);
        const Offscreen& picture = harness.picture();
        // Makes sure that something was drawn, as an empty white picture would pass the loop. At
        // 0.35 the sprite is 7 points wide, from 96.5 to 103.5, so x = 98 is still in its red
        // half.
        ASSERT_EQ(picture.colorAt({98, 100}), kRed);
        // Holds the largest sprite with its edges: at 3.3 it reaches from 67 to 133 across. The
        // limit of 253 leaves room for rounding.
        for (int y = 60; y < 140; ++y) {
            for (int x = 60; x < 140; ++x) ASSERT_GE(picture.colorAt({x, y}).r, 253) << scale;
        }
    }
}

TEST_F(DrawingTest, APictureGrownPastTheWindowShowsWhatItsWholeCutWouldShow) {
    constexpr float kScale = 50;
    // The side of the enlarged picture at one pixel to a point: 40 / 2 * 50 = 1000.
    constexpr int kCutSide = static_cast<int>(Patterned::kSide / kPixelsPerPoint * kScale);
    const Ref<Patterned> patterned = make<Patterned>();
    const Bitmap whole = patterned->pixels().resampled({0, 0, Patterned::kSide, Patterned::kSide}, kCutSide, kCutSide);
    // Off the middle, so that a window taken from the wrong side shows. From the top left, as in the cut.
    constexpr Point kCentre{300, 200};
    // The column of the whole cut that falls on the picture's left edge: 500 - 300 = 200.
    const int left = kCutSide / 2 - static_cast<int>(kCentre.x);
    // The centre's height is measured from the bottom and so is turned round first. The last row
    // read is then 500 + 200 - 1 = 699, whatever the design height; a new scale or centre must
    // keep rows and columns within the cut.
    const int top = kCutSide / 2 - static_cast<int>(kDesignSize.height - kCentre.y);
    for (const bool flipX : {false, true}) {
        root->removeAllChildren();
        const auto sprite = make<Sprite>(wholeFrame(patterned));
        sprite->setPosition(kCentre);
        sprite->setScale(kScale);
        sprite->setFlipX(flipX);
        root->addChild(sprite);
        const std::span<const std::uint32_t> pixels = harness.picture().pixels();
        const int width = static_cast<int>(kDesignSize.width);
        for (int y = 0; y < kDesignSize.height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Flipping mirrors the cut about its own middle, not the window's: column 200
                // becomes 999 - 200 = 799.
                const int wholeX = flipX ? kCutSide - 1 - (left + x) : left + x;
                // Bits outside the mask may differ between the drawn picture and the cut.
                ASSERT_EQ(pixels[y * width + x] & Bitmap::kColorMask, whole.row(top + y)[wholeX] & Bitmap::kColorMask)
                    << x << ", " << y << (flipX ? " flipped" : "");
            }
        }
    }
}

TEST(Resampling, AWindowOfAPartAtAnySizeIsThatWindowOfTheWhole) {
    Bitmap source(37, 29);
    std::uint32_t seed = 1;
    for (int y = 0; y < source.height(); ++y) {
        // Unsigned arithmetic wraps, so the same noise comes out in each run and a failure can be
        // repeated.
        for (int x = 0; x < source.width(); ++x) source.row(y)[x] = seed = seed * 1664525 + 1013904223;
    }
    source.premultiply();
    // Lies inside the 37 by 29 source with pixels left over on each side, so reading beyond the
    // part would bring in foreign noise.
    const PixelRect part{3, 2, 30, 25};
    // In turn: unchanged, grown in height alone, grown in width alone, shrunk both ways, grown one
    // way while shrunk the other, and shrunk to about half.
    const struct {
        int width;
        int height;
    } sizes[] = {{30, 25}, {30, 61}, {71, 25}, {13, 9}, {45, 19}, {15, 12}};
    for (const auto [width, height] : sizes) {
        const Bitmap whole = source.resampled(part, width, height);
        // The whole cut, its first pixel, a piece from the inside and the far corner. Windows are
        // measured in pixels of the result: for 13 by 9 the third is columns 4 to 9 of rows 4 to
        // 7, and the last ends exactly at 13 and 9.
        for (const PixelRect window :
             {PixelRect{0, 0, width, height}, PixelRect{0, 0, 1, 1},
              PixelRect{width / 3, height / 2, width / 2, height / 2}, PixelRect{width - 2, height - 3, 2, 3}}) {
            const Bitmap shown = source.resampled(part, width, height, window);
            ASSERT_EQ(shown.width(), window.width);
            for (int y = 0; y < window.height; ++y) {
                for (int x = 0; x < window.width; ++x) {
                    ASSERT_EQ(shown.row(y)[x], whole.row(window.y + y)[window.x + x])
                        << width << "x" << height << " at " << window.x + x << ", " << window.y + y;
                }
            }
        }
    }
}

TEST(Cutting, ACutMadeInBandsOfRowsIsTheCutMadeWhole) {
    // Opaque, transparent and in between, so that the bleeding into transparent pixels reaches across bands.
    Bitmap source(37, 29);
    std::uint32_t seed = 7;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            seed = seed * 1664525 + 1013904223;
            // The shift binds before the mask, so this takes two bits of the alpha itself. Kinds 2
            // and 3 have bit 29 set, which means an alpha of at least 32: they are never
            // transparent by chance.
            const std::uint32_t kind = seed >> 28 & 3;
            source.row(y)[x] = kind == 0 ? seed & 0x00FFFFFF : kind == 1 ? seed | 0xFF000000 : seed;
        }
    }
    source.premultiply();
    const PixelRect part{3, 2, 30, 25};
    const struct {
        int width;
        int height;
    } sizes[] = {{30, 25}, {13, 9}, {45, 61}, {71, 19}};
    for (const auto [width, height] : sizes) {
        for (const PixelRect window :
             {PixelRect{0, 0, width, height}, PixelRect{1, height / 3, width / 2, height / 2}}) {
            // Two flags in one number: bit 0 is the first flip of the shape and bit 1 the second,
            // so 3 is both at once.
            for (const int flips : {0, 1, 2, 3}) {
                const CutShape shape{part, width, height, (flips & 1) != 0, (flips & 2) != 0, window};
                Bitmap whole(window.width, window.height);
                // One band serves as the reference. The target is given as its first pixel and the
                // length of a row in pixels, not bytes.
                const bool wholeIsOpaque = cutInto(source, shape, {whole.row(0), whole.width()}, 1);
                // The last count gives each row a band of its own; with 2 or 3 bands many of these
                // heights do not divide evenly.
                for (const int bands : {2, 3, window.height}) {
                    Bitmap banded(window.width, window.height);
                    SCOPED_TRACE(testing::Message() << width << "x" << height << " window at " << window.y
                                                    << ", flipped " << flips << ", in " << bands << " bands");
                    EXPECT_EQ(cutInto(source, shape, {banded.row(0), banded.width()}, bands), wholeIsOpaque);
                    for (int y = 0; y < window.height; ++y) {
                        ASSERT_THAT(std::vector(banded.row(y), banded.row(y) + window.width),
                                    testing::ElementsAreArray(whole.row(y), window.width))
                            << "row " << y;
                    }
                }
            }
        }
    }
}

// Twenty calls of four bands are made. With threads started for each call there could be up to 20
// * 3 = 60 makers besides the caller; with workers that are kept there are at most four in all.
TEST(Cutting, BandsAreMadeByAFewThreadsKeptForTheWholeProgram) {
    constexpr int kCalls = 20;
    constexpr int kBands = 4;
    // The kernel's numbers of threads, unlike std::thread's ids, are not soon given to new threads again.
    std::mutex mutex;
    std::set<pid_t> makers;
    std::vector<int> rowsMade(kBands * kBands);
    for (int call = 0; call < kCalls; ++call) {
        inBands(kBands * kBands, kBands, [&](int, int first, int end) {
            // Long enough for a worker to take a band before the caller has made them all.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Taken after the sleep, so that bands can overlap while they wait. The set is shared
            // by the threads and must not be changed by two at once.
            const std::scoped_lock lock(mutex);
            makers.insert(gettid());
            for (int row = first; row < end; ++row) ++rowsMade[row];
        });
    }
    // Read without the lock, which relies on inBands returning only after its last band is done.
    EXPECT_THAT(rowsMade, testing::Each(kCalls)) << "each row once in each call";
    EXPECT_GT(makers.size(), 1u) << "no band was made by another thread";
    EXPECT_LE(makers.size(), std::size_t{kBands}) << "threads were started for the calls";
}

TEST(Cutting, WhatABandThrowsIsThrownByTheCallerOnceEveryBandIsMade) {
    // The first band and the last.
    for (const int throwing : {0, 3}) {
        // Atomic because bands may run on several threads. They refer to this local, so an
        // exception that left inBands while a band was still running would leave that band writing
        // to a dead variable.
        std::atomic<int> made = 0;
        EXPECT_THROW(inBands(40, 4,
                             [&](int band, int, int) {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                 // Counted before the throw, so the band that fails is included
                                 // and the total is 4 either way.
                                 ++made;
                                 if (band == throwing) throw std::bad_alloc();
                             }),
                     std::bad_alloc);
        EXPECT_EQ(made, 4) << "band " << throwing;
    }
}

TEST(SoftwareDrawing, AColourOrAFadedPictureIsBlendedInAsSdlBlendsItAtEveryOpacityOverEveryShade) {
    constexpr int kSide = 256;
    // Each column a shade of red and blue, each row one of green.
    const auto shades = [] {
        Handle<SDL_Surface, SDL_FreeSurface> surface{
            SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 0, SDL_PIXELFORMAT_RGB888)};
        for (int y = 0; y < kSide; ++y) {
            // The pitch is in bytes, hence the division by the four bytes of a pixel.
            auto* const row = static_cast<std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
            for (std::uint32_t x = 0; x < kSide; ++x) row[x] = x << 16 | static_cast<std::uint32_t>(y) << 8 | (255 - x);
        }
        return surface;
    };
    const Ref<Patterned> opaque = make<Patterned>();
    const Ref<Patterned> translucent = make<Patterned>(false);
    // Draws the same scene either through SDL or, when the renderer is also given the surface,
    // straight into its pixels. The SDL renderer is declared first so that it outlives the
    // Renderer that uses it.
    const auto blended = [&](SDL_Surface* surface, bool intoTarget, Color4 color) {
        const Handle<SDL_Renderer, SDL_DestroyRenderer> software{SDL_CreateSoftwareRenderer(surface)};
        Renderer renderer(software.get(), intoTarget ? surface : nullptr);
        renderer.pushClip({{}, {kSide, kSide}});
        // Stops short of the surface's edges, covering x from 1 to 254 and y from 2 to 253, so
        // that a fill which is too large changes pixels that ought to stay as they were.
        renderer.fill({}, {{1, 2}, {kSide - 3, kSide - 5}}, color, color);
        // Serves both pictures, which have the same size.
        const Rect whole{{}, opaque->size()};
        renderer.stamp({}, {.texture = opaque.get(),
                            .source = whole,
                            .destination = {{30, 7}, {200, 240}},
                            .tint = withOpacity(kWhite, color.a)});
        // Lies mostly over the stamp before it, so it is blended into pixels that were themselves
        // just blended.
        renderer.stamp({}, {.texture = translucent.get(),
                            .source = whole,
                            .destination = {{60, 20}, {190, 230}},
                            .tint = withOpacity(kWhite, color.a)});
        renderer.popClip();
        // SDL may queue drawing commands; this carries them out before the renderer is destroyed
        // and the surface compared.
        SDL_RenderFlush(software.get());
    };
    for (const Color color : {kRed, kBlue, Color{}, Color{255, 255, 255}, Color{37, 201, 90}}) {
        // An int, since an 8-bit counter would wrap from 255 to 0 and the loop would not end.
        for (int alpha = 1; alpha <= kOpaque; ++alpha) {
            // Both surfaces are painted anew each time, because drawing changes them and the next
            // opacity needs the full range of shades again.
            const auto bySdl = shades();
            const auto here = shades();
            blended(bySdl.get(), false, withOpacity(color, static_cast<std::uint8_t>(alpha)));
            blended(here.get(), true, withOpacity(color, static_cast<std::uint8_t>(alpha)));
            // Exact, with no tolerance for rounding: one byte that differs by one fails.
            ASSERT_EQ(std::memcmp(bySdl->pixels, here->pixels, static_cast<std::size_t>(kSide) * bySdl->pitch), 0)
                << "alpha " << alpha << " of " << int{color.r} << ", " << int{color.g} << ", " << int{color.b};
        }
    }
}

TEST(SoftwareDrawing, ATranslucentPictureIsBlendedInByItsOwnAlphaAsSdlBlendsIt) {
    // A pixel to a design point. Each byte of the target, its unused top one too, varies across it.
    const auto paintShades = [](SDL_Surface* surface) {
        for (std::uint32_t y = 0; y < static_cast<std::uint32_t>(surface->h); ++y) {
            auto* const row = static_cast<std::uint32_t*>(surface->pixels) + y * surface->pitch / 4;
            for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(surface->w); ++x)
                row[x] = (x * y & 0xFF) << 24 | (y & 0xFF) << 16 | (x & 0xFF) << 8 | ((x + y) * 3 & 0xFF);
        }
    };
    const auto target = [] {
        return Handle<SDL_Surface, SDL_FreeSurface>{SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height), 0, SDL_PIXELFORMAT_RGB888)};
    };
    const Ref<Spectrum> spectrum = make<Spectrum>();
    const auto drawn = [&](SDL_Surface* surface, bool intoTarget) {
        const Handle<SDL_Renderer, SDL_DestroyRenderer> software{SDL_CreateSoftwareRenderer(surface)};
        Renderer renderer(software.get(), intoTarget ? surface : nullptr);
        // A frame tells the renderer the size of its output, within which the pictures are cut whole.
        renderer.drawFrame();
        // Painted after the frame, so that whatever the frame left on the surface is overwritten.
        paintShades(surface);
        // At its own size, each of its pixels over three shades, and each cut by the clip on another side.
        renderer.pushClip({{40, 30}, {700, 420}});
        // Twice the texture's size in points. With one target pixel to a point, each texture pixel
        // then falls on exactly one target pixel and nothing is resampled.
        const Size size{Spectrum::kSide, Spectrum::kSide};
        // The clip spans 40 to 740 across and 30 to 450 in height. The first picture loses its low
        // x and y, the second, reaching 456, its last 6 points of height, and the third, reaching
        // 856, all beyond x = 740.
        for (const Point corner : {Point{0, 0}, Point{270, 200}, Point{600, 100}}) {
            renderer.stamp({}, {.texture = spectrum.get(),
                                .source = {{}, spectrum->size()},
                                .destination = {corner, size},
                                .tint = withOpacity(kWhite, kOpaque)});
        }
        renderer.popClip();
        SDL_RenderFlush(software.get());
    };
    const auto bySdl = target();
    const auto here = target();
    drawn(bySdl.get(), false);
    drawn(here.get(), true);
    // Takes in the unused top byte as well, so both ways of drawing must leave the same value
    // there.
    ASSERT_EQ(std::memcmp(bySdl->pixels, here->pixels, static_cast<std::size_t>(bySdl->h) * bySdl->pitch), 0);
}

TEST_F(DrawingTest, NegativeZLiesBehindTheParentAndClippingCutsChildren) {
    // The root is itself opaque white, so a child behind it must not show: the white expected
    // outside the window would otherwise be blue.
    root->addChild(make<ColorLayer>(withOpacity(kBlue, kOpaque)), -1);
    const auto window = make<Node>();
    window->setContentSize({50, 50});
    window->setClipsChildren(true);
    window->addChild(make<ColorLayer>(withOpacity(kRed, kOpaque)));
    root->addChild(window);
    // Half coordinates are the middles of pixels: 49.5 is the last one inside the clip and 50.5,
    // below, the first one outside.
    EXPECT_EQ(harness.picture().colorAt({49.5, 49.5}), kRed);
    EXPECT_EQ(harness.picture().colorAt({50.5, 25}), kWhite);
    // An empty size must clip everything away, not switch clipping off, which would leave red at
    // (25, 25).
    window->setContentSize({});
    EXPECT_EQ(harness.picture().colorAt({25, 25}), kWhite);
}

TEST_F(DrawingTest, NoPixelIsMadeUntilAPictureIsAskedFor) {
    addSprite({{}, {20, 20}});
    harness.step(3);
    EXPECT_EQ(texture->timesMade, 0);
    harness.picture();
    harness.picture(2);
    // Two pictures at different scales share one set of pixels, kept by the texture after the
    // first.
    EXPECT_EQ(texture->timesMade, 1);
}

TEST_F(DrawingTest, ASheetLastsAsLongAsAnyOfItsUsers) {
    const support::TemporaryFolder folder;
    const std::string image = folder.path() + "sheet.png";
    ASSERT_TRUE(harness.savePng(image));
    const std::string list = folder.write("sheet.plist", R"(<plist><dict><key>frames</key><dict>
        <key>a/b</key><dict><key>frame</key><string>{{2,4},{60,80}}</string></dict>
        <key>a/c</key><dict><key>page</key><string>sheet.2.png</string>
            <key>frame</key><string>{{0,0},{8,8}}</string></dict></dict></dict></plist>)");
    // At two pixels to a point this page measures exactly the design size in points, which the
    // check of its texture relies on.
    ASSERT_TRUE(harness.savePng(folder.path() + "sheet.2.png", 2));
    Ref<Sheet> first = loadSheet(image, list);
    Ref<Sheet> second = loadSheet(image, list);
    // The names must go on working through the second reference to the sheet.
    first.reset();
    // The list counts in pixels and the sprite in points, so each number is halved. The sprite is
    // a temporary, gone with the statement, and so does not keep the texture alive for the checks
    // further down.
    EXPECT_EQ(make<Sprite>("a/b")->textureRect(), (Rect{{1, 2}, {30, 40}}));
    EXPECT_EQ(frameNamed("a/c")->texture()->size(), kDesignSize);
    EXPECT_THAT(missingResources(), ElementsAre());

    // Watches the texture without owning it, so that letting go of the last sheet can be seen to
    // free it.
    const Weak<Texture> pixels = second->texture();
    second.reset();
    EXPECT_FALSE(pixels);
    // A name that is no longer known gives an empty sprite and a note of what was missing, not a
    // failure.
    EXPECT_EQ(make<Sprite>("a/b")->contentSize(), Size{});
    EXPECT_THAT(missingResources(), ElementsAre("frame: a/b"));

    std::string contents = *files::read(image);
    EXPECT_TRUE(decodeTexture(contents));
    EXPECT_FALSE(decodeTexture(contents.substr(0, 40)));
    EXPECT_FALSE(decodeTexture("not a picture"));
}

TEST(OutsidePicture, AJpegIsDecodedOnlyIfItsHeaderClaimsAModestSize) {
    using namespace std::string_literals;
    // Builds a tiny picture whose claimed height and width, two bytes each with the high one
    // first, are the only part that varies.
    const auto greyJpeg = [](const std::string& heightAndWidth) {
        const std::string oneCode = "\x01" + std::string(16, '\0');
        // The s suffix keeps the zero bytes: a plain literal turned into a string would end at the
        // first of them.
        return "\xFF\xD8\xFF\xDB\0\x43\0"s + std::string(64, '\x01') + "\xFF\xC0\0\x0B\x08"s + heightAndWidth +
               "\x01\x01\x11\0\xFF\xC4\0\x14\0"s + oneCode + "\xFF\xC4\0\x14\x10"s + oneCode +
               "\xFF\xDA\0\x08\x01\x01\0\0\x3F\0\x3F\xFF\xD9"s;
    };
    const Ref<Texture> small = decodeTexture(greyJpeg("\0\x06\0\x08"s));
    ASSERT_TRUE(small);
    // A claim of 8 by 6 pixels, at two to a point.
    EXPECT_EQ(small->size(), (Size{4, 3}));
    // Differs from the accepted picture in its width alone, which is now 0x1000 = 4096.
    EXPECT_FALSE(decodeTexture(greyJpeg("\0\x06\x10\0"s)));
    // The first 7 bytes are followed by 64 of table, so a cut at 40 ends the data before any size
    // is stated.
    EXPECT_FALSE(decodeTexture(greyJpeg("\0\x06\0\x08"s).substr(0, 40)));
}

TEST_F(DrawingTest, TextIsDrawnWhereItIsAligned) {
    const auto label = make<Label>("国", 40, Size{200, 200}, Align::Right, VerticalAlign::Top);
    label->setColor(kBlack);
    label->setPosition(100, 100);
    root->addChild(label);
    const Offscreen& picture = harness.picture();
    int inked = 0;
    // Goes 20 points beyond the label's box, which covers 0 to 200 both ways, to catch ink that
    // falls outside it.
    for (int y = 0; y < 220; ++y) {
        for (int x = 0; x < 220; ++x) {
            if (picture.colorAt({x, y}) == kWhite) continue;
            ++inked;
            // A 40 point character set to the right of the box takes up x from 160 to 200; the
            // range of y holds it against the top, with some room for the typeface.
            ASSERT_TRUE((Rect{{160, 154}, {40, 42}}.contains({x, y}))) << x << ", " << y;
        }
    }
    // Without a least amount of ink, a label that draws nothing would pass.
    EXPECT_GT(inked, 300);
    // A private-use character that the typeface has no glyph for. It is reported without another
    // picture being drawn.
    label->setText("\U0010FFFD");
    EXPECT_THAT(missingResources(), ElementsAre("glyph: \U0010FFFD"));
}

TEST(TextTest, AFontIsChosenByNameAndOneThatIsNotBundledGivesTheGamesOwn) {
    const support::Harness harness;
    // A package that holds the game's typeface under another name only.
    const support::TemporaryFolder package;
    package.write("resource/fonts/brush.ttf", files::read("resource/fonts/game.ttf").value());
    // Switched only after the typeface has been read, as the new folder has no game.ttf to copy
    // from.
    files::setPackageFolder(package.path());
    // A null name leaves the label with the font it starts with.
    const auto widthIn = [](const char* fontName) {
        const auto label = make<Label>("国王 Wide", 20);
        if (fontName) label->setFontName(fontName);
        return label->textSize().width;
    };

    // Without a font, a text is measured by rule of thumb.
    EXPECT_NE(widthIn("brush"), widthIn(nullptr));
    // The unknown name falls back to the game's font, which this package lacks, so both widths
    // come from the same rule of thumb.
    EXPECT_EQ(widthIn("Helvecita"), widthIn(nullptr));
    // The missing font is listed once although three labels needed it, and the unknown name itself
    // is not listed.
    EXPECT_THAT(missingResources(), ElementsAre("font: resource/fonts/game.ttf"));
}

TEST(TextTest, BreaksLines) {
    // Four full-width characters fit a line: 40 / 10. A comma may not begin a line, so it takes
    // the character before it along; an opening bracket may not end one. The space at a break is
    // dropped, and \r\n counts as a single break. A run of commas offers no permitted break and is
    // split at the width.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三四|五六|"},
        {"一二三四，五", "一二三|四，五|"},
        {"一二三（四）", "一二三|（四）|"},
        {"一二三 word", "一二三|word|"},
        {"一\r\n\n二", "一||二|"},
        {"，，，，，", "，，，，|，|"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        std::string joined;
        // Each line is closed by a bar, so an empty line shows as two bars in a row and no lines
        // at all as an empty string.
        for (const TextLine& line : breakIntoLines(text, 10, 40)) joined += encodeUtf8(line.characters) + '|';
        EXPECT_EQ(joined, expected);
    }
    // A width too small for any character still puts one on each line, so that breaking always
    // moves forward.
    EXPECT_EQ(breakIntoLines("一二", 10, 1).size(), 2u);
}

TEST(TextTest, MalformedUtf8BecomesReplacementCharacters) {
    // One character of each encoded length, from one byte to four.
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé中🀄")), "aé中🀄");
    // An overlong zero and a character cut short both give one replacement per byte. The literal
    // is in two pieces because the letter a is a hexadecimal digit and would be read as part of
    // \x80.
    EXPECT_EQ(decodeUtf8("\xC0\x80"
                         "a\xE4\xB8"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD");
    // These bytes would encode the surrogate U+D800, which UTF-8 does not allow.
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
