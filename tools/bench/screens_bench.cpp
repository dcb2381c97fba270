// The real screens, played by touches with sound and drawing: their worst frames and their memory. Run each group
// by itself (--benchmark_filter=WorstFrame, =ManyRounds), so that it finds nothing read and no memory taken.
// BENCH_SCALE=2 draws the pictures at two pixels to a design point.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "desktop/one_heap.h"
#include "engine/render/cutting.h"
#include "engine/render/picture_store.h"
#include "game/model/game_context.h"
#include "support/machine/machine_player.h"
#include "support/table/deals.h"
#include "support/thread_starts/thread_starts.h"

namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr double kKilobytesPerMegabyte = 1024;

double processorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// "VmRSS:" is what is resident now, "VmHWM:" the most that ever was.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / kKilobytesPerMegabyte;
}

/// Decodes and mixes its sounds, which nobody hears. Its memory is the program's, with the program's one heap.
struct SoundingGame : support::Game {
    SoundingGame() {
        desktop::useOneHeap();
        setenv("SDL_AUDIODRIVER", "dummy", true);
        engine::audio::open();
    }
};

/// One visit to every scene and every large dialog, in one run of the game.
struct Journey : SoundingGame {
    static constexpr float kSettleSeconds = 1.5f;

    bool settle() {
        run(kSettleSeconds);
        return true;
    }
    bool go(const char* button, const char* scene) { return tap(button) && waitForScene(scene) && settle(); }
    bool open(const char* button) { return tap(button) && settle() && !dialogName().empty(); }
    bool visit(const char* button) { return open(button) && tap("delayclose") && settle(); }
    bool finishRound() { return player.playToResult() && settle() && settle(); }

    support::MachinePlayer player{*this};
    support::TablePlayer& offline = player;
};

struct Leg {
    const char* name;
    bool (*walk)(Journey&);
};

constexpr Leg kLegs[] = {
    {"launchToHome", [](Journey& j) { return j.player.logIn(); }},
    {"settings", [](Journey& j) { return j.visit("gameSet"); }},
    {"guide", [](Journey& j) { return j.visit("gameGuide"); }},
    {"playerCard", [](Journey& j) { return j.visit("showPlayerInfo"); }},
    {"notices", [](Journey& j) { return j.visit("notice"); }},
    {"toLobby", [](Journey& j) { return j.player.enterLobby() && j.settle(); }},
    {"recharge", [](Journey& j) { return j.visit("shopping"); }},
    {"toMiniGame", [](Journey& j) { return j.tap("zarlo") && j.player.waitUntilOpen(); }},
    {"miniGameHelp", [](Journey& j) { return j.visit("help"); }},
    {"miniGameRecord", [](Journey& j) { return j.visit("record"); }},
    {"miniGamePrize",
     [](Journey& j) {
         return j.player.winSpin(support::MiniGameServer::kBestLine) && j.player.pick(true) &&
                j.tap("collectMoneyButton") && j.settle() && j.player.waitForRest();
     }},
    {"backToLobby", [](Journey& j) { return j.tap("back") && j.player.waitForLobby() && j.settle(); }},
    {"toOnlineTable", [](Journey& j) { return j.go("quickgame", "gamePlay"); }},
    {"onlineRound",
     [](Journey& j) {
         return j.player.startRound({"123456789 EE RR", "SSS WWW NNN GGG B", "1 5 9 2 R"}) && j.finishRound();
     }},
    {"backToHome", [](Journey& j) { return j.tap("exitGame") && j.player.waitForLobby() && j.go("back", "homePage"); }},
    {"toSingleLobby", [](Journey& j) { return j.go("localGame", "singleLobby"); }},
    {"help", [](Journey& j) { return j.visit("help"); }},
    {"toTable", [](Journey& j) { return j.go("chuduanchang", "gamePlay"); }},
    {"deal", [](Journey& j) { return j.offline.startRound(support::deals::kEveryClaim); }},
    {"fanPages", [](Journey& j) { return j.visit("showFan"); }},
    {"claims",
     [](Journey& j) {
         support::TablePlayer& player = j.offline;
         return player.press("gang") && player.discard("9m") && player.press("chi") && player.press("2") &&
                player.discard("9m") && player.press("peng") && player.discard("6m") && player.press("gang") &&
                player.press("gang") && player.press("double") && player.discard("7m");
     }},
    {"result", [](Journey& j) { return j.finishRound(); }},
    {"backToSingleLobby", [](Journey& j) { return j.go("exitGame", "singleLobby"); }},
};

