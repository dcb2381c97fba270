#pragma once

#include <cstdint>

// The ids under which messages travel, in the packet header. Beside each stand its direction (> to the server,
// < from it, <> both) and its message.

/// On the lobby and game servers, the answer to id N travels under `ACK_FLAG | N`.
inline constexpr std::uint32_t ACK_FLAG = 0x08000000;

namespace Mahjong::LobbyCommand {

inline constexpr std::uint32_t kLogin = 0x3200;                                  // > ReqLogin
inline constexpr std::uint32_t kLoginAck = ACK_FLAG | kLogin;                    // < AckLogin
inline constexpr std::uint32_t kEnterRoom = 0x3201;                              // > VLReqEnterRoom
inline constexpr std::uint32_t kEnterRoomAck = ACK_FLAG | kEnterRoom;            // < VLAckEnterRoom
inline constexpr std::uint32_t kStartGame = ACK_FLAG | 0x3202;                   // < VLTellUserStartGame
inline constexpr std::uint32_t kKeepAlive = 0x3204;                              // > no body
inline constexpr std::uint32_t kReturn = 0x3205;                                 // > VLReqReturn
inline constexpr std::uint32_t kReturnAck = ACK_FLAG | kReturn;                  // < body not read
inline constexpr std::uint32_t kIgnoredAck = ACK_FLAG | 0x3207;                  // < body not read
inline constexpr std::uint32_t kHelpBox = 0x3208;                                // > VLReqHelpBox
inline constexpr std::uint32_t kHelpBoxAck = ACK_FLAG | kHelpBox;                // < VLAckHelpBox
inline constexpr std::uint32_t kFreeChargeInfo = 0x320D;                         // > VLReqQueryFreeChargeInfo
inline constexpr std::uint32_t kFreeChargeInfoAck = ACK_FLAG | kFreeChargeInfo;  // < VLAckQueryFreeChargeInfo
inline constexpr std::uint32_t kIgnoredNotice = 0x3210;                          // < body not read
inline constexpr std::uint32_t kBreakPlay = 0x3217;                              // > VLReqBreakPlay
inline constexpr std::uint32_t kBreakPlayAck = ACK_FLAG | kBreakPlay;            // < VLAckBreakPlay
inline constexpr std::uint32_t kChannelList = 0x321B;                            // > VLMJReqMobileCanEnterChannel
inline constexpr std::uint32_t kChannelListAck = ACK_FLAG | kChannelList;        // < VLMJAckMobileCanEnterChannel
inline constexpr std::uint32_t kUserCoins = 0x321C;                              // < VLUserCoins

}  // namespace Mahjong::LobbyCommand

namespace Mahjong::GameCommand {

// Entering and setting up the table.
inline constexpr std::uint32_t kEnterChannel = 0x3001;                 // > VLDulpReqEnterChannel
inline constexpr std::uint32_t kBreakPlay = 0x301B;                    // > VLDulpReqEnterChannelBreakPlay
inline constexpr std::uint32_t kBreakPlayAck = ACK_FLAG | kBreakPlay;  // < VLDulpAckEnterChannelBreakPlay
inline constexpr std::uint32_t kBreakPlayRestored = 0x301C;            // > no body
inline constexpr std::uint32_t kRoomInfo = 0x3052;                     // < VLReqMahJongRoomInfo
inline constexpr std::uint32_t kContinue = 0x3053;                     // > VLReqMahJongContinue
inline constexpr std::uint32_t kContinueAck = ACK_FLAG | kContinue;    // < VLAckMahJongContinue
inline constexpr std::uint32_t kPlace = 0x3055;                        // < VLReqMahJongPlace
inline constexpr std::uint32_t kCastDice = 0x3061;                     // < VLReqMahJongCastDice
inline constexpr std::uint32_t kOpenDoor = 0x3062;                     // < VLReqMahJongOpenDoor
inline constexpr std::uint32_t kOpenDoorAck = ACK_FLAG | kOpenDoor;    // > VLAckMahJongOpenDoor
inline constexpr std::uint32_t kPlayerInfo = 0x30B6;                   // < VLReqMahJongPlayerInfo

// Play.
inline constexpr std::uint32_t kTrustPlay = 0x3008;                    // > VLReqTrustPlay
inline constexpr std::uint32_t kTrustPlayAck = ACK_FLAG | kTrustPlay;  // < VLAckTrustPlay
inline constexpr std::uint32_t kResult = 0x3058;                       // < VLReqMahJongResult
inline constexpr std::uint32_t kDouble = 0x305A;                       // <> VLReqMahJongPlayerDouble
inline constexpr std::uint32_t kDoubleAck = ACK_FLAG | kDouble;        // < VLAckMahJongPlayerDouble
inline constexpr std::uint32_t kRequest = 0x3064;                      // < VLReqMahJongRequest
inline constexpr std::uint32_t kRequestAck = ACK_FLAG | kRequest;      // > VLAckMahJongRequest
inline constexpr std::uint32_t kDiscardTile = 0x3066;                  // <> VLReqMahJongDiscardTile
inline constexpr std::uint32_t kDrawTile = 0x3067;                     // < VLReqMahJongDrawTile
inline constexpr std::uint32_t kCall = ACK_FLAG | 0x3068;              // <> VLAckMahJongCall
inline constexpr std::uint32_t kChi = 0x3069;                          // <> VLReqMahJongChi
inline constexpr std::uint32_t kPeng = 0x306A;                         // <> VLReqMahJongPeng
inline constexpr std::uint32_t kGang = 0x306B;                         // <> VLReqMahJongGang
inline constexpr std::uint32_t kWin = 0x306C;                          // > VLReqMahJongWin
inline constexpr std::uint32_t kCheckTing = 0x30E2;                    // < VLReqMahJongCheckTing
inline constexpr std::uint32_t kCallInfo = 0x3151;                     // < VLAckMahJongCallInfo
inline constexpr std::uint32_t kCallInfoEx = 0x3157;                   // < VLMahJongCallInfoEx

// Around the play.
inline constexpr std::uint32_t kKeepAlive = 0x3150;                          // > no body
inline constexpr std::uint32_t kTitle = 0x3152;                              // > VLMahJongPlayerTitle
inline constexpr std::uint32_t kTitleAck = ACK_FLAG | kTitle;                // < VLMahJongPlayerTitle
inline constexpr std::uint32_t kSmilie = 0x3153;                             // > VLMahJongPlayerSmilie
inline constexpr std::uint32_t kSmilieAck = ACK_FLAG | kSmilie;              // < VLMahJongPlayerSmilie
inline constexpr std::uint32_t kMissionList = 0x3154;                        // < VLMahJongMissionList
inline constexpr std::uint32_t kMissionCheck = 0x3155;                       // > VLReqMahJongMissionCheck
inline constexpr std::uint32_t kMissionCheckAck = ACK_FLAG | kMissionCheck;  // < VLAckMahJongMissionResult
inline constexpr std::uint32_t kPlayerCoin = 0x3156;                         // < VLReqMahJongPlayerCoin
inline constexpr std::uint32_t kGameStatus = 0x3158;                         // < VLDuLpGameStatus

}  // namespace Mahjong::GameCommand

