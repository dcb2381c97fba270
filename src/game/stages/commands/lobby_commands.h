/*
 * Declares the requests to the lobby server, each tied to its message id by the template argument
 * of its base. A request with content takes it in the constructor; the keep-alive has none and is
 * a plain alias.
 */
#pragma once

// What the client says to the lobby server. Names travel as they are held, in GB2312.

#include <string>

#include "game/stages/commands/command.h"

namespace Mahjong {

// A forward declaration is enough here, because the constructors only take a reference. The source
// file includes the full definition to read the fields.
class LocalPlayerInfo;

using KeepAliveCommand = Command<LobbyCommand::kKeepAlive>;

struct LoginCommand : Command<LobbyCommand::kLogin> {
    explicit LoginCommand(const LocalPlayerInfo& player);
};

struct EnterRoomCommand : Command<LobbyCommand::kEnterRoom> {
    EnterRoomCommand(const LocalPlayerInfo& player, int roomId);
};

struct ReturnLobbyCommand : Command<LobbyCommand::kReturn> {
    ReturnLobbyCommand(int channelId, const std::string& roleName);
};

struct RequestHelpBoxCommand : Command<LobbyCommand::kHelpBox> {
    explicit RequestHelpBoxCommand(const std::string& roleName);
};

struct RequestHelpBoxTimerCommand : Command<LobbyCommand::kFreeChargeInfo> {
    explicit RequestHelpBoxTimerCommand(const std::string& roleName);
};

struct RequestBreakPlayCommand : Command<LobbyCommand::kBreakPlay> {
    explicit RequestBreakPlayCommand(const std::string& roleName);
};

struct GetMobileCanEnterChannelsCommand : Command<LobbyCommand::kChannelList> {
    explicit GetMobileCanEnterChannelsCommand(const std::string& roleName);
};

}  // namespace Mahjong
