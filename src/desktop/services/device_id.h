#pragma once

#include <string>

namespace desktop {

/// 128 random bits in hexadecimal, made on first use and kept with the user defaults.
std::string loadOrCreateDeviceId();

}  // namespace desktop
