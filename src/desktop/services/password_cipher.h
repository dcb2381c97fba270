#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace desktop {

inline constexpr std::size_t kCipherBlockSize = 8;

/// A password as the platform server expects it: DES-CBC with PKCS#5 padding, in Base64.
/// Empty unless the key and the initial vector are one block long each.
std::string encryptPassword(std::string_view password, std::string_view key, std::string_view initialVector);

}  // namespace desktop
