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
#include <optional>
#include <thread>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/handle.h"
#include "engine/missing.h"
#include "engine/render/bitmap.h"

namespace engine {
namespace {

/// Room for the pictures of a scene's dialogs, or of a scene that is left and may come back.
constexpr std::int64_t kUnheldBudget = 64LL << 20;
constexpr unsigned kMostWorkers = 3;

enum class State {
    /// Nobody has begun it, nor asked a worker to.
    Untouched,
    Queued,
    Decoding,
    Done,
    /// Let go before a worker came to it.
    Dropped,
};

}  // namespace

struct PictureFile::Entry {
    Entry(std::string path, std::int64_t bytes) : path(std::move(path)), bytes(bytes) {}

    const std::string path;
    const std::int64_t bytes;
    // Only the engine's thread uses these two.
    int holders = 0;
    std::uint64_t lastHeld = 0;
    // The store's lock guards these.
    State state = State::Untouched;
    std::shared_ptr<const Bitmap> pixels;
};

namespace {

using Entry = PictureFile::Entry;
using EntryRef = std::shared_ptr<Entry>;

std::shared_ptr<const Bitmap> decode(const std::string& path) {
    Handle<SDL_Surface, SDL_FreeSurface> surface{IMG_Load(path.c_str())};
    if (!surface) return nullptr;
    return std::make_shared<const Bitmap>(bitmapOfSurface(surface.release()));
}

class Store {
public:
    EntryRef hold(const std::string& path, std::int64_t bytes) {
        EntryRef& entry = entries_[path];
        if (!entry) entry = std::make_shared<Entry>(path, bytes);
        ++entry->holders;
        return entry;
    }

    void release(const EntryRef& entry) {
        if (--entry->holders > 0) return;
        entry->lastHeld = ++clock_;
        trim(kUnheldBudget, clock_);
    }

    void hurry(const EntryRef& entry) {
        if (!workers_.empty()) queue(entry, wanted_);
    }

    void foresee(const std::vector<PictureFile::Foreseen>& files) {
        if (workers_.empty()) return;
        const std::uint64_t now = ++clock_;
        for (const PictureFile::Foreseen& file : files) {
            const auto found = entries_.find(file.fullPath);
            if (found != entries_.end() && found->second->holders > 0) {
                queue(found->second, foreseen_);
                continue;
            }
            // What is older than this foresight may make room for it; nothing of it makes room for the rest.
            if (found == entries_.end() && !trim(kUnheldBudget - file.bytes, now)) return;
            EntryRef& entry = entries_[file.fullPath];
            if (!entry) entry = std::make_shared<Entry>(file.fullPath, file.bytes);
            entry->lastHeld = now;
            queue(entry, foreseen_);
        }
    }

    std::shared_ptr<const Bitmap> pixels(Entry& entry) {
        std::shared_ptr<const Bitmap> pixels = make(entry);
        if (!pixels) recordMissing(Missing::Texture, entry.path);
        return pixels;
    }

    bool isDecoded(const Entry& entry) {
        const std::scoped_lock lock(mutex_);
        return entry.state == State::Done;
    }

    bool hasWorkers() const { return !workers_.empty(); }
    int decodeCount() const { return decodeCount_; }
    double waited() {
        const std::scoped_lock lock(mutex_);
        return waited_;
    }
    std::int64_t unheldBytes() const {
        std::int64_t bytes = 0;
        for (const auto& [path, entry] : entries_) bytes += entry->holders > 0 ? 0 : entry->bytes;
        return bytes;
    }

    void startWorkers() {
        if (!workers_.empty()) return;
        // SDL_image notes which formats it has loaded each time it loads a picture, with no lock. Loading them here,
        // before there is any worker, leaves every later load finding them loaded, so that it writes nothing.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, kMostWorkers + 1) - 1;
        for (unsigned i = 0; i < count; ++i) {
            workers_.emplace_back([this] {
                work();
                // What SDL keeps for a thread, such as the last error, would outlive it.
                SDL_TLSCleanup();
            });
        }
        std::atexit([] { store().stopWorkers(); });
    }

    static Store& store() {
        // Never destroyed: textures may let go of their pictures while the program's statics are destroyed.
        static auto* const instance = new Store;
        return *instance;
    }

private:
    /// Decodes the entry here, unless a worker has begun it, when it waits for the worker. Null when it cannot.
    std::shared_ptr<const Bitmap> make(Entry& entry) {
        std::unique_lock lock(mutex_);
        if (entry.state == State::Decoding) {
            const auto start = std::chrono::steady_clock::now();
            done_.wait(lock, [&] { return entry.state != State::Decoding; });
            waited_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        // Also where a worker could not decode it.
        if (entry.state != State::Done) decodeOutsideLock(entry, lock);
        return entry.pixels;
    }

    /// Hands an entry to the workers, unless nothing would take it or it is on its way already.
    void queue(const EntryRef& entry, std::deque<EntryRef>& queue) {
        const std::scoped_lock lock(mutex_);
        // One that is queued for foresight moves to the front when a texture comes to hold it.
        if (entry->state != State::Untouched && !(entry->state == State::Queued && &queue == &wanted_)) return;
        entry->state = State::Queued;
        queue.push_back(entry);
        ready_.notify_one();
    }

    /// Lets go of unheld pixels, the longest unheld first, until they fit in `budget`; only those unheld since
    /// before `now` go. False when they still do not fit.
    bool trim(std::int64_t budget, std::uint64_t now) {
        std::vector<Entry*> unheld;
        std::int64_t bytes = 0;
        for (const auto& [path, entry] : entries_) {
            if (entry->holders > 0) continue;
            unheld.push_back(entry.get());
            bytes += entry->bytes;
        }
        std::ranges::sort(unheld, {}, &Entry::lastHeld);
        for (Entry* entry : unheld) {
            if (bytes <= budget || entry->lastHeld >= now) break;
            bytes -= entry->bytes;
            {
                const std::scoped_lock lock(mutex_);
                if (entry->state == State::Queued) entry->state = State::Dropped;
            }
            entries_.erase(entry->path);
        }
        return bytes <= budget;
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
        if (decoded) ++decodeCount_;
        done_.notify_all();
    }

    void stopWorkers() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            ready_.notify_all();
        }
        for (std::thread& worker : workers_) worker.join();
    }

    std::map<std::string, EntryRef> entries_;
    std::uint64_t clock_ = 0;
    std::vector<std::thread> workers_;
    std::atomic<int> decodeCount_ = 0;

    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable done_;
    std::deque<EntryRef> wanted_;
    std::deque<EntryRef> foreseen_;
    bool stopping_ = false;
    double waited_ = 0;
};

}  // namespace

Bitmap bitmapOfSurface(SDL_Surface* owned) {
    Handle<SDL_Surface, SDL_FreeSurface> surface{owned};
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

bool PictureFile::isDecodingAhead() {
    return Store::store().hasWorkers();
}

int PictureFile::decodeCount() {
    return Store::store().decodeCount();
}

double PictureFile::secondsWaited() {
    return Store::store().waited();
}

std::int64_t PictureFile::unheldBytes() {
    return Store::store().unheldBytes();
}

}  // namespace engine
