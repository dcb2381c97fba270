#include <benchmark/benchmark.h>

#include "framework/runtime/async_call.h"
#include "framework/ui/layer.h"
#include "game/controller/game_controller.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "game/model/offline_channels.h"
#include "game/stages/common/playing_steps.h"
#include "game/stages/common/table_steps.h"
#include "support/harness/harness.h"
#include "support/recording_shell/recording_shell.h"
#include "support/table_views/table_views.h"

namespace {

using namespace Mahjong;

/// The table scene with every tile place taken, the newest discard pulsing and the player's turn light blinking.
class FullestTable : public support::Harness {
public:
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

    ~FullestTable() override {
        engine::director().shutDown();
        getstGameController().reset();
        AsyncCallManager::getAsyncCallManager().stop();
    }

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
    table.picture();
    for (auto _ : state) {
        table.step();
        table.picture();
    }
    state.counters["nodes"] = static_cast<double>(table.visibleNodes().size());
}
BENCHMARK(TableFrameDrawnInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
