#include <benchmark/benchmark.h>

#include "engine/actions.h"
#include "support/game/game.h"

namespace {

using namespace engine;

constexpr int kSprites = 250;
constexpr int kSpritesInARow = 25;
constexpr Point kSpacing{31, 46};
constexpr int kSpritesPerMovingOne = 10;

/// A full-screen background under as many tiles as a busy table has sprites, a tenth of them moving.
Ref<Node> busyTable() {
    const Ref<Sheet> scenery = loadSheet("resource/textures/scenery.png", "resource/textures/scenery.plist");
    const Ref<Sheet> tiles = loadSheet("resource/textures/tiles.png", "resource/textures/tiles.plist");
    const auto table = make<Sprite>("scenery/landscape");
    table->setAnchorPoint({});
    auto frame = tiles->frames().begin();
    for (int i = 0; i < kSprites; ++i) {
        if (frame == tiles->frames().end()) frame = tiles->frames().begin();
        const auto tile = make<Sprite>((frame++)->second);
        tile->setPosition(kSpacing + Point{i % kSpritesInARow * kSpacing.x, i / kSpritesInARow * kSpacing.y});
        const ActionRef away = moveBy(1, kSpacing);
        if (i % kSpritesPerMovingOne == 0) tile->runAction(forever(sequence(away, away->reversed())));
        table->addChild(tile);
    }
    return table;
}

void FrameWithoutDrawing(benchmark::State& state) {
    support::Harness harness;
    harness.show(busyTable());
    for (auto _ : state) harness.step();
}
BENCHMARK(FrameWithoutDrawing)->Unit(benchmark::kMicrosecond);

/// The argument is the number of pixels to a design point.
void FrameDrawnInSoftware(benchmark::State& state) {
    support::Harness harness;
    harness.show(busyTable());
    const auto scale = static_cast<int>(state.range(0));
    harness.picture(scale);
    for (auto _ : state) {
        harness.step();
        harness.picture(scale);
    }
}
BENCHMARK(FrameDrawnInSoftware)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void LaunchToFirstPicture(benchmark::State& state) {
    for (auto _ : state) {
        support::Game game;
        if (!game.launch()) state.SkipWithError("the game does not start");
        game.picture();
    }
}
// Once, because a second launch in the process would find the configurations and texts already read.
BENCHMARK(LaunchToFirstPicture)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