/// The id of a platform reply is never read: the reply is the first packet on its request's connection.
namespace Mahjong::PlatformCommand {

inline constexpr std::uint32_t kRegister = 0x1003;         // > REQXyranReg, < ACKXyranReg
inline constexpr std::uint32_t kLogin = 0x1006;            // > REQQuickConn, < ACKQuickConn
inline constexpr std::uint32_t kPay = 0x2001;              // > REQXyranPayConn, < ACKXyranPayConn
inline constexpr std::uint32_t kPayTrack = 0x2002;         // > REQXyranPayTrack, < ACKXyranPayTrack
inline constexpr std::uint32_t kProductList = 0x2005;      // > REQProductList, < ACKProductList
inline constexpr std::uint32_t kPayTrackForUser = 0x2007;  // > REQXyranPayTrack4User, < ACKXyranPayTrack4User
inline constexpr std::uint32_t kProductOrder = 0x2008;     // > REQProductConn, < ACKProductConn
inline constexpr std::uint32_t kVerify = 0x3003;           // > REQXyranNewVerify, < ACKXyranNewVerify

}  // namespace Mahjong::PlatformCommand

/// Each is named after its message: the tick and the requests go to the server, the rest come from it.
namespace Mahjong::ZarloCommand {

inline constexpr std::uint32_t kDuxLiveTick = 1;
inline constexpr std::uint32_t kReqLogin = 10001;
inline constexpr std::uint32_t kAckLogin = 10002;
inline constexpr std::uint32_t kReqChipIn = 10003;
inline constexpr std::uint32_t kAckChipInResult = 10006;
inline constexpr std::uint32_t kAckTipMessage = 10008;
inline constexpr std::uint32_t kAckDoubleChanceAward = 10012;
inline constexpr std::uint32_t kAckLoseTooMuch = 10014;
inline constexpr std::uint32_t kReqBet = 10015;
inline constexpr std::uint32_t kAckBet = 10016;
inline constexpr std::uint32_t kAckHugeAward = 10018;
inline constexpr std::uint32_t kAckCloseConnection = 10020;
inline constexpr std::uint32_t kReqCharge = 10021;
inline constexpr std::uint32_t kAckCharge = 10022;
inline constexpr std::uint32_t kReqOpenZarlo = 10023;
inline constexpr std::uint32_t kAckOpenZarlo = 10024;
inline constexpr std::uint32_t kAckCloseZarlo = 10026;
inline constexpr std::uint32_t kAckServerInMaintaining = 10030;
inline constexpr std::uint32_t kReqEntityAwardHistory = 10039;
inline constexpr std::uint32_t kAckEntityAwardHistory = 10040;

}  // namespace Mahjong::ZarloCommand
