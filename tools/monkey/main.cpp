// Plays the real game with random touches, back keys and cut connections, headless.
// Fails on a crash, a stall or a missing resource.

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "desktop/command_line.h"
#include "engine/clock.h"
#include "engine/missing.h"
#include "game/controller/controller.h"
#include "monkey/monkey.h"
#include "monkey/progress_watch.h"
#include "support/standins/standins.h"

namespace {

constexpr int kBadUsage = 2;
constexpr int kDefaultFrames = 40'000;
constexpr double kStallSeconds = 180;
/// After this long without progress the monkey stays seated and cuts no connection, or it would escape from a stall.
constexpr double kSuspiciousSeconds = 5;
/// It may leave the table during one gesture in so many, so that most rounds are played out.
constexpr int kGesturesPerChanceToLeave = 20;
constexpr int kGesturesPerCut = 200;
/// The game takes its luck from the wall clock, so each seed plays on another day.
constexpr double kSecondsPerDay = 24 * 60 * 60;
constexpr int kDays = 10'000;
/// Online, even seeds start with enough for the mini-game and the high rooms.
constexpr std::int64_t kRichPlayersCoins = 3'000'000;

/// False on a stall. Offline there are no servers.
bool play(support::Game& game, monkey::ProgressWatch& watch, support::Standins* servers, unsigned frames, unsigned seed,
          const desktop::CommandLine& options) {
    const bool verbose = options.has("--verbose");
    monkey::Monkey monkey(game, seed);
    for (int gesture = 0; engine::director().frameCount() < frames; ++gesture) {
        if (options.has("--draw")) game.picture();
        watch.look();
        if (watch.secondsWithoutProgress() > kStallSeconds) return false;
        const bool isLively = watch.secondsWithoutProgress() < kSuspiciousSeconds;
        const bool mayLeave = isLively && gesture % kGesturesPerChanceToLeave == 0;
        if (verbose)
            std::fprintf(stderr, "%ju %s: ", std::uintmax_t{engine::director().frameCount()}, watch.screen().c_str());
        const std::string done = servers && isLively && monkey.isOneIn(kGesturesPerCut)
                                     ? monkey.cutConnection(*servers)
                                     : monkey.act(watch.isInRound() && !mayLeave);
        if (verbose) std::fprintf(stderr, "%s\n", done.c_str());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::CommandLine options({argv + 1, argv + argc}, {"--frames", "--seed", "--picture"},
                                 {"--online", "--verbose", "--draw"});
    const int frames = options.number("--frames", kDefaultFrames);
    const int seed = options.number("--seed", 1);
    if (!options.error().empty()) {
        std::fprintf(
            stderr,
            "monkey: %s\nUsage: monkey [--frames N] [--seed S] [--online] [--verbose] [--draw] [--picture LAST.png]\n",
            options.error().c_str());
        return kBadUsage;
    }

    support::Game game;
    engine::Clock::setWall(support::Game::kStartTime + seed % kDays * kSecondsPerDay);
    std::optional<support::Standins> servers;
    desktop::Settings settings;
    if (options.has("--online")) settings.merge(servers.emplace().settings());
    if (servers && seed % 2 == 0) servers->wallet.setCoins(kRichPlayersCoins);
    if (!game.launch(settings)) {
        std::fputs("monkey: the game does not start\n", stderr);
        return EXIT_FAILURE;
    }
    const auto watch = std::make_shared<monkey::ProgressWatch>(game);
    Mahjong::sharedGameController()->addObserver(watch);

    const bool stalled = !play(game, *watch, servers ? &*servers : nullptr, frames, seed, options);
    if (stalled) std::printf("stalled in %s\n", watch->screen().c_str());
    const bool pictured = !options.has("--picture") || game.savePng(options.text("--picture"));
    const std::vector<std::string> missing = engine::missingResources();
    for (const std::string& line : missing) std::printf("missing %s\n", line.c_str());
    for (const auto& [scene, visits] : watch->visits()) std::printf("%s=%d ", scene.c_str(), visits);
    std::printf("\nframes=%ju rounds=%d stalls=%d\n", std::uintmax_t{engine::director().frameCount()},
                watch->roundsFinished(), stalled);
    return stalled || !pictured || !missing.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
