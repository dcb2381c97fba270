#pragma once

#include <string>
#include <string_view>

namespace desktop {

// Both read GB2312 as GB18030, which contains it. A byte that cannot be converted becomes '?'.
std::string gb2312ToUtf8(std::string_view text);
std::string utf8ToGb2312(std::string_view text);

/// Whether every character of a UTF-8 text is in GB2312 proper.
bool fitsGb2312(std::string_view text);

}  // namespace desktop
