#pragma once

#include <string_view>

namespace shell {

/// The one page that ships in the application package.
inline constexpr std::string_view kBundledPage = "help_about.html";

/// Whether the text is an http or https address without control characters. Addresses can come from servers, so
/// nothing else reaches a browser or a download view.
bool isHttpAddress(std::string_view address);

}  // namespace shell
