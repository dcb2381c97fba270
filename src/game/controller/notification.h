#pragma once

#include <array>

#include "game/controller/parameter_keys.h"

namespace Mahjong {

/// What a stage can tell the screens, each with the keys of its parameters.
enum NotificationType : unsigned {
    NotificationType_LoginXyranBegin,
    NotificationType_LoginXyranFinished,   ///< kLoginResult
    NotificationType_XyranRechargeResult,  ///< kRechargeResult
    NotificationType_LoginFinished,        ///< kErrorCode
    NotificationType_CanLoginNow,
    NotificationType_Logout,
    NotificationType_ChannelListUpdated,    ///< kIsSuccessful
    NotificationType_EnterChannelFinished,  ///< kErrorCode
    NotificationType_GetHelpBoxFinished,    ///< kErrorCode
    NotificationType_HelpBoxTimerUpdated,   ///< kHelpBoxTimer, kHelpBoxCount, kHelpBoxLeftCount
    NotificationType_PlayerJoinIn,          ///< kPlayerSeat
    NotificationType_PlayerLeft,            ///< kPlayerSeat
    NotificationType_PlayerGetReady,        ///< kIsLocalPlayer
    NotificationType_NewRoundBegin,
    NotificationType_CastDice,  ///< kDices
    NotificationType_PlayerBecameBanker,
    NotificationType_ShowBankerFlag,
    NotificationType_DispatchTiles,
    NotificationType_PlayerBecameActive,   ///< kPlayerSeat
    NotificationType_TakeTile,             ///< kPlayerSeat, kTile, kTakenFromBegin
    NotificationType_DropTile,             ///< kPlayerSeat, kTile; with a ting also kEventType
    NotificationType_TakeDownGroup,        ///< kPlayerSeat, kTileGroup, kEventType
    NotificationType_Ting,                 ///< kPlayerSeat
    NotificationType_ServerRequest,        ///< the offer is the current game's lastGameServerRequest()
    NotificationType_ServerRequestFinish,  ///< kIsCancel
    NotificationType_AnotherBeingRequestedConfirmDouble,
    NotificationType_Double,  ///< kPlayerSeat, kEventType
    NotificationType_RoundFinish,
    NotificationType_ShowResult,  ///< the result is the current game's lastGameResult()
    NotificationType_NeedWinnerDouble,
    NotificationType_WaitOtherConfirm,
    NotificationType_NeedLosterDouble,
    NotificationType_NeedConfirmContinue,
    NotificationType_NeedStartNewRoundWithDouble,
    NotificationType_BeingKickedOut,
    NotificationType_ReadyBackToLobby,   ///< kReturnTarget
    NotificationType_EventOccur,         ///< kPlayerSeat, kEventType; kTileGroup with a meld, kTile with a ting
    NotificationType_PlayerInfoChanged,  ///< kPlayerSeat
    NotificationType_LobbyGameResult,    ///< kPlayerSeat
    NotificationType_PlayerSendSmile,    ///< kPlayerSeat, kSmileId
    NotificationType_NewMissionReceived,
    NotificationType_MissionCompleted,  ///< kPlayerSeat
    NotificationType_EnterTrustMode,
    NotificationType_LeftTrustMode,
    NotificationType_LostConnection,  ///< kConnectionName
    NotificationType_EnterSingleGame,
    NotificationType_TitleChanged,  ///< kPlayerSeat
    NotificationType_LevelChange,   ///< kPlayerSeat, kPreviousLevel
    NotificationType_BreakPlay,     ///< kErrorCode
    NotificationType_BreakPlayBegin,
    NotificationType_RequestNewNoticeCount,  ///< kNewNoticeCount
    NotificationType_ZarloLoginFinished,
    NotificationType_ZarloChipInResult,
    NotificationType_ZarloChargeResult,
    NotificationType_ZarloBetResult,
    NotificationType_ZarloTipMessage,
    NotificationType_ZarloHugeAward,
    NotificationType_ZarloDoubleChanceAward,
    NotificationType_ZarloLoseTooMuch,
    NotificationType_ZarloCloseConnection,
    NotificationType_ZarloOpenZarlo,
    NotificationType_ZarloCloseZarlo,
    NotificationType_ZarloServerInMaintaining,
    NotificationType_ZarloEntityAwardHistory,
    NotificationType_SingleToLink,
    NotificationType_SingleToLinkSuc,
};

/// The names of the notification types, by id.
extern const std::array<const char*, NotificationType_SingleToLinkSuc + 1> NotificationType_Desc;

/// What becomes of a notification's completion when the stage changes while the screens still show it.
enum class OnStageSwitch { Keep, Drop };

}  // namespace Mahjong
