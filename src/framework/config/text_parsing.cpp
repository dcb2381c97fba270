/*
 * Prepares text for std::from_chars, which skips no white space and accepts no plus sign.
 */
#include "framework/config/text_parsing.h"

namespace Quillmere {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Blank text ends here, since substr would throw for a start of npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string_view numberText(std::string_view text) {
    text = trimmed(text);
    return text.starts_with('+') ? text.substr(1) : text;
}

}  // namespace Quillmere
