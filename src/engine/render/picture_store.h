#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

class Bitmap;

/// The premultiplied pixels of a surface, which it frees. Empty for null.
Bitmap bitmapOfSurface(SDL_Surface* owned);

/// The decoded pixels of picture files, one copy of each file however many textures show it.
///
/// A picture is decoded when it is first drawn, by the engine's thread; but once something draws
/// (`startDecodingAhead`), a picture that is foreseen, or about to be drawn, is decoded on a worker thread, so that
/// its pixels are ready by then. Pixels that no texture has drawn, whether decoded ahead or kept after their textures
/// have gone so that a screen that comes back finds them, share one budget, in order of need: what is about to be
/// drawn, then what the current scene foresees, then what earlier scenes drew, the most recent first. Only the
/// engine's thread calls these; the workers touch nothing but the queue.
class PictureFile {
public:
    /// Room for the pixels that no texture has drawn: enough for a scene to come and the dialogs of the one on show.
    static constexpr std::int64_t kAheadBudget = 64LL << 20;

    /// `bytes` is what the pixels will take, as the file's header tells.
    PictureFile(std::string fullPath, std::int64_t bytes);
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;
    ~PictureFile();

    /// Premultiplied; null, and recorded as missing, when the file cannot be decoded. Decodes it here unless a worker
    /// has begun it, when it waits for the worker.
    std::shared_ptr<const Bitmap> pixels() const;
    bool isDecoded() const;
    /// Asks a worker to decode the file before anything that is only foreseen, as it is about to be drawn.
    void decodeSoon() const;
    /// Asks a worker to decode the file at once, as it is drawn in this frame: it counts as drawn from now, and makes
    /// no room for itself by letting go of what is decoded ahead.
    void decodeForThisFrame() const;

    /// The files to decode in the background, after those to be drawn soon, in order of need. What the budget has no
    /// room for, after what is needed less has made room, is left out with all that follows it.
    struct Foreseen {
        std::string fullPath;
        std::int64_t bytes;
    };
    static void decodeAhead(const std::vector<Foreseen>& files);

    /// From now on pictures can be decoded ahead, on worker threads. Until then asking for it does nothing.
    static void startDecodingAhead();
    static bool isDecodingAhead();

    /// How often a file was decoded, on whatever thread, since the process began.
    static int decodeCount();
    /// How often each file was decoded, by its path, since the process began.
    static std::map<std::string, int> decodesOfEachFile();
    /// How often the engine's thread decoded a picture itself as it drew it, since the process began.
    static int decodesWhileDrawing();
    /// How long the engine's thread has waited for workers, in seconds, since the process began. It is not
    /// processor time, so whoever measures frames by that adds it.
    static double secondsWaited();
    /// How many bytes of pixels no texture holds, kept or on their way.
    static std::int64_t unheldBytes();
    /// How many bytes of pixels no texture has drawn, kept or on their way: what the budget bounds.
    static std::int64_t aheadBytes();
    /// Lets go of all pixels that no texture has drawn, once the decodes under way are done, so that what follows
    /// begins with nothing decoded ahead.
    static void letGoOfUndrawn();

    /// For tests alone: where the engine's thread, between looking at a picture and acting on what it saw, leaves room
    /// for a worker to come to the same picture. A hook set here runs at each, on the engine's thread, and may hold it
    /// there; before waiting it runs under the store's lock, so it calls nothing of the store.
    enum class Seam {
        /// Between seeing that a picture is to be handed to the workers and handing it to them.
        BeforeQueueing,
        /// Having seen that a worker decodes the picture to be drawn, before waiting for it.
        BeforeWaiting,
        /// Having seen that no worker has begun the picture to be drawn, before looking again and decoding it here.
        BeforeDecodingHere,
    };
    static void setSeamForTests(std::function<void(Seam)> hook);

    struct Entry;

private:
    std::shared_ptr<Entry> entry_;
};

}  // namespace engine
