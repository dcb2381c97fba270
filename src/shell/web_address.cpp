/*
 * Accepts an address by its scheme, in upper or lower case, and by the absence of control
 * characters.
 */
#include "shell/web_address.h"

#include <algorithm>
#include <cctype>

namespace shell {
namespace {

bool continuesAfter(std::string_view address, std::string_view scheme) {
    // The bytes are unsigned because std::tolower is undefined for negative values.
    const auto sameLetter = [](unsigned char given, unsigned char lower) { return std::tolower(given) == lower; };
    return address.size() > scheme.size() && std::ranges::equal(address.substr(0, scheme.size()), scheme, sameLetter);
}

bool isControl(unsigned char byte) {
    constexpr unsigned char kDelete = 0x7F;
    return byte < ' ' || byte == kDelete;
}

}  // namespace

bool isHttpAddress(std::string_view address) {
    return (continuesAfter(address, "http://") || continuesAfter(address, "https://")) &&
           std::ranges::none_of(address, isControl);
}

}  // namespace shell
