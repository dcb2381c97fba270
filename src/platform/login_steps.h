#pragma once

#include <optional>
#include <string>

#include "game/controller/parameter_keys.h"
#include "game/model/channel_info.h"
#include "kit/common/device.h"

// The steps from a platform login to a table that every screen which goes online takes alike.
namespace Mahjong {

/// Seconds for which a failure stays on the waiting indicator.
inline constexpr float kLoginErrorTime = 5;
inline constexpr float kChannelErrorTime = 3;

/// The lobby server's refusals of a login that a new platform login may mend.
namespace lobbyLoginRefusal {
inline constexpr int kExpired = 2;
inline constexpr int kUnknown = 3;
}  // namespace lobbyLoginRefusal

/// The lobby server's refusals to let a player into a room.
namespace channelRefusal {
inline constexpr int kNotLoggedIn = 1;
inline constexpr int kLoginExpired = 2;
inline constexpr int kNoSuchRoom = 3;
inline constexpr int kCoinsDoNotSuit = 4;
inline constexpr int kStillInGame = 7;
}  // namespace channelRefusal

using xyr::common::hasNetwork;
bool isPlatformLoggedIn();

/// The role name of the last platform login, in UTF-8.
std::string platformRoleName();
/// Tells the player why the platform refused the login.
void showLoginRefusal(const Completion& onAnswered = {});
/// The text of a failure other than a refusal or a required update. Nothing when the cause is that there is no network.
std::optional<std::string> platformFailureText(LoginResultType result);
/// Tells the player that the game is too old to play online. `onAnswered` runs after either button.
void showRequiredUpdate(const Completion& onAnswered = {});
/// Offers a newer version, if there is a way to get it.
void showOfferedUpdate();

/// Logs the platform's account in to the lobby on a new connection.
void requestLobbyLogin();
/// Sets the process-wide login flags from the lobby's answer.
void recordLobbyLogin(int code);
void forgetLobbyLogin();
const std::string& lobbyLoginFailureText(int code);

/// Null when every channel is closed to the player.
ChannelPtr firstOpenChannel();
/// Asks for the interrupted game.
bool requestResume();
/// With a fresh channel list: asks for the interrupted game, or else for the first open channel. False without either.
bool requestQuickTable();
const std::string& enterChannelFailureText(int code);
/// Whether the player sits at a table of an online channel.
bool isAtOnlineTable();
/// The player has reached a new table, or the interrupted one: nothing is left to resume.
void recordTableEntered();
void recordGameResumed();

}  // namespace Mahjong
