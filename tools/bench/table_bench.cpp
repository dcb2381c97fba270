/*
 * Times frames of the mahjong table with Google Benchmark, at rest and with effects running, each
 * with and without drawing, and then plays many rounds to show whether nodes and textures pile up.
 * The frame benchmarks share a fixture that builds an offline table before the timed loop and then
 * steps it frame by frame. The rounds benchmark drives a game and a table player of its own.
 * Controller and game context are reached through global functions, so a fixture lives for one
 * whole benchmark call.
 */
#include <benchmark/benchmark.h>

#include "engine/texture.h"
#include "framework/runtime/async_call.h"
#include "framework/ui/layer.h"
#include "game/controller/director.h"
#include "game/controller/game_controller.h"
#include "game/controller/parameter_keys.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "game/model/offline_channels.h"
#include "game/stages/common/playing_steps.h"
#include "game/stages/common/table_steps.h"
#include "support/harness/harness.h"
#include "support/recording_shell/recording_shell.h"
#include "support/table/deals.h"
#include "support/table/table_player.h"
#include "support/table_views/table_views.h"

namespace {

using namespace Mahjong;

constexpr float kUntilCountDownSeconds = 15.5f;
/// Shorter than the shortest of the effects.
constexpr int kBusyFrames = 20;
// Spells times frames gives the fixed iteration count, 25 * 20 = 500, which is a whole number of
// batches.
constexpr int kBusySpells = 25;

/// The table scene with every tile place taken, the newest discard pulsing and the player's turn light blinking.
class FullestTable : public support::Harness {
public:
    // The order matters: the channels are loaded before the first one's id opens the table, which
    // needs at least one channel, and the scene is shown before the steps that seat the players.
    // The closing run lets the table settle before anything is measured.
    FullestTable() {
        AsyncCallManager::getAsyncCallManager().start();
        getstGameController() = std::make_shared<GameController>();
        setCurrentGameModeType(GameModeType_SinglePlayer);
        gameContext().setChannels(loadOfflineChannels());
        gameContext().initSinglePlayerInfo();
        openOfflineTable(gameContext().channels().front()->id);
        show(Quillmere::Layer::layerWithConfiguration(std::string("gamePlay/scene")));
        for (int seat = 0; seat < kSeatCount; ++seat) WaitingSteps::onPlayJoinIn(seat, nullptr);
        support::resumeFullestTable();
        PlayingSteps::onPlayActive(kOfflinePlayerSeat, nullptr);
        run(3);
    }

    // Takes things down in the reverse order of the constructor, while shell_ and the Harness base
    // still exist.
    ~FullestTable() override {
        engine::director().shutDown();
        getstGameController().reset();
        AsyncCallManager::getAsyncCallManager().stop();
    }

    /// Sets the count-down going, with a smiley, a doubling fire and a banner at both seats.
    void stir() {
        // The constructor chose single player; from the first call on the mode stays online, for
        // later spells too.
        setCurrentGameModeType(GameModeType_Online);
        PlayingSteps::onPlayActive(kOfflinePlayerSeat, nullptr);
        // The effects are posted only after this wait, so the measured frames start while they are
        // fresh.
        run(kUntilCountDownSeconds);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            PlayerGameData& data = *seatedPlayer(seat)->gameData;
            data.doubleCount = 4;
            data.doubleValue = 1'408;
            postNotification(NotificationType_EventOccur,
                             {key::kPlayerSeat(seat), key::kEventType(GameEventType::Double)});
            postNotification(NotificationType_Double, {key::kPlayerSeat(seat)});
            postNotification(NotificationType_PlayerSendSmile, {key::kPlayerSeat(seat), key::kSmileId(1 + seat)});
        }
    }

    bool isBusy() const { return find("countDownSprite") && find("topSmileSprite") && find("bottomFireSprite"); }

private:
    support::RecordingShell shell_;
};

void TableFrameWithoutDrawing(benchmark::State& state) {
    FullestTable table;
    for (auto _ : state) table.step();
}
BENCHMARK(TableFrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

void TableFrameDrawnInSoftware(benchmark::State& state) {
    FullestTable table;
    // A picture before the loop keeps work that only the first drawing needs out of the timing.
    table.picture();
    for (auto _ : state) {
        table.step();
        table.picture();
    }
    state.counters["nodes"] = static_cast<double>(table.visibleNodes().size());
}
BENCHMARK(TableFrameDrawnInSoftware)->Unit(benchmark::kMillisecond);

void BusyTableFrame(benchmark::State& state, bool drawn) {
    FullestTable table;
    table.picture();
    // Each pass claims 20 iterations and the inner loop runs 20 frames, so the reported time is
    // per frame. The timer is paused for stir(), which itself runs the game for over 15 seconds.
    while (state.KeepRunningBatch(kBusyFrames)) {
        state.PauseTiming();
        table.stir();
        state.ResumeTiming();
        for (int frame = 0; frame < kBusyFrames; ++frame) {
            table.step();
            if (drawn) table.picture();
        }
    }
    // Checked once, 20 frames after the last stir(): had an effect ended by then, some timed
    // frames would have been quieter than the benchmark claims.
    if (!table.isBusy()) state.SkipWithError("the effects ended before the measurement did");
    state.counters["nodes"] = static_cast<double>(table.visibleNodes().size());
}
BENCHMARK_CAPTURE(BusyTableFrame, WithoutDrawing, false)
    ->Iterations(kBusyFrames* kBusySpells)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BusyTableFrame, DrawnInSoftware, true)
    ->Iterations(kBusyFrames* kBusySpells)
    ->Unit(benchmark::kMillisecond);

// Counts the node itself and all its descendants, whether visible or not: a leaf gives 1, a parent
// of two leaves 3.
std::size_t countNodes(const engine::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children()) count += countNodes(*child);
    return count;
}

/// Won rounds on one deal, at the same stakes, so that every round leaves the same figures on the table.
void TableAfterManyRounds(benchmark::State& state) {
    constexpr int kRounds = 50;
    // Reading after round 2 puts whatever the first round creates once and keeps into both
    // readings, so a difference between them means growth.
    constexpr int kFirstReading = 2;
    const support::Deal deal{0, "123456789m EE RR", support::deals::kIdleOpponent, "1m R"};
    support::Game game;
    support::TablePlayer player(game);
    for (auto _ : state) {
        if (!player.sitDown()) return state.SkipWithError("no table");
        for (int round = 1; round <= kRounds; ++round) {
            for (const PlayerPtr& seated : {PlayerPtr(localPlayer()), opponentPlayer()}) seated->setCoins(500'000);
            localPlayer()->setExp(0);
            if (!player.startRound(deal) || !player.playToResult()) return state.SkipWithError("a round did not end");
            game.run(3);
            game.picture();
            if (round != kFirstReading && round != kRounds) continue;
            const std::string suffix = "_after_" + std::to_string(round);
            state.counters["nodes" + suffix] = static_cast<double>(countNodes(*engine::director().runningScene()));
            state.counters["textures" + suffix] = engine::Texture::liveCount();
        }
    }
}
// One iteration is all 50 rounds, so the reported time covers them together, pictures included. A
// further iteration would overwrite the counters.
BENCHMARK(TableAfterManyRounds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
