#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What differs between installations: server addresses, channel names and keys. None of it is built in; the shell
/// answers it through "getSetting" "(Ljava/lang/String;)Ljava/lang/String;".
namespace shell {

inline constexpr std::string_view kGetSettingMethod = "getSetting";

namespace settings {

inline constexpr std::string_view kPlatformAddress = "platform.address";
inline constexpr std::string_view kPlatformPort = "platform.port";
/// The mini-game's server, when the online parameters name none.
inline constexpr std::string_view kMiniGameAddress = "minigame.address";
/// The page that a web view opens when its configuration names none.
inline constexpr std::string_view kDefaultWebAddress = "web.defaultAddress";
/// Where the settings' "more games" button leads.
inline constexpr std::string_view kGamePortalAddress = "web.gamePortal";
// Two platform servers run the HTTP parameter service themselves; every other relies on the default host.
inline constexpr std::string_view kFirstKnownPlatform = "parameterService.firstPlatform";
inline constexpr std::string_view kSecondKnownPlatform = "parameterService.secondPlatform";
inline constexpr std::string_view kParameterServiceHost = "parameterService.defaultHost";
inline constexpr std::string_view kChannelName = "channel.name";
inline constexpr std::string_view kLoginChannel = "channel.login";
inline constexpr std::string_view kPayChannel = "channel.pay";
inline constexpr std::string_view kPasswordCipherKey = "keys.passwordCipher";
/// Followed by a point and the outside service: "keys.thirdParty.alipay".
inline constexpr std::string_view kThirdPartyKey = "keys.thirdParty";
inline constexpr std::string_view kRenrenAppId = "keys.renrenAppId";
inline constexpr std::string_view kStore91AppId = "keys.store91AppId";

}  // namespace settings

/// The text of a setting; empty when it is not set.
std::string setting(std::string_view key);

/// A TCP port written in decimal, 1 to 65535.
std::optional<std::uint16_t> parsePort(std::string_view text);

}  // namespace shell
