#pragma once

// What the client says to the game server. All of these need a current game.

#include "game/controller/parameter_keys.h"
#include "game/stages/commands/command.h"

namespace Mahjong {

struct EnterChannelCommand : Command<GameCommand::kEnterChannel> {
    EnterChannelCommand();
};

/// Asks to sit down again at the current game's table.
struct BreakPlayCommand : Command<GameCommand::kBreakPlay> {
    BreakPlayCommand();
};

/// The resumed table has been drawn.
using RestoredCommand = Command<GameCommand::kBreakPlayRestored>;
using GameKeepAliveCommand = Command<GameCommand::kKeepAlive>;

/// Ready for the next round.
struct ContinueCommand : Command<GameCommand::kContinue> {
    explicit ContinueCommand(int seat);
};

/// The deal has been shown.
struct AckOpenDoorCommand : Command<GameCommand::kOpenDoorAck> {
    explicit AckOpenDoorCommand(int seat);
};

struct TrustCommand : Command<GameCommand::kTrustPlay> {
    explicit TrustCommand(bool on);
};

struct ReqDoubleCommand : Command<GameCommand::kDouble> {
    ReqDoubleCommand(int seat, DoubleRequestType type, int multiple);
};

struct ChangeTitleCommand : Command<GameCommand::kTitle> {
    explicit ChangeTitleCommand(int titleId);
};

struct SmileCommand : Command<GameCommand::kSmilie> {
    explicit SmileCommand(int smileId);
};

/// The only kind of smiley that this client sends and shows.
inline constexpr int kPictureSmileType = 1;

/// Asks the server to confirm the active mission.
struct CheckTaskCommand : Command<GameCommand::kMissionCheck> {
    CheckTaskCommand();
};

// The answers to an offer.

/// Passes.
struct AckCancelRequestCommand : Command<GameCommand::kRequestAck> {
    AckCancelRequestCommand(int seat, int requestId);
};

struct ReqThrowTileCommand : Command<GameCommand::kDiscardTile> {
    ReqThrowTileCommand(int seat, int requestId, TileId tileId);
};

struct AckTingCommand : Command<GameCommand::kCall> {
    AckTingCommand(int seat, int requestId, TileId discardId);
};

struct ReqChiCommand : Command<GameCommand::kChi> {
    ReqChiCommand(int seat, int requestId, const TileGroupInfo& group);
};

struct ReqPengCommand : Command<GameCommand::kPeng> {
    ReqPengCommand(int seat, int requestId, const TileGroupInfo& group);
};

/// The tile that makes the kong; null when the table does not show it.
TilePtr kongTile(int seat, const TileGroupInfo& kong);

struct ReqGangCommand : Command<GameCommand::kGang> {
    ReqGangCommand(int seat, int requestId, const TileGroupInfo& group);
};

/// Claims the win of the last offer on the game's pao tile.
struct ReqWinCommand : Command<GameCommand::kWin> {
    ReqWinCommand(int seat, int requestId);
};

/// The message of a command, for the offline game, which plays the server's part itself.
template <class Message>
std::shared_ptr<Message> messageOf(const Quillmere::Network::INetworkCommandPacket& command) {
    return std::dynamic_pointer_cast<Message>(command.getPacket());
}

}  // namespace Mahjong
