// Runs the tests' stand-in servers in real time, so that a person can play online against them.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "desktop/command_line.h"
#include "desktop/desktop_shell.h"
#include "engine/scheduler.h"
#include "support/standins/standins.h"

namespace {

// Exit status for a wrong command line, apart from EXIT_FAILURE for a settings file that cannot be
// written.
constexpr int kBadUsage = 2;
constexpr std::chrono::milliseconds kStep{10};

constexpr char kUsage[] = R"(Usage: standins --settings-out FILE [--seed S] [--coins N]
Runs stand-ins for the game's servers on the loopback interface until it is stopped.

  --settings-out FILE  where to write the settings for "mahjong --settings FILE"
  --seed S             deal the same rounds and spins every time
  --coins N            the player's coins at first; the mini-game asks for 1000000
)";

// A signal handler may portably write only such a flag; volatile makes the loop read it again on
// each pass.
volatile std::sig_atomic_t stopRequested = 0;

int fail(const std::string& reason, int status) {
    std::fprintf(stderr, "standins: %s\n", reason.c_str());
    return status;
}

// The handlers are in place before "ready" appears, so whoever waits for that line may send a
// signal at once. The flush matters when stdout is a pipe, where the line would otherwise stay in
// the buffer.
void serveUntilStopped() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });
    std::puts("ready");
    std::fflush(stdout);
    while (!stopRequested) {
        // Each pass moves the scheduler on by 0.01 seconds and then sleeps at least as long, so
        // the servers' time can run slightly behind the wall clock.
        engine::runScheduledCalls(std::chrono::duration<float>(kStep).count());
        std::this_thread::sleep_for(kStep);
    }
}

}  // namespace

int main(int argc, char** argv) {
    desktop::CommandLine options({argv + 1, argv + argc}, {"--settings-out", "--seed", "--coins"}, {"--help"});
    const int seed = options.number("--seed", 0);
    const int coins = options.number("--coins", support::PlatformServer::kStartingCoins);
    // Tested before --help, so a faulty option beside --help still ends in an error.
    if (!options.error().empty()) return fail(options.error() + "; see standins --help", kBadUsage);
    if (options.has("--help")) {
        std::fputs(kUsage, stdout);
        return EXIT_SUCCESS;
    }
    const std::string path = options.text("--settings-out");
    if (path.empty()) return fail("--settings-out is missing; see standins --help", kBadUsage);

    support::Standins servers;
    // Without --seed each generator gets a fresh random seed; with it both get the same one, and 0
    // counts as a given seed.
    servers.game.random.seed(options.has("--seed") ? seed : std::random_device()());
    servers.miniGame.chance.seed(options.has("--seed") ? seed : std::random_device()());
    servers.wallet.setCoins(coins);
    // Written before "ready" is printed, so a client started on that line finds the file complete.
    if (!desktop::writeSettingsFile(path, servers.settings())) return fail("cannot write " + path, EXIT_FAILURE);

    // The servers convert their texts and check passwords through the shell, as the client does.
    const desktop::DesktopShell shell(servers.settings(), [](const std::string&) {
        return engine::HandoverCheck([] { return engine::Handover::Failed; });
    });
    // Returns after SIGINT or SIGTERM. The shell is declared after the servers and so outlives the
    // loop but is destroyed before them.
    serveUntilStopped();
    return EXIT_SUCCESS;
}
