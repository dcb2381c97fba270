/*
 * Fills the protobuf message behind each command. A constructor asks makeMessage for the message
 * and sets its fields at once, so a command is complete when built and the stage can send it as a
 * temporary.
 */
#include "minigame/stage/zarlo_commands.h"

#include "XKit/XyranProtocol/protocol/ZarloServerMessage.pb.h"
#include "framework/bridge/shell_text.h"
#include "framework/runtime/format_text.h"
#include "game/model/local_player_info.h"
#include "platform/xyran_server.h"

namespace Mahjong {
namespace {

namespace wire = com::veloran::zarlo::msg;

/// How the mini-game's server knows the game that it is played from.
constexpr int kFatherGameId = 23081;

}  // namespace

ReqLoginCommand::ReqLoginCommand(const LocalPlayerInfo& player) {
    // The role name is held in GB2312, while protobuf text is UTF-8. The converted name serves as
    // both user name and role name.
    const std::string name = Quillmere::convertStringFromGB2312ToUTF8(player.roleName);
    const XyranServer& platform = XyranServer::getMe();
    auto& message = makeMessage<wire::ReqLogin>();
    message.set_username(name);
    message.set_rolename(name);
    message.set_fathergameid(kFatherGameId);
    message.set_force(true);
    message.set_ticket(player.certification);
    // Joined by dots in the order platform, device, game, channel.
    message.set_loaderurl(Quillmere::formatText("%1%.%2%.%3%.%4%", platform.platForm(), platform.deviceName(),
                                                platform.gameName(), platform.channelName()));
}

ReqChipInCommand::ReqChipInCommand(std::int64_t sessionId, Coins ante, bool useDouble) {
    auto& message = makeMessage<wire::ReqChipIn>();
    message.set_sessionid(sessionId);
    message.set_ante(ante);
    message.set_usedouble(useDouble);
}

ReqBetCommand::ReqBetCommand(std::int64_t sessionId, int multiple) {
    auto& message = makeMessage<wire::ReqBet>();
    message.set_sessionid(sessionId);
    // The multiple goes out unchanged as the bet type, so tripling sends 3.
    message.set_bettype(multiple);
}

ReqChargeCommand::ReqChargeCommand(std::int64_t sessionId) {
    makeMessage<wire::ReqCharge>().set_sessionid(sessionId);
}

ReqEntityAwardHistory::ReqEntityAwardHistory(int page, int size) {
    // The wire qualifier matters here, because the plain name means this command itself.
    auto& message = makeMessage<wire::ReqEntityAwardHistory>();
    message.set_page(page);
    message.set_size(size);
}

DuxLiveTickCommand::DuxLiveTickCommand() {
    // The tick carries no clock reading; its time is always 0.
    makeMessage<wire::DuxLiveTick>().set_time(0);
}

}  // namespace Mahjong
