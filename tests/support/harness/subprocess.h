#pragma once

#include <string>
#include <vector>

namespace support {

/// Runs this very program again with other arguments, and answers whether it exited with success.
bool runSelf(const std::vector<std::string>& arguments);

}  // namespace support
