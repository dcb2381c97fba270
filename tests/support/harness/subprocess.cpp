#include "support/harness/subprocess.h"

#include <cstdio>
#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

bool runSelf(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{std::filesystem::read_symlink("/proc/self/exe")};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    std::fflush(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace support
