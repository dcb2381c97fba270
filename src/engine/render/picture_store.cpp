#include "engine/render/picture_store.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/handle.h"
#include "engine/missing.h"
#include "engine/render/bitmap.h"
#include "engine/worker_threads.h"

namespace engine {
namespace {

constexpr std::int64_t kAheadBudget = PictureFile::kAheadBudget;
constexpr unsigned kMostWorkers = 3;

enum class State {
    /// Nobody has begun it, nor asked a worker to; or what was decoded was let go.
    Untouched,
    Queued,
    Decoding,
    Done,
    /// Let go before a worker came to it.
    Dropped,
};

/// How soon the pixels are needed, which decides what makes room for what: what is about to be drawn comes first,
/// then what the current scene foresees, in its order, then what was drawn before, the most recently first. Within
/// each kind a later need comes before an earlier one.
enum class Urgency : std::uint64_t { Kept, Foreseen, Wanted };
constexpr int kUrgencyShift = 56;

using Need = std::uint64_t;
Need needOf(Urgency urgency, std::uint64_t time) {
    return (static_cast<Need>(urgency) << kUrgencyShift) | time;
}

}  // namespace

struct PictureFile::Entry {
    Entry(std::string path, std::int64_t bytes) : path(std::move(path)), bytes(bytes) {}

    const std::string path;
    const std::int64_t bytes;
    // Only the engine's thread uses these three.
    int holders = 0;
    /// A texture that holds it has taken its pixels, or takes them in this frame, which are then no longer ahead of
    /// their drawing.
    bool drawn = false;
    Need need = 0;
    // The store's lock guards these.
    State state = State::Untouched;
    std::shared_ptr<const Bitmap> pixels;
};

namespace {

using Entry = PictureFile::Entry;
using EntryRef = std::shared_ptr<Entry>;

/// Whether the last failure of SDL on this thread was for want of memory, which it tells only in its error's words.
bool sdlRanOutOfMemory() {
    // Read before the words are learnt, which sets the error.
    const std::string error = SDL_GetError();
    static const std::string kOutOfMemory = [] {
        SDL_OutOfMemory();
        std::string words = SDL_GetError();
        SDL_ClearError();
        return words;
    }();
    return error == kOutOfMemory;
}

/// Null when the file cannot be decoded. Throws `std::bad_alloc` when memory runs out, which SDL_image answers as it
/// answers a damaged file: taken for one, the picture would be drawn as nothing for as long as it is shown.
std::shared_ptr<const Bitmap> decode(const std::string& path) {
    // This relies on a load that fails setting its error. The error is cleared once it is read, so that no later
    // failure that sets none is taken for this one; not before the load, which would make SDL keep memory for the
    // error of a thread that never asks it to clean up, past the thread's end.
    Handle<SDL_Surface, SDL_FreeSurface> surface{IMG_Load(path.c_str())};
    if (!surface) {
        const bool outOfMemory = sdlRanOutOfMemory();
        SDL_ClearError();
        if (outOfMemory) throw std::bad_alloc();
        return nullptr;
    }
    return std::make_shared<const Bitmap>(bitmapOfSurface(surface.release()));
}

class Store {
public:
    EntryRef hold(const std::string& path, std::int64_t bytes) {
        const EntryRef& entry = entryOf(path, bytes);
        ++entry->holders;
        return entry;
    }

    void release(const EntryRef& entry) {
        if (--entry->holders > 0) return;
        // What its scene drew, or never came to draw, is now kept for a scene that may come back.
        entry->drawn = false;
        entry->need = needOf(Urgency::Kept, ++clock_);
        // Keeping it may take room, and making room takes memory: a texture's end that runs out of it lets the pixels
        // go rather than end the program.
        bool kept = false;
        try {
            kept = hasPixelsComing(*entry) && makeRoom(0, entry->need);
        } catch (const std::bad_alloc&) {
        }
        if (!kept) letGo(*entry);
    }

    void hurry(const EntryRef& entry) {
        if (entry->drawn || !canDecodeAhead()) return;
        const Need need = needOf(Urgency::Wanted, ++clock_);
        ask(entry, need, wanted_);
    }

    void hurryForDrawing(const EntryRef& entry) {
        if (entry->drawn || !canDecodeAhead()) return;
        entry->drawn = true;
        ask(entry, needOf(Urgency::Wanted, ++clock_), wanted_);
    }

