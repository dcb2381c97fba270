/*
 * Runs the game as a desktop program. The options are settled first, then the settings file and
 * the data folder, and only then are the assets checked and a window opened. The game runs inside
 * the window's loop; when that ends, the director is shut down, audio is closed and the saved game
 * is written out. Each failure ends in one line on stderr and a status other than zero.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/application_delegate.h"
#include "desktop/command_line.h"
#include "desktop/desktop_shell.h"
#include "desktop/one_heap.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/host/browser.h"
#include "engine/host/window.h"
#include "engine/user_defaults.h"
#include "kit/text/string_buffer.h"

namespace {

// Sets a mistake in the options apart from a failure to run, which exits with EXIT_FAILURE.
constexpr int kBadUsage = 2;

constexpr char kHelp[] = R"(Usage: mahjong [OPTION]...
Two-player Chinese mahjong. The mouse plays; Esc goes back.

  --data-dir DIR   keep the saved game in DIR (default: $XDG_DATA_HOME/mahjong,
                   or ~/.local/share/mahjong where XDG_DATA_HOME is not set)
  --settings FILE  read server addresses, channel names and keys from a JSON file;
                   without one the game is played offline
  --help           show this help
  --version        show the version
)";

/// The asset builder's list of every file of the package, one a line.
constexpr char kPackageContents[] = "contents.txt";

// A file that is missing, unreadable or empty gives EOF at the first peek, so all three count as
// having no contents.
bool hasContents(const std::string& asset) {
    return std::ifstream(engine::files::fullPath(asset)).peek() != EOF;
}

/// Found now, a gap is a clear message; found in play, it would be an invisible button or a round that cannot end.
std::optional<std::string> firstMissingAsset() {
    // The list itself is checked first; if it were missing, the loop would read no names and
    // report that nothing is missing.
    if (!hasContents(kPackageContents)) return kPackageContents;
    std::ifstream contents(engine::files::fullPath(kPackageContents));
    for (std::string asset; std::getline(contents, asset);) {
        if (!hasContents(asset)) return asset;
    }
    return std::nullopt;
}

int fail(const std::string& reason, int status = EXIT_FAILURE) {
    std::fprintf(stderr, "mahjong: %s\n", reason.c_str());
    return status;
}

int play(desktop::Settings settings, const std::string& dataFolder) {
    // Checked before a window opens, so that the message is all the player gets.
    if (const std::optional<std::string> asset = firstMissingAsset()) {
        return fail("missing asset " + engine::files::fullPath(*asset) + "; build or install the game again");
    }
    std::string error;
    const auto window = engine::Window::open(xyr::localized("shell_windowTitle"), "resource/textures/icon.png", error);
    if (!window) return fail("cannot open a window (is there a display?): " + error);

    // A folder that cannot be made or written is no reason not to play; the game tells the player of it.
    engine::files::setWritableFolder(dataFolder);
    // Needs the folder set on the line before, since it opens the defaults there.
    engine::userDefaults().open(engine::files::writableFolder());
    engine::audio::open();

    // The constructor installs the shell, so it has to exist before the game starts. As a local it
    // also outlives the director's shutdown below.
    const desktop::DesktopShell shell(std::move(settings),
                                      [](const std::string& address) { return engine::openInBrowser(address); });
    const bool started = startRenderer();
    if (started) window->run();
    // Also runs after a failed start, so that whatever was set up by then is taken down before the
    // error is reported.
    engine::director().shutDown();
    engine::audio::close();
    if (!started) return fail("cannot start; the assets in " + engine::files::packageFolder() + " are incomplete");
    // Comes after the shutdown, so that changes made while the game ends are written too.
    if (!engine::userDefaults().flush()) return fail("could not save the game in " + engine::files::writableFolder());
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first because the setting has to be made before the program starts a thread.
    desktop::useOneHeap();
    const desktop::CommandLine options({argv + 1, argv + argc}, {"--data-dir", "--settings"}, {"--help", "--version"});
    // An error wins over the flags: "--help --oops" prints the error and exits with 2.
    if (!options.error().empty()) return fail(options.error() + "; see mahjong --help", kBadUsage);
    if (options.has("--help") || options.has("--version")) {
        // With both flags given, the help is printed.
        std::fputs(options.has("--help") ? kHelp : "mahjong " MAHJONG_VERSION "\n", stdout);
        return EXIT_SUCCESS;
    }

    std::string error;
    const std::string settingsPath = options.text("--settings");
    // Without the option the settings are empty but present, so the check below fails only for a
    // file that could not be used.
    const auto settings = settingsPath.empty() ? desktop::Settings() : desktop::readSettingsFile(settingsPath, error);
    if (!settings) return fail("settings file " + settingsPath + ": " + error);

    const std::string dataFolder =
        options.has("--data-dir") ? options.text("--data-dir") : engine::files::userDataFolder();
    // The parser refuses an empty "--data-dir", so an empty folder here comes from the default.
    if (dataFolder.empty()) return fail("HOME is not set; name a folder for the saved game with --data-dir");
    return play(*settings, dataFolder);
}
