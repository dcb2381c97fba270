/*
 * Creates a uniquely named folder, hands out its path and deletes it with its contents on
 * destruction. Tests cannot go on without it, so a failure to create it aborts the program.
 */
#include "support/harness/temporary_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace support {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_((fs::temp_directory_path() / "mahjong-XXXXXX").string()) {
    // Replaces the X's in place. They must end the string, so the separator is added only
    // afterwards.
    if (!mkdtemp(path_.data())) {
        std::perror(path_.c_str());
        std::abort();
    }
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& relativePath, std::string_view contents) const {
    const fs::path file = path_ + relativePath;
    fs::create_directories(file.parent_path());
    // The stream is a temporary and closes with this statement, before the path is returned.
    std::ofstream(file, std::ios::binary) << contents;
    return file.string();
}

}  // namespace support