    void foresee(const std::vector<PictureFile::Foreseen>& files) {
        if (!canDecodeAhead()) return;
        // Every file has its need before any makes room, the first the most needed, so that none makes room by letting
        // go of one named after it that is decoded already, only for that one to be asked for and decoded again.
        clock_ += files.size();
        Need need = needOf(Urgency::Foreseen, clock_);
        struct Listed {
            EntryRef entry;
            bool wasComing;
        };
        std::vector<Listed> listed;
        for (const PictureFile::Foreseen& file : files) {
            const EntryRef& entry = entryOf(file.fullPath, file.bytes);
            if (entry->drawn) continue;
            // One named twice, or about to be drawn, keeps the greater need.
            entry->need = std::max(entry->need, need--);
            listed.push_back({entry, hasPixelsComing(*entry)});
        }
        for (auto file = listed.begin(); file != listed.end(); ++file) {
            // One that was on its way and no longer is was let go for one needed sooner, and all that follows is needed
            // less: asked for again, it would be decoded again.
            const bool wasLetGo = file->wasComing && !hasPixelsComing(*file->entry);
            if (wasLetGo || !ask(file->entry, file->entry->need, foreseen_)) {
                // What has no room leaves out the rest, which are needed later still.
                for (; file != listed.end(); ++file) {
                    if (file->entry->holders == 0 && !hasPixelsComing(*file->entry)) letGo(*file->entry);
                }
                return;
            }
        }
    }

    std::shared_ptr<const Bitmap> pixels(Entry& entry) {
        std::shared_ptr<const Bitmap> pixels = make(entry);
        if (!pixels) recordMissing(Missing::Texture, entry.path);
        entry.drawn = true;
        return pixels;
    }

    bool isDecoded(const Entry& entry) {
        const std::scoped_lock lock(mutex_);
        return entry.state == State::Done;
    }

    bool hasWorkers() const { return workers_.running() > 0; }
    int decodeCount() const { return decodeCount_; }
    int decodesWhileDrawing() const { return decodesWhileDrawing_; }
    std::map<std::string, int> decodesOfEachFile() {
        const std::scoped_lock lock(mutex_);
        return decodesOf_;
    }
    double waited() {
        const std::scoped_lock lock(mutex_);
        return waited_;
    }
    std::int64_t unheldBytes() {
        std::int64_t bytes = 0;
        const std::scoped_lock lock(mutex_);
        for (const auto& [path, entry] : entries_) bytes += entry->holders == 0 && isPresent(*entry) ? entry->bytes : 0;
        return bytes;
    }
    std::int64_t aheadBytes() {
        const std::scoped_lock lock(mutex_);
        return aheadBytesLocked();
    }

    void setSeam(std::function<void(PictureFile::Seam)> hook) { seam_ = std::move(hook); }

    void letGoOfUndrawn() {
        // Once nothing is queued, no worker begins a decode; those under way are let go of when they are done.
        letGoOfUndrawnThatAreNotDecoding();
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [&] {
                return std::ranges::none_of(entries_,
                                            [](const auto& entry) { return entry.second->state == State::Decoding; });
            });
        }
        letGoOfUndrawnThatAreNotDecoding();
    }

    void startWorkers() {
        if (!decodingAhead_) {
            // SDL_image notes which formats it has loaded each time it loads a picture, with no lock. Loading them
            // here, before there is any worker, leaves every later load finding them loaded, so that it writes nothing.
            IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
            decodingAhead_ = true;
            std::atexit([] { store().stopWorkers(); });
        }
        workers_.startMissing();
    }

    static Store& store() {
        // Never destroyed: textures may let go of their pictures while the program's statics are destroyed.
        static auto* const instance = new Store;
        return *instance;
    }

private:
    /// Whether there are workers to decode ahead, once that has begun, after starting those that could not be started
    /// before if it is time: without this a limit of threads as the only renderer was made would leave every picture
    /// to be decoded as it is drawn for the rest of the run.
    bool canDecodeAhead() {
        if (!decodingAhead_) return false;
        workers_.startMissing();
        return workers_.running() > 0;
    }

    /// The file's entry, which is made if there is none. Filed only once it is made: an entry that ran out of memory
    /// as it was made would otherwise be left empty among the others, and the next walk through them would crash on it.
    const EntryRef& entryOf(const std::string& path, std::int64_t bytes) {
        if (const auto found = entries_.find(path); found != entries_.end()) return found->second;
        return entries_.emplace(path, std::make_shared<Entry>(path, bytes)).first->second;
    }

