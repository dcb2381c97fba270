/*
 * Fills in the messages that the client sends to the lobby server. Each constructor has
 * makeMessage create the protobuf message of its type and sets the fields through the returned
 * reference, so a command is complete once it is constructed. Login and room entry share the full
 * identity fields; the other requests name the player by role name alone.
 */
#include "game/stages/commands/lobby_commands.h"

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "game/model/local_player_info.h"
#include "kit/text/string_buffer.h"

namespace Mahjong {
namespace {

constexpr int kCmStatus = 1;
constexpr int kClientVersion = 3;

// A template, since ReqLogin and VLReqEnterRoom are separate types that merely share these setter
// names. It returns the message it was given, so the caller goes on filling in the same object.
template <class Message>
Message& identifying(Message& message, const LocalPlayerInfo& player) {
    message.set_username(player.userName);
    message.set_rolename(player.roleName);
    message.set_certstream(player.certification);
    return message;
}

}  // namespace

LoginCommand::LoginCommand(const LocalPlayerInfo& player) {
    auto& message = identifying(makeMessage<ReqLogin>(), player);
    message.set_cmstatus(kCmStatus);
    message.set_clientversion(kClientVersion);
    message.set_version("android_" + xyr::localized("version"));
}

EnterRoomCommand::EnterRoomCommand(const LocalPlayerInfo& player, int roomId) {
    auto& message = identifying(makeMessage<VLReqEnterRoom>(), player);
    message.set_roomid(roomId);
    message.set_bemaxtake(0);
}

ReturnLobbyCommand::ReturnLobbyCommand(int channelId, const std::string& roleName) {
    auto& message = makeMessage<VLReqReturn>();
    message.set_nchannelid(channelId);
    message.set_strrolename(roleName);
}

RequestHelpBoxCommand::RequestHelpBoxCommand(const std::string& roleName) {
    makeMessage<VLReqHelpBox>().set_strrolename(roleName);
}

RequestHelpBoxTimerCommand::RequestHelpBoxTimerCommand(const std::string& roleName) {
    makeMessage<VLReqQueryFreeChargeInfo>().set_strrolename(roleName);
}

RequestBreakPlayCommand::RequestBreakPlayCommand(const std::string& roleName) {
    makeMessage<VLReqBreakPlay>().set_rolename(roleName);
}

GetMobileCanEnterChannelsCommand::GetMobileCanEnterChannelsCommand(const std::string& roleName) {
    makeMessage<VLMJReqMobileCanEnterChannel>().set_rolename(roleName);
}

}  // namespace Mahjong
