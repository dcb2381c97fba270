#pragma once

#include <string>
#include <vector>

namespace support {

/// Runs this very program again with other arguments, and answers whether it exited with success.
bool runSelf(const std::vector<std::string>& arguments);

/// Whether this process has a child, running or ended and not yet reaped.
bool hasChildren();
/// Waits, on the system's clock, until the one child of this process has ended: whoever started it may have reaped it
/// already, or else it is left to them. False when it still runs after that many seconds.
[[nodiscard]] bool waitForTheChildToEnd(double seconds = 30);

}  // namespace support
