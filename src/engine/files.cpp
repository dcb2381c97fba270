/*
 * Finds, reads and replaces files. Relative paths are resolved against the package folder, and
 * both that folder and the writable one are kept in function-local statics, which the setters
 * change without a lock. Reading answers null on failure, never partial contents. Saving writes
 * and syncs a temporary file and then renames it over the old one, and `keepAside` stores its
 * copies the same way.
 */
#include "engine/files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunk = 64 * 1024;

struct FileCloser {
    // The result of closing is dropped, so write errors have to be caught earlier, as
    // `writeAndSync` does by flushing and syncing.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string asFolder(const fs::path& path) {
    std::error_code ignored;
    // Appending an empty component adds the final separator: /usr/bin/../share/mahjong becomes
    // /usr/share/mahjong/. The dots are resolved as text, without following links.
    return (fs::absolute(path, ignored) / "").lexically_normal().string();
}

std::string& package() {
    static std::string folder = [] {
        std::error_code ignored;
        return asFolder(fs::read_symlink("/proc/self/exe", ignored).parent_path() / "../share/mahjong");
    }();
    return folder;
}

std::string& writable() {
    static std::string folder;
    return folder;
}

bool writeAndSync(File file, std::string_view contents) {
    // Empty contents need their own case, because `fwrite` returns 0 for a size of 0. The flush
    // must precede `fsync`, which knows nothing of the stream's own buffer.
    return file && (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

File createPrivate(const std::string& path) {
    // O_EXCL refuses a name that exists, even as a link, so the file is new and private from its
    // first moment.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return nullptr;
    File file{fdopen(descriptor, "wb")};
    if (!file) close(descriptor);
    return file;
}

}  // namespace

std::string packageFolder() {
    return package();
}

void setPackageFolder(std::string_view folder) {
    package() = asFolder(folder);
}

std::string fullPath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : package() + std::string(path);
}

bool exists(std::string_view path) {
    struct stat status {};
    return stat(fullPath(path).c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::optional<std::string> read(std::string_view path) {
    const File file{std::fopen(fullPath(path).c_str(), "rbe")};
    if (!file) return std::nullopt;
    std::string contents;
    char chunk[kReadChunk];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) contents.append(chunk, count);
    // A count of 0 ends the loop both at the end of the file and on an error; this tells them
    // apart.
    if (std::ferror(file.get())) return std::nullopt;
    return contents;
}

std::string userDataFolder() {
    for (const auto& [variable, below] : {std::pair{"XDG_DATA_HOME", "/mahjong"}, {"HOME", "/.local/share/mahjong"}}) {
        const char* folder = std::getenv(variable);
        // An unset, empty or relative value is passed over, so HOME is tried when XDG_DATA_HOME
        // does not serve.
        if (folder && *folder == '/') return std::string(folder) + below;
    }
    return {};
}

std::string writableFolder() {
    return writable();
}

bool setWritableFolder(std::string_view folder) {
    writable() = folder.empty() ? std::string() : asFolder(folder);
    if (folder.empty()) return true;
    std::error_code error;
    // `create_directories` is true only when it made the folder, so one that was already there
    // keeps its permissions.
    if (fs::create_directories(writable(), error)) fs::permissions(writable(), fs::perms::owner_all, error);
    return fs::is_directory(writable(), error);
}

bool writeAtomically(const std::string& absolutePath, std::string_view contents) {
    // The temporary file always has the same name, so what a killed process left of it goes with the next save. The
    // lock keeps two running copies from sharing it.
    const File folder{std::fopen(fs::path(absolutePath).parent_path().c_str(), "re")};
    if (!folder) return false;
    flock(fileno(folder.get()), LOCK_EX);
    const std::string temporary = absolutePath + ".partial";
    // Must come before `createPrivate`, which fails if the name is taken.
    unlink(temporary.c_str());
    if (!writeAndSync(createPrivate(temporary), contents) ||
        std::rename(temporary.c_str(), absolutePath.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    // Makes the rename outlast a power cut.
    fsync(fileno(folder.get()));
    return true;
}

std::optional<std::string> keepAside(const std::string& absolutePath, std::string_view contents) {
    for (int number = 1;; ++number) {
        std::string aside = absolutePath + ".damaged-" + std::to_string(number);
        if (!exists(aside)) return writeAtomically(aside, contents) ? std::optional(aside) : std::nullopt;
        // If -1 holds other contents, or cannot be read, -2 is tried next; the first free name
        // ends the search.
        if (read(aside) == contents) return aside;
    }
}

}  // namespace engine::files
