// The real screens, played by touches with sound and drawing: their worst frames and their memory. Run each group
// by itself (--benchmark_filter=WorstFrame, =ManyRounds), so that it finds nothing read and no memory taken.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <benchmark/benchmark.h>

#include "game/model/game_context.h"
#include "support/machine/machine_player.h"
#include "support/table/deals.h"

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

/// Decodes and mixes its sounds, which nobody hears.
struct SoundingGame : support::Game {
    SoundingGame() {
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
    double work = 0;
    double drawing = 0;
    double peakMegabytes = 0;
};

/// The cost of each leg, as far as the journey got.
std::vector<Cost> travel() {
    std::vector<Cost> costs;
    Cost worst;
    Journey journey;
    journey.createPlayer();
    double frameStart = processorSeconds();
    journey.setFrameHook([&] {
        const double drawingStart = processorSeconds();
        worst.work = std::max(worst.work, drawingStart - frameStart);
        journey.picture();
        frameStart = processorSeconds();
        worst.drawing = std::max(worst.drawing, frameStart - drawingStart);
    });
    for (const Leg& leg : kLegs) {
        if (!leg.walk(journey)) break;
        worst.peakMegabytes = megabytes("VmHWM:");
        costs.push_back(std::exchange(worst, {}));
    }
    journey.setFrameHook(nullptr);
    return costs;
}

/// The time is the processor's, for the leg's worst frame without its drawing but with the stand-in servers' share.
/// The worst drawing includes decoding the pictures that are new.
void WorstFrame(benchmark::State& state, std::size_t leg) {
    static const std::vector<Cost> costs = travel();
    if (leg >= costs.size()) return state.SkipWithError("the journey did not get this far");
    for (auto _ : state) state.SetIterationTime(costs[leg].work);
    state.counters["drawing_ms"] = costs[leg].drawing * kMillisecondsPerSecond;
    state.counters["peak_MB"] = costs[leg].peakMegabytes;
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
    return true;
}();

}  // namespace
