/*
 * Fetches installation settings through the shell and parses port numbers strictly.
 */
#include "shell/settings.h"

#include <charconv>

#include "shell/shell.h"

namespace shell {

std::string setting(std::string_view key) {
    return call<std::string>(kGetSettingMethod, std::string(key)).value_or("");
}

std::optional<std::uint16_t> parsePort(std::string_view text) {
    std::uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, port);
    // Refuses empty text, trailing characters as in "80a", numbers too big for 16 bits such as
    // 70000, and zero.
    if (error != std::errc() || stop != end || port == 0) return std::nullopt;
    return port;
}

}  // namespace shell
