#pragma once

#include <string>

#include "support/harness/temporary_folder.h"

namespace support {

/// While it lives, the PATH is one empty folder, in which a stand-in for the desktop's opener of web pages can be put.
class OpenerPath {
public:
    OpenerPath();
    OpenerPath(const OpenerPath&) = delete;
    ~OpenerPath();

    /// The opener notes the address that it is given, and then runs `ending`, a line of the shell; with null there is
    /// none. The folder's only program, so a command has its full path.
    void setOpener(const char* ending);
    /// What the opener was last given; empty before that.
    std::string address() const;

private:
    TemporaryFolder folder_;
    std::string formerPath_;
};

}  // namespace support
