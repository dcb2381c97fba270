#pragma once

// The process-wide flags and edition values that the stages and the screens share.

#include <array>
#include <string>

namespace Mahjong {

enum GameModeType { GameModeType_Online, GameModeType_SinglePlayer };

/// The names of the game modes, by value.
extern const std::array<const char*, GameModeType_SinglePlayer + 1> GameModeType_Desc;

GameModeType getCurrentGameMode();
void setCurrentGameModeType(GameModeType mode);
inline bool isOnlineMode() {
    return getCurrentGameMode() == GameModeType_Online;
}

/// Set by the offline screens when they return to the home page, which resets it to isSingleGameInit.
inline bool isSingleGame = false;
inline bool isSingleGameInit = false;

/// The last lobby login succeeded and found the player in no game.
inline bool g_lastLoginSuccess = false;
/// The last lobby login succeeded, whether or not the lobby knows of an unfinished game.
inline bool g_lastLoginSuccessOrInGame = false;
/// An interrupted game may be resumed.
inline bool g_canBreakPlay = false;
/// The table sent the player back to the lobby: the game that was left is not offered for resuming.
inline bool g_forceBackToLobby = false;

inline constexpr int kDefaultRoomIDBase = 700;
inline constexpr int kPartnerRoomIDBase = 710;
/// Channel ids below it are offline rooms; the first, free online channel is the id after it.
inline int linkRoomIDBase = kDefaultRoomIDBase;

namespace payType {
inline constexpr char kAlipay[] = "ALIPAY";
inline constexpr char kTorrel[] = "TORREL";
inline constexpr char kKavo[] = "KAVO";
inline constexpr char kFenn[] = "FENN";
inline constexpr char kJasko[] = "JASKO";
inline constexpr char kWexa[] = "WEXA";
}  // namespace payType

/// How this edition sells coins: one of payType.
inline std::string appPayType = payType::kAlipay;

namespace partnerChannel {
inline constexpr char kDremlin[] = "dremlin";
inline constexpr char kJasko[] = "jasko";
inline constexpr char kWexa[] = "wexa";
inline constexpr char kFenn[] = "fenn";
}  // namespace partnerChannel

/// The edition's distribution channel: the string-table text "ChannelID".
std::string distributionChannel();
/// Whether distributionChannel() is one of partnerChannel. Those have coins, rooms and notices of their own.
bool isPartnerChannel();

}  // namespace Mahjong