    /// Decodes the entry here, unless a worker has begun it, when it waits for the worker. Null when it cannot.
    std::shared_ptr<const Bitmap> make(Entry& entry) {
        std::unique_lock lock(mutex_);
        if (seam_ && entry.state != State::Decoding && entry.state != State::Done) {
            lock.unlock();
            atSeam(PictureFile::Seam::BeforeDecodingHere);
            lock.lock();
        }
        if (entry.state == State::Decoding) {
            atSeam(PictureFile::Seam::BeforeWaiting);
            const auto start = std::chrono::steady_clock::now();
            // Not until it is done: a worker whose decode fails leaves it untouched, and it is decoded here.
            done_.wait(lock, [&] { return entry.state != State::Decoding; });
            waited_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        // Also where a worker could not decode it.
        if (entry.state != State::Done) {
            decodeOutsideLock(entry, lock);
            ++decodesWhileDrawing_;
        }
        return entry.pixels;
    }

    /// Gives the entry that need, and hands it to the workers unless it is on its way already. False when the
    /// budget has no room for it, even after letting go of what is needed less.
    bool ask(const EntryRef& entry, Need need, std::deque<EntryRef>& queue) {
        entry->need = need;
        std::int64_t bytes = 0;
        State seen = State::Untouched;
        {
            const std::scoped_lock lock(mutex_);
            seen = entry->state;
            const bool onItsWay = isPresent(*entry);
            // One that is queued for foresight moves to the front when it is about to be drawn.
            if (onItsWay && !(seen == State::Queued && &queue == &wanted_)) return true;
            // What is drawn is no part of the budget.
            if (!onItsWay && !entry->drawn) bytes = entry->bytes;
        }
        if (!makeRoom(bytes, need)) return false;
        atSeam(PictureFile::Seam::BeforeQueueing);
        const std::scoped_lock lock(mutex_);
        // A worker may have begun the queued one meanwhile, or done it. Queued again, it would be decoded twice, and a
        // draw that waits for the first decode would stop waiting.
        if (entry->state != seen) return true;
        entry->state = State::Queued;
        queue.push_back(entry);
        ready_.notify_one();
        return true;
    }

    void atSeam(PictureFile::Seam seam) const {
        if (seam_) seam_(seam);
    }

    /// Whether its pixels are decoded or on their way. Under the lock.
    static bool isPresent(const Entry& entry) {
        return entry.state != State::Untouched && entry.state != State::Dropped;
    }
    bool hasPixelsComing(const Entry& entry) {
        const std::scoped_lock lock(mutex_);
        return isPresent(entry);
    }

    /// The pixels that no texture draws, decoded or on their way. Under the lock.
    std::int64_t aheadBytesLocked() const {
        std::int64_t bytes = 0;
        for (const auto& [path, entry] : entries_) {
            if (isPresent(*entry) && !entry->drawn) bytes += entry->bytes;
        }
        return bytes;
    }

    /// Lets go of undrawn pixels needed less than `need`, the least needed first, until `bytes` more fit in the
    /// budget. Those being decoded stay. False when they still do not fit.
    bool makeRoom(std::int64_t bytes, Need need) {
        std::vector<Entry*> candidates;
        std::int64_t ahead = 0;
        {
            const std::scoped_lock lock(mutex_);
            ahead = aheadBytesLocked();
            if (ahead + bytes <= kAheadBudget) return true;
            for (const auto& [path, entry] : entries_) {
                const bool canGo = entry->state == State::Queued || entry->state == State::Done;
                if (canGo && !entry->drawn && entry->need < need) candidates.push_back(entry.get());
            }
        }
        std::ranges::sort(candidates, {}, &Entry::need);
        for (Entry* entry : candidates) {
            if (ahead + bytes <= kAheadBudget) break;
            const std::int64_t itsBytes = entry->bytes;
            // A worker may have begun it meanwhile.
            if (letGo(*entry)) ahead -= itsBytes;
        }
        return ahead + bytes <= kAheadBudget;
    }

    void letGoOfUndrawnThatAreNotDecoding() {
        std::vector<Entry*> undrawn;
        for (const auto& [path, entry] : entries_) {
            if (!entry->drawn) undrawn.push_back(entry.get());
        }
        for (Entry* entry : undrawn) letGo(*entry);
    }

    /// Its pixels go, or their decoding is called off; an entry that no texture holds goes too. False, and nothing
    /// changes, while it is being decoded.
    bool letGo(Entry& entry) {
        {
            const std::scoped_lock lock(mutex_);
            if (entry.state == State::Decoding) return false;
            entry.state = entry.holders > 0 ? State::Untouched : State::Dropped;
            entry.pixels.reset();
        }
        if (entry.holders > 0) return true;
        // Found first, for the key goes with the entry, and not by a copy of the key: a texture's end lets go of its
        // picture, and a copy that ran out of memory there would end the program.
        if (const auto found = entries_.find(entry.path); found != entries_.end()) entries_.erase(found);
        return true;
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ready_.wait(lock, [&] { return stopping_ || !wanted_.empty() || !foreseen_.empty(); });
            if (stopping_) return;
            std::deque<EntryRef>& from = wanted_.empty() ? foreseen_ : wanted_;
            const EntryRef entry = std::move(from.front());
            from.pop_front();
            if (entry->state == State::Queued) decodeOutsideLock(*entry, lock);
        }
    }

