/*
 * Starts this executable again and observes child processes without taking them from their owner.
 * Only runSelf reaps, and only the child it started. The other two look through findChild, which
 * leaves an ended child waitable.
 */
#include "support/harness/subprocess.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {
namespace {

/// Looks without reaping.
bool findChild(siginfo_t& child) {
    // Cleared first, so that si_pid is 0 when children exist but none has ended. Without any child
    // waitid fails.
    child = {};
    return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0;
}

}  // namespace

bool runSelf(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe")};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // Puts out what is buffered here before the child writes its own output.
    std::fflush(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool hasChildren() {
    siginfo_t child;
    return findChild(child);
}

bool waitForTheChildToEnd(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Ends when no child is left, or when one has ended and its si_pid is set.
    for (siginfo_t child; findChild(child) && child.si_pid == 0;) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace support
