/*
 * Fills a boost::format pattern with the arguments in the order given.
 */
#include "framework/runtime/format_text.h"

#include <boost/format.hpp>

namespace Quillmere {

std::string formatTextWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    boost::format formatter;
    // This must precede parse, which would otherwise throw on a malformed pattern.
    formatter.exceptions(boost::io::no_error_bits);
    formatter.parse(std::string(pattern));
    for (const FormatArgument& argument : arguments) {
        std::visit([&formatter](const auto& value) { formatter % value; }, argument.value);
    }
    return formatter.str();
}

}  // namespace Quillmere