struct Cost {
    /// Of the frame whose work and drawing together took longest.
    double work = 0;
    double drawing = 0;
    double peakMegabytes = 0;

    double frame() const { return work + drawing; }
};

struct Travel {
    /// As far as the journey got.
    std::vector<Cost> legs;
    /// From starting the game to its first frame, which is no frame of any leg; in wall time.
    double launchSeconds = 0;
    /// How often the journey decoded a picture file, and how many files, though rows before it decoded some of them;
    /// and how often the game's thread did so itself as it drew, which holds up the frame.
    int decodes = 0;
    int files = 0;
    int decodesWhileDrawing = 0;
    /// By the program, up to the end of the journey.
    int threadsStarted = 0;
};

/// Pixels to a design point in the pictures: 1, or as many as BENCH_SCALE says.
int pictureScale() {
    const char* scale = std::getenv("BENCH_SCALE");
    return scale && std::atoi(scale) > 0 ? std::atoi(scale) : 1;
}

/// This thread's processor time, and the time that it waited for pictures that a worker was decoding and for the
/// bands of a cut that other threads made.
double busySeconds() {
    return processorSeconds() + engine::PictureFile::secondsWaited() + engine::secondsWaitedForBands();
}

Travel travel() {
    const auto frameInterval = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(engine::director().frameInterval()));
    Travel travel;
    Journey journey;
    journey.createPlayer();
    const int scale = pictureScale();
    const int decodesBefore = engine::PictureFile::decodeCount();
    const int decodesWhileDrawingBefore = engine::PictureFile::decodesWhileDrawing();
    const std::map<std::string, int> decodedBefore = engine::PictureFile::decodesOfEachFile();
    // The window is open before the game starts, as in the program.
    journey.picture(scale);
    const auto launchStart = std::chrono::steady_clock::now();
    if (!journey.launch(journey.player.servers.settings())) return travel;
    travel.launchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - launchStart).count();

    Cost worst;
    double frameStart = busySeconds();
    auto nextFrame = std::chrono::steady_clock::now();
    journey.setFrameHook([&] {
        // Frames come no faster than in the window, which leaves the workers the time to decode ahead that they have
        // there. Waiting takes no processor time.
        std::this_thread::sleep_until(nextFrame);
        nextFrame = std::max(nextFrame + frameInterval, std::chrono::steady_clock::now());
        const double drawingStart = busySeconds();
        journey.picture(scale);
        const double drawingEnd = busySeconds();
        const Cost frame{.work = drawingStart - frameStart, .drawing = drawingEnd - drawingStart};
        if (frame.frame() > worst.frame()) worst = frame;
        frameStart = busySeconds();
    });
    for (const Leg& leg : kLegs) {
        if (!leg.walk(journey)) break;
        worst.peakMegabytes = megabytes("VmHWM:");
        travel.legs.push_back(std::exchange(worst, {}));
    }
    journey.setFrameHook(nullptr);
    travel.decodes = engine::PictureFile::decodeCount() - decodesBefore;
    travel.decodesWhileDrawing = engine::PictureFile::decodesWhileDrawing() - decodesWhileDrawingBefore;
    for (const auto& [path, decodes] : engine::PictureFile::decodesOfEachFile()) {
        const auto before = decodedBefore.find(path);
        if (decodes > (before != decodedBefore.end() ? before->second : 0)) ++travel.files;
    }
    travel.threadsStarted = support::threadsStarted();
    return travel;
}

