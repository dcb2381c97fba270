#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/bridge/shell_text.h"

namespace xyr::common {

using Quillmere::convertStringFromGB2312ToUTF8;
using Quillmere::convertStringFromUTF8ToGB2312;

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5Crypt(std::string_view data);

/// Letters and digits stay, a space becomes "+" and every other byte "%XX".
std::string urlEncode(std::string_view text);

/// Undoes `urlEncode`, then reads the bytes as UTF-8 and keeps the low byte of each character.
std::string urlDecode(std::string_view text);

/// The code point at `index`, which moves past it. A byte that starts no sequence, or a sequence that the end of the
/// text cuts short, gives '?'.
char32_t utf8_decode(std::string_view text, std::size_t& index);

}  // namespace xyr::common
