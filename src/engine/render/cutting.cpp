#include "engine/render/cutting.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/worker_threads.h"

namespace engine {
namespace {

/// Fewer pixels than this in a band would cost more in handing it to a worker than they save.
constexpr std::int64_t kLeastPixelsPerBand = 32 * 1024;
/// Others share the cores: the decoding ahead, and SDL's drawing of the frame.
constexpr std::int64_t kMostBands = 4;
/// The bleeding into a transparent pixel reads its neighbours, so each band is made with a row of each neighbouring
/// band.
constexpr int kBorrowedRows = 1;

std::atomic<std::chrono::steady_clock::rep> ticksWaited{0};

/// Makes the rows [first, end) of the window as they are drawn.
bool cutBand(const Bitmap& picture, const CutShape& shape, const PixelRows& rows, int first, int end) {
    const PixelRect& window = shape.window;
    const int made = std::max(first - kBorrowedRows, 0);
    const int madeEnd = std::min(end + kBorrowedRows, window.height);
    // The window before flipping, in the cut before flipping.
    const int left = shape.flipX ? shape.width - window.x - window.width : window.x;
    const int windowTop = shape.flipY ? shape.height - window.y - window.height : window.y;
    const int top = shape.flipY ? windowTop + window.height - madeEnd : windowTop + made;
    Bitmap band = picture.resampled(shape.part, shape.width, shape.height, {left, top, window.width, madeEnd - made});
    band.flip(shape.flipX, shape.flipY);
    const bool opaque = band.isOpaque();
    // Unpremultiplying leaves an opaque pixel as it is, and bleeds only into transparent ones.
    if (!opaque) band.unpremultiply();
    for (int y = first; y < end; ++y) std::copy_n(band.row(y - made), window.width, rows.row(y));
    return opaque;
}

/// The threads that make the bands of others' calls, started at the first cut and kept for the life of the program, so
/// that a frame starts no thread while they run. A caller makes the bands that no worker has taken, band 0 first, and
/// then waits only for those being made elsewhere, and makes all of them while there is no worker.
class BandWorkers {
public:
    static BandWorkers& shared() {
        // Never destroyed: a picture may still be cut while the program's statics are destroyed.
        static auto* const instance = new BandWorkers;
        return *instance;
    }

    void make(int bands, const std::function<void(int band)>& makeBand) {
        Call call{makeBand, bands};
        std::unique_lock lock(mutex_);
        if (!stopping_) {
            workers_.startMissing();
            if (workers_.running() > 0) {
                calls_.push_back(&call);
                for (int band = 1; band < bands; ++band) ready_.notify_one();
            }
        }
        while (call.taken < call.bands) {
            const int band = takeBand(call);
            makeBandOf(call, band, lock);
        }
        if (call.made < call.bands) {
            const auto start = std::chrono::steady_clock::now();
            made_.wait(lock, [&] { return call.made == call.bands; });
            ticksWaited += (std::chrono::steady_clock::now() - start).count();
        }
        if (call.error) std::rethrow_exception(call.error);
    }

private:
    struct Call {
        const std::function<void(int band)>& makeBand;
        const int bands;
        // The lock guards these.
        int taken = 0;
        int made = 0;
        /// The first that a band threw, which the caller throws once every band is made.
        std::exception_ptr error;
    };

    BandWorkers() {
        // Whether or not any worker starts now: once the program ends, none is started again.
        std::atexit([] { shared().stop(); });
        const std::scoped_lock lock(mutex_);
        workers_.startMissing();
    }

    /// The next band of a call that has some left, which leaves the queue with its last. Under the lock.
    int takeBand(Call& call) {
        const int band = call.taken++;
        if (call.taken == call.bands) std::erase(calls_, &call);
        return band;
    }

    void makeBandOf(Call& call, int band, std::unique_lock<std::mutex>& lock) {
        lock.unlock();
        std::exception_ptr error;
        try {
            call.makeBand(band);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        if (error && !call.error) call.error = error;
        // The caller's, once the last is made: nothing here touches the call after this.
        if (++call.made == call.bands) made_.notify_all();
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            ready_.wait(lock, [&] { return stopping_ || !calls_.empty(); });
            if (stopping_) return;
            Call& call = *calls_.front();
            const int band = takeBand(call);
            makeBandOf(call, band, lock);
        }
    }

    /// A call still under way has its untaken bands made by its caller.
    void stop() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            ready_.notify_all();
        }
        // Not under the lock, which the workers take to end; once stopping, nobody starts one.
        workers_.join();
    }

    std::mutex mutex_;
    /// The lock guards them, but for their joining.
    WorkerThreads workers_{std::clamp(std::thread::hardware_concurrency(), 2U, unsigned{kMostBands}) - 1,
                           [this] { work(); }};
    std::condition_variable ready_;
    std::condition_variable made_;
    /// Those with bands that nobody has taken, in the order of calling.
    std::deque<Call*> calls_;
    bool stopping_ = false;
};

}  // namespace

int bandsFor(std::int64_t pixels) {
    return static_cast<int>(std::clamp(pixels / kLeastPixelsPerBand, std::int64_t{1}, kMostBands));
}

void inBands(int rows, int bands, const std::function<void(int band, int first, int end)>& make) {
    bands = std::clamp(bands, 1, std::max(rows, 1));
    const auto boundary = [&](int band) { return static_cast<int>(std::int64_t{rows} * band / bands); };
    if (bands == 1) return make(0, 0, rows);
    BandWorkers::shared().make(bands, [&](int band) { make(band, boundary(band), boundary(band + 1)); });
}

bool cutInto(const Bitmap& picture, const CutShape& shape, const PixelRows& rows, int bands) {
    std::vector<char> opaque(std::max(bands, 1), 1);
    inBands(shape.window.height, bands,
            [&](int band, int first, int end) { opaque[band] = cutBand(picture, shape, rows, first, end) ? 1 : 0; });
    return std::ranges::all_of(opaque, [](char isOpaque) { return isOpaque != 0; });
}

double secondsWaitedForBands() {
    return std::chrono::duration<double>(std::chrono::steady_clock::duration{ticksWaited.load()}).count();
}

}  // namespace engine
