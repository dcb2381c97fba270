#pragma once

#include <string>
#include <string_view>

namespace support {

/// A new, empty folder that goes with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Ends with a separator.
    const std::string& path() const { return path_; }
    /// Writes a file, making the folders on its way, and answers its full path.
    std::string write(const std::string& relativePath, std::string_view contents) const;

private:
    std::string path_;
};

}  // namespace support
