#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Quillmere {

/// A text, a number or an enumerator on its way into a pattern.
struct FormatArgument {
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}
    FormatArgument(std::signed_integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(std::unsigned_integral auto number) : value(static_cast<unsigned long long>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> FormatArgument(Enum enumerator) : value(static_cast<long long>(enumerator)) {}

    std::variant<std::string_view, long long, unsigned long long, double> value;
};

std::string formatTextWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills a pattern of "%1%", "%2%" (or "%d", "%s", "%.2f"). Never throws: a missing argument leaves a gap and a
/// surplus one is ignored. Text from a server belongs in the arguments, never in the pattern.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... arguments) {
    return formatTextWith(pattern, {FormatArgument(arguments)...});
}

}  // namespace Quillmere
