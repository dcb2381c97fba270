#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Quillmere {

/// The text without white space at either end.
std::string_view trimmed(std::string_view text);

/// The text without white space at either end and without a leading plus sign.
std::string_view numberText(std::string_view text);

/// The decimal number that is the whole text, if it is one and fits a `T`.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    text = numberText(text);
    T number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The decimal number with which the text begins; 0 if there is none or it does not fit a `T`.
template <class T>
T parseLeadingNumber(std::string_view text) {
    text = numberText(text);
    T number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace Quillmere
