/*
 * Fills a channel from either of two server messages and decides whether a player may enter it.
 * Both messages pass through one shared reader, and the mobile one then adds its score, fan and
 * coin limits.
 */
#include "game/model/channel_info.h"

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "framework/bridge/shell_text.h"
#include "game/model/player_info.h"

namespace Mahjong {
namespace {

// A template serves both message classes because they name these accessors alike. A null message,
// or one that lacks a required field, is refused before the channel is touched.
template <class Message>
bool readIdentity(ChannelInfo& channel, const Message* message) {
    if (!message || !message->IsInitialized()) return false;
    channel.id = message->channelid();
    channel.isOpen = message->canjoin();
    channel.name = Quillmere::convertStringFromGB2312ToUTF8(message->channelname());
    channel.type = message->channeltype();
    channel.cannotJoinReason = message->ncannotjoinreason();
    return true;
}

}  // namespace

bool ChannelInfo::initWithProtobuf(const VLMJChannelInfo* message) {
    return readIdentity(*this, message);
}

bool ChannelInfo::initWithProtobuf(const VLMJMobileChannelInfo* message) {
    if (!readIdentity(*this, message)) return false;
    scorePerFan = message->channelmonyetype();
    winNeedMinFan = message->nwinneedminfan();
    minJoinCoins = message->minjoinmonye();
    maxJoinCoins = message->maxjoinmonye();
    carryCoins = message->carrycoin();
    return true;
}

// The player must not be null. With lowLevel 5 and lowScore 1000, a player of level 2 with 1500
// coins gets in, provided that the channel is open.
bool ChannelInfo::canJoin(const PlayerPtr& player) const {
    return isOpen && (player->level >= lowLevel || player->coins >= lowScore);
}

}  // namespace Mahjong
