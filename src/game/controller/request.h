#pragma once

#include <array>
#include <memory>

#include "game/controller/parameter_keys.h"

namespace Mahjong {

/// What a screen can ask of the current stage, each with the keys of its parameters.
enum RequestType : unsigned {
    RequestType_HomeScene,         ///< kSceneIsEnter, kLastOrNextScene
    RequestType_SingleLobbyScene,  ///< kSceneIsEnter, kLastOrNextScene
    RequestType_LobbyScene,        ///< kSceneIsEnter, kLastOrNextScene
    RequestType_GamePlayScene,     ///< kSceneIsEnter, kLastOrNextScene
    RequestType_EnterSingleGame,
    RequestType_EnterZarloGame,
    RequestType_LoginXyranBegin,
    RequestType_LoginXyranFinished,   ///< kLoginResult
    RequestType_XyranRechargeResult,  ///< kRechargeResult
    RequestType_ReLogin,
    RequestType_Login,
    RequestType_RefreshChannelList,
    RequestType_EnterChannel,  ///< kChannelId
    RequestType_RequestHelpBox,
    RequestType_RequestHelpBoxTimer,
    RequestType_StartGame,  ///< offline also kStartReady
    RequestType_GetReady,
    RequestType_AnswerRequest,  ///< kRequestType; kAnswerTile (discard, ting) or kAnswerGroup (chi, peng, gang)
    RequestType_Double,         ///< kDoubleRequestType; for the next round also kIsAgree
    RequestType_AnswerDouble,   ///< kIsAgree
    RequestType_LeaveGame,      ///< kLeaveGameType
    RequestType_CheckMission,   ///< kMissionName; posted by the controller itself
    RequestType_EnterTrushMode,
    RequestType_LeaveTrushMode,
    RequestType_SendSmile,    ///< kSmileId
    RequestType_ChangeTitle,  ///< kTitleId
    RequestType_BreakPlay,
    RequestType_RequestNewNoticeCount,
    RequestType_ZarloLogin,
    RequestType_ZarloReLogin,
    RequestType_ZarloChipIn,
    RequestType_ZarloCharge,
    RequestType_ZarloBet,
    RequestType_ZarloOpen,
    RequestType_ZarloClose,
    RequestType_ZarloEntityAwardHistory,
    RequestType_SingleToLink,
    RequestType_SingleToLinkFail,
};

/// The names of the request types, by id.
extern const std::array<const char*, RequestType_SingleToLinkFail + 1> RequestType_Desc;

/// What a stage receives from a screen.
class IRequest {
public:
    virtual ~IRequest() = default;

    /// A RequestType.
    virtual unsigned requestID() const = 0;
    /// An empty value when the key is missing.
    virtual const std::any& parameterOfName(const std::string& key) const = 0;
    virtual const Parameters& parameters() const = 0;
};

using RequestPtr = std::shared_ptr<IRequest>;

class Request final : public IRequest {
public:
    Request(unsigned id, Parameters parameters) : id_(id), parameters_(std::move(parameters)) {}

    unsigned requestID() const override { return id_; }
    const std::any& parameterOfName(const std::string& key) const override;
    const Parameters& parameters() const override { return parameters_; }

private:
    const unsigned id_;
    const Parameters parameters_;
};

RequestPtr makeRequest(unsigned id, Parameters parameters = {});

}  // namespace Mahjong