    /// Decodes with the lock let go; whoever else comes to the entry meanwhile finds it decoding and waits. A decode
    /// that throws, as when memory runs out, leaves the entry untouched, for the engine's thread to try again when it
    /// draws it.
    void decodeOutsideLock(Entry& entry, std::unique_lock<std::mutex>& lock) {
        entry.state = State::Decoding;
        lock.unlock();
        std::shared_ptr<const Bitmap> pixels;
        bool decoded = true;
        try {
            pixels = decode(entry.path);
        } catch (const std::exception&) {
            decoded = false;
        }
        lock.lock();
        entry.pixels = std::move(pixels);
        entry.state = decoded ? State::Done : State::Untouched;
        // Counted once the pixels are there, so that whoever sees the count go up finds them.
        if (decoded) countDecodeOf(entry);
        done_.notify_all();
    }

    /// Under the lock. A file's first count takes memory for its path: when there is none, the count is lost, and not
    /// the pixels, the waking of whoever waits for them, or the thread that decoded them.
    void countDecodeOf(const Entry& entry) {
        ++decodeCount_;
        try {
            ++decodesOf_[entry.path];
        } catch (const std::bad_alloc&) {
        }
    }

    void stopWorkers() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            ready_.notify_all();
        }
        workers_.join();
    }

    std::map<std::string, EntryRef> entries_;
    std::uint64_t clock_ = 0;
    bool decodingAhead_ = false;
    /// With no worker, each picture is decoded when it is drawn.
    WorkerThreads workers_{std::clamp(std::thread::hardware_concurrency(), 2U, kMostWorkers + 1) - 1, [this] {
                               work();
                               // What SDL keeps for a thread, such as the last error, would outlive it.
                               SDL_TLSCleanup();
                           }};
    std::atomic<int> decodeCount_ = 0;
    int decodesWhileDrawing_ = 0;

    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable done_;
    std::deque<EntryRef> wanted_;
    std::deque<EntryRef> foreseen_;
    bool stopping_ = false;
    double waited_ = 0;
    std::map<std::string, int> decodesOf_;
    std::function<void(PictureFile::Seam)> seam_;
};

}  // namespace

Bitmap bitmapOfSurface(SDL_Surface* owned) {
    Handle<SDL_Surface, SDL_FreeSurface> surface{owned};
    // Palettes and colour keys are beyond SDL_ConvertPixels.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h, mappedMemory());
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, bitmap.row(0), bitmap.bytesPerRow());
    bitmap.premultiply();
    return bitmap;
}

PictureFile::PictureFile(std::string fullPath, std::int64_t bytes) : entry_(Store::store().hold(fullPath, bytes)) {}

PictureFile::~PictureFile() {
    Store::store().release(entry_);
}

std::shared_ptr<const Bitmap> PictureFile::pixels() const {
    return Store::store().pixels(*entry_);
}

void PictureFile::decodeAhead(const std::vector<Foreseen>& files) {
    Store::store().foresee(files);
}

void PictureFile::startDecodingAhead() {
    Store::store().startWorkers();
}

bool PictureFile::isDecoded() const {
    return Store::store().isDecoded(*entry_);
}

void PictureFile::decodeSoon() const {
    Store::store().hurry(entry_);
}

void PictureFile::decodeForThisFrame() const {
    Store::store().hurryForDrawing(entry_);
}

bool PictureFile::isDecodingAhead() {
    return Store::store().hasWorkers();
}

int PictureFile::decodeCount() {
    return Store::store().decodeCount();
}

std::map<std::string, int> PictureFile::decodesOfEachFile() {
    return Store::store().decodesOfEachFile();
}

int PictureFile::decodesWhileDrawing() {
    return Store::store().decodesWhileDrawing();
}

double PictureFile::secondsWaited() {
    return Store::store().waited();
}

std::int64_t PictureFile::unheldBytes() {
    return Store::store().unheldBytes();
}

std::int64_t PictureFile::aheadBytes() {
    return Store::store().aheadBytes();
}

void PictureFile::letGoOfUndrawn() {
    Store::store().letGoOfUndrawn();
}

void PictureFile::setSeamForTests(std::function<void(Seam)> hook) {
    Store::store().setSeam(std::move(hook));
}

}  // namespace engine
