#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace desktop {

/// By the dotted keys of shell/settings.h and those below.
using Settings = std::map<std::string, std::string, std::less<>>;

/// The cipher's initial vector, eight bytes like its key. Without it the key serves as both.
inline constexpr char kPasswordCipherIv[] = "keys.passwordCipherIv";
inline constexpr char kPackageName[] = "channel.packageName";
/// Followed by a parameter's name: "onlineParameters.zarloServer_port".
inline constexpr char kOnlineParameterPrefix[] = "onlineParameters.";

/// Reads a JSON object, in which {"platform": {"port": 1}} and {"platform.port": 1} are the same.
/// Nothing when the file is unreadable or malformed, with the reason in `error`.
std::optional<Settings> readSettingsFile(const std::string& path, std::string& error);

[[nodiscard]] bool writeSettingsFile(const std::string& path, const Settings& settings);

}  // namespace desktop
