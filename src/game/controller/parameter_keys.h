#pragma once

#include <string>

#include "game/controller/parameters.h"
#include "game/globals.h"
#include "game/model/types.h"

namespace Mahjong {

/// A table event, posted with NotificationType_EventOccur.
enum class GameEventType { Chi, Peng, Gang, Ting, Win, WinOnDeal, Double };

/// Why the player leaves the table.
enum class LeaveGameType { Back, LostConnection, ExitFromResult, GoOnline };

/// Where the player lands after leaving the table.
enum class ReturnTarget { Lobby, SingleLobby, HomePage };

/// The values are those of the game server's doubling message.
enum class DoubleRequestType { InPlay, NextRound };

/// The outcome of a login to the account platform.
enum class LoginResultType { None = -1, Success, Maintenance, UpdateRequired, NoRoomServer, WrongPassword, Failed };

/// Values of key::kErrorCode. Every other value is a server's refusal code.
namespace errorCode {
inline constexpr int kFailed = -1;
inline constexpr int kSuccess = 0;
inline constexpr int kLoginStillInGame = 1;
inline constexpr int kLoginCanResume = 4;
inline constexpr int kLoginRedirect = 5;
/// NotificationType_BreakPlay alone reports success as 1.
inline constexpr int kResumed = 1;
}  // namespace errorCode

namespace key {

inline constexpr ParameterKey<bool> kSceneIsEnter{"@#scene_is_enter"};
/// On entering, the scene that was left; on leaving, the scene that comes next.
inline constexpr ParameterKey<std::string> kLastOrNextScene{"@#lastornext_scene"};
inline constexpr ParameterKey<std::string> kSceneName{"@#scene_name"};

// One key, read according to the request or notification.
inline constexpr ParameterKey<LoginResultType> kLoginResult{"@#xyran_login_result"};
/// Not 0 when the purchase failed.
inline constexpr ParameterKey<int> kRechargeResult{kLoginResult.text()};

// The main argument, read according to the request or notification.
inline constexpr ParameterKey<TilePtr> kAnswerTile{"@#parameter_common_parameter"};
inline constexpr ParameterKey<TileGroupPtr> kAnswerGroup{kAnswerTile.text()};
inline constexpr ParameterKey<LeaveGameType> kLeaveGameType{kAnswerTile.text()};
inline constexpr ParameterKey<ReturnTarget> kReturnTarget{kAnswerTile.text()};
inline constexpr ParameterKey<int> kPreviousLevel{kAnswerTile.text()};

// Facts of the login and the servers. The model holds them, so no stage of this client passes them.
inline constexpr ParameterKey<GameModeType> kGameMode{"@#parameter_game_mode"};
inline constexpr ParameterKey<std::string> kServerAddress{"@#parameter_server_address"};
inline constexpr ParameterKey<int> kServerPort{"@#parameter_server_port"};
inline constexpr ParameterKey<std::string> kAccountName{"@#parameter_username"};
inline constexpr ParameterKey<std::string> kRoleName{"@#parameter_rolename"};
inline constexpr ParameterKey<std::string> kCertification{"@#parameter_certification"};

inline constexpr ParameterKey<int> kChannelId{"@#parameter_channel_id"};
inline constexpr ParameterKey<ServerRequestType> kRequestType{"@#parameter_request_type"};
inline constexpr ParameterKey<DoubleRequestType> kDoubleRequestType{"@#parameter_double_request_type"};
inline constexpr ParameterKey<bool> kIsAgree{"@#parameter_is_agree"};
inline constexpr ParameterKey<int> kTitleId{"@#parameter_title_id"};
inline constexpr ParameterKey<bool> kIsSuccessful{"@#parameter_is_successful"};
inline constexpr ParameterKey<int> kErrorCode{"@#parameter_error_code"};
/// A lobby message's text and kind; the lobby's messages reach the screens as notifications of their own.
inline constexpr ParameterKey<std::string> kLobbyMessage{"@#parameter_lobby_message"};
inline constexpr ParameterKey<bool> kLobbyMessageIsWarning{"@#parameter_lobby_message_is_warning"};
inline constexpr ParameterKey<bool> kIsLocalPlayer{"@#parameter_lobby_message_is_local_player"};
inline constexpr ParameterKey<int> kPlayerSeat{"@#parameter_game_player_seat"};
inline constexpr ParameterKey<Dices> kDices{"@#parameter_game_dices"};
inline constexpr ParameterKey<TilePtr> kTile{"@#parameter_game_tile"};
inline constexpr ParameterKey<bool> kTakenFromBegin{"@#parameter_game_taken_from_begin"};
inline constexpr ParameterKey<TileGroupPtr> kTileGroup{"@#parameter_game_tile_group"};
inline constexpr ParameterKey<bool> kIsCancel{"@#parameter_game_is_cancel"};
inline constexpr ParameterKey<GameEventType> kEventType{"@#parameter_game_event_type"};
inline constexpr ParameterKey<int> kSmileId{"@#parameter_game_smile_id"};
inline constexpr ParameterKey<std::string> kMissionName{"@#parameter_game_mission_name"};
/// Seconds until the next box can be opened.
inline constexpr ParameterKey<int> kHelpBoxTimer{"@#parameter_lobby_help_box_timer"};
inline constexpr ParameterKey<int> kHelpBoxCount{"@#parameter_lobby_help_box_count"};
inline constexpr ParameterKey<int> kHelpBoxLeftCount{"@#parameter_lobby_help_box_leftCount"};
inline constexpr ParameterKey<std::string> kConnectionName{"@#parameter_connection_name"};
inline constexpr ParameterKey<bool> kStartReady{"@#parameter_start_ready"};
inline constexpr ParameterKey<int> kNewNoticeCount{"@#parameter_lobby_newNotice_count"};

}  // namespace key

namespace connectionName {
inline constexpr char kLobby[] = "@#connection_name_lobby";
inline constexpr char kGame[] = "@#connection_name_game";
inline constexpr char kZarlo[] = "@#connection_name_zarlo";
}  // namespace connectionName

namespace sceneName {
inline constexpr char kSplash[] = "splash";
inline constexpr char kHomePage[] = "homePage";
inline constexpr char kLobby[] = "lobby";
inline constexpr char kSingleLobby[] = "singleLobby";
inline constexpr char kGamePlay[] = "gamePlay";
}  // namespace sceneName

}  // namespace Mahjong
