#pragma once

#include <string>

/// Text services of the shell. Without the shell's method a conversion gives the empty text and a length is 0. A text
/// that the shell answers ends at its first zero byte.
namespace Quillmere {

std::string convertStringFromGB2312ToUTF8(const std::string& text);
std::string convertStringFromUTF8ToGB2312(const std::string& text);

/// The display length of a text, as the shell counts it.
int retStringToLength(const std::string& text);

/// A text longer than `index` + 1 is cut at `index` and ends in "..."; any other is unchanged.
std::string subStringToIndex(const std::string& text, int index);

}  // namespace Quillmere
