#pragma once

#include <string>
#include <string_view>

/// The application key of an outside service, in the form that its library takes, as the settings give it.
/// "ceshi" for a service that the game does not know.
std::string thirdPartyKey(std::string_view service);