const Travel& journeyOnce() {
    static const Travel travelled = travel();
    return travelled;
}

/// The time is the leg's worst frame, its work and its drawing, in the processor time of the game's thread with the
/// stand-in servers' share, and with any time that the thread waited for a worker's pictures or for the bands of a
/// cut. The drawing includes making the pictures that are new.
void WorstFrame(benchmark::State& state, std::size_t leg) {
    const Travel& travelled = journeyOnce();
    if (leg >= travelled.legs.size()) return state.SkipWithError("the journey did not get this far");
    const Cost& cost = travelled.legs[leg];
    for (auto _ : state) state.SetIterationTime(cost.frame());
    state.counters["work_ms"] = cost.work * kMillisecondsPerSecond;
    state.counters["drawing_ms"] = cost.drawing * kMillisecondsPerSecond;
    state.counters["peak_MB"] = cost.peakMegabytes;
    state.counters["scale"] = pictureScale();
    if (leg == 0) state.counters["launch_ms"] = travelled.launchSeconds * kMillisecondsPerSecond;
}

/// The leg whose worst frame is the worst of all, by name, how often the journey decoded pictures and how many, how
/// often as they were drawn, and how many threads the program started in all.
void WorstFrameOfAll(benchmark::State& state) {
    const Travel& travelled = journeyOnce();
    if (travelled.legs.empty()) return state.SkipWithError("the journey did not begin");
    const auto worst = std::ranges::max_element(travelled.legs, {}, &Cost::frame);
    for (auto _ : state) state.SetIterationTime(worst->frame());
    state.SetLabel(kLegs[worst - travelled.legs.begin()].name);
    state.counters["scale"] = pictureScale();
    state.counters["decodes"] = travelled.decodes;
    state.counters["files"] = travelled.files;
    state.counters["whileDrawing"] = travelled.decodesWhileDrawing;
    state.counters["threads"] = travelled.threadsStarted;
}

/// Offline rounds at one table, drawn once a second of game time.
void ManyRounds(benchmark::State& state) {
    constexpr int kRounds = 200;
    constexpr int kRoundsPerReading = 50;
    constexpr int kFramesPerPicture = 40;
    SoundingGame game;
    support::TablePlayer player(game);
    game.setFrameHook([&game] {
        if (engine::director().frameCount() % kFramesPerPicture == 0) game.picture();
    });
    // After a drawn round, and for a new opponent, the game goes on without "continue".
    const auto playRound = [&] {
        const auto isDealt = [&game] {
            return game.dialogName() != "gameResult" && Mahjong::gameContext().isPlaying();
        };
        while (!isDealt()) {
            if (!game.runUntil([&] { return isDealt() || game.button("continue") || game.button("start"); }))
                return false;
            if (!isDealt()) game.tap(game.button("continue") ? "continue" : "start");
        }
        return player.waitForTurn() && player.playToResult();
    };
    for (auto _ : state) {
        if (!player.sitDown()) return state.SkipWithError("no table");
        for (int round = 1; round <= kRounds; ++round) {
            if (!playRound()) return state.SkipWithError("a round did not end");
            if (round % kRoundsPerReading == 0)
                state.counters["MB_after_" + std::to_string(round)] = megabytes("VmRSS:");
        }
    }
}
BENCHMARK(ManyRounds)->Iterations(1)->Unit(benchmark::kSecond);

[[maybe_unused]] const bool kLegsAreListed = [] {
    for (std::size_t leg = 0; leg < std::size(kLegs); ++leg) {
        benchmark::RegisterBenchmark((std::string("WorstFrame/") + kLegs[leg].name).c_str(), WorstFrame, leg)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("WorstFrame/ofAll", WorstFrameOfAll)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
