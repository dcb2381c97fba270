/*
 * Pairs the request ids with printable names and builds the requests that a screen hands to a
 * stage. makeRequest fills a Request once; its id and parameters are const from then on, and
 * parameterOfName looks up single values by key.
 */
#include "game/controller/request.h"

namespace Mahjong {

// Indexed by id, so the order must be that of RequestType: RequestType_ReLogin is 9 and its name
// stands at index 9. The size follows the last enumerator, so a forgotten name still compiles and
// leaves a null pointer at the end.
const std::array<const char*, RequestType_SingleToLinkFail + 1> RequestType_Desc = {
    "RequestType_HomeScene",
    "RequestType_SingleLobbyScene",
    "RequestType_LobbyScene",
    "RequestType_GamePlayScene",
    "RequestType_EnterSingleGame",
    "RequestType_EnterZarloGame",
    "RequestType_LoginXyranBegin",
    "RequestType_LoginXyranFinished",
    "RequestType_XyranRechargeResult",
    "RequestType_ReLogin",
    "RequestType_Login",
    "RequestType_RefreshChannelList",
    "RequestType_EnterChannel",
    "RequestType_RequestHelpBox",
    "RequestType_RequestHelpBoxTimer",
    "RequestType_StartGame",
    "RequestType_GetReady",
    "RequestType_AnswerRequest",
    "RequestType_Double",
    "RequestType_AnswerDouble",
    "RequestType_LeaveGame",
    "RequestType_CheckMission",
    "RequestType_EnterTrushMode",
    "RequestType_LeaveTrushMode",
    "RequestType_SendSmile",
    "RequestType_ChangeTitle",
    "RequestType_BreakPlay",
    "RequestType_RequestNewNoticeCount",
    "RequestType_ZarloLogin",
    "RequestType_ZarloReLogin",
    "RequestType_ZarloChipIn",
    "RequestType_ZarloCharge",
    "RequestType_ZarloBet",
    "RequestType_ZarloOpen",
    "RequestType_ZarloClose",
    "RequestType_ZarloEntityAwardHistory",
    "RequestType_SingleToLink",
    "RequestType_SingleToLinkFail",
};

const std::any& Request::parameterOfName(const std::string& key) const {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::any kAbsent;
    const auto entry = parameters_.find(key);
    return entry == parameters_.end() ? kAbsent : entry->second;
}

RequestPtr makeRequest(unsigned id, Parameters parameters) {
    return std::make_shared<Request>(id, std::move(parameters));
}

}  // namespace Mahjong
