#include "engine/host/browser.h"

#include <chrono>
#include <csignal>
#include <memory>
#include <optional>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// The opener runs on the system's time, whatever clock the game keeps.
using SystemClock = std::chrono::steady_clock;

constexpr char kOpener[] = "xdg-open";

enum class Ending { Running, Succeeded, Failed, Unseen };

Ending endingOf(pid_t child) {
    int status = 0;
    const pid_t answer = waitpid(child, &status, WNOHANG);
    if (answer == 0) return Ending::Running;
    // A host that ignores SIGCHLD has its children reaped unseen.
    if (answer != child) return Ending::Unseen;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Ending::Succeeded : Ending::Failed;
}

/// Openers let go while still at work, reaped once they have ended so that none stays a zombie.
std::vector<pid_t>& letGo() {
    static std::vector<pid_t> children;
    return children;
}

class Opener {
public:
    Opener(pid_t child, double patience)
        : child_(child),
          deadline_(SystemClock::now() +
                    std::chrono::duration_cast<SystemClock::duration>(std::chrono::duration<double>(patience))) {}
    Opener(const Opener&) = delete;
    ~Opener() {
        if (running_) letGo().push_back(child_);
    }

    Handover check() {
        if (outcome_ != Handover::Pending) return outcome_;
        const Ending ending = endingOf(child_);
        running_ = ending == Ending::Running;
        if (ending == Ending::Failed) {
            outcome_ = Handover::Failed;
        } else if (!running_ || SystemClock::now() >= deadline_) {
            outcome_ = Handover::Done;
        }
        return outcome_;
    }

private:
    const pid_t child_;
    const SystemClock::time_point deadline_;
    bool running_ = true;
    Handover outcome_ = Handover::Pending;
};

/// Nothing when the opener is not to be found or cannot be started.
std::optional<pid_t> startOpener(const std::string& address) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The browser has no business with the game's connections and devices.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string program = kOpener;
    std::string argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, kOpener, &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return std::nullopt;
    return child;
}

}  // namespace

HandoverCheck openInBrowser(const std::string& address, double patience) {
    reapOpeners();
    const std::optional<pid_t> child = startOpener(address);
    if (!child) return [] { return Handover::Failed; };
    return [opener = std::make_shared<Opener>(*child, patience)] { return opener->check(); };
}

void reapOpeners() {
    std::erase_if(letGo(), [](pid_t child) { return endingOf(child) != Ending::Running; });
}

}  // namespace engine
