#pragma once

#include <string>

namespace support {

/// A PNG file that shows the decimal digits, dark on light.
std::string verifyPicture(const std::string& digits);

}  // namespace support
