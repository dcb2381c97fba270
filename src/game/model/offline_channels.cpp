/*
 * Turns the single-player channel configuration into ChannelInfo objects, using each numeric key
 * as the channel's id and filling absent settings with the defaults below.
 */
#include "game/model/offline_channels.h"

#include "framework/config/config_files_manager.h"

namespace Mahjong {
namespace {

constexpr int kDefaultType = -1;
constexpr Coins kDefaultAiScore = 10000;
constexpr float kDefaultPlayerExp = 0.1f;
constexpr int kDefaultPlayerLostExp = 100;
constexpr char kDefaultNoJoinTip[] = "原因未知";

ChannelPtr channelFromConfig(int id, const Quillmere::ConfigTree& entry) {
    auto channel = std::make_shared<ChannelInfo>();
    channel->id = id;
    // A channel that does not say canJoin is closed.
    channel->isOpen = entry.get("canJoin", false);
    channel->name = entry.text("name");
    channel->type = entry.get("type", kDefaultType);
    // Coins is spelled out because a plain 0 as the fallback would make the value an int.
    channel->scorePerFan = entry.get<Coins>("scorePerFan", 0);
    channel->lowLevel = entry.get("lowLevel", 0);
    channel->lowScore = entry.get<Coins>("lowScore", 0);
    channel->noJoinTip = entry.text("noJoinTip", kDefaultNoJoinTip);
    channel->aiScore = entry.get("aiScore", kDefaultAiScore);
    channel->playerExp = entry.get("playerExp", kDefaultPlayerExp);
    channel->playerLostExp = entry.get("playerLostExp", kDefaultPlayerLostExp);
    return channel;
}

}  // namespace

Channels loadOfflineChannels() {
    Channels channels;
    for (const auto& entry : Quillmere::configFile("singlePlayer/channels")) {
        // The parsed number is optional, so an id of 0 still counts as a valid key.
        if (const auto id = Quillmere::parseNumber<int>(entry.key())) channels.push_back(channelFromConfig(*id, entry));
    }
    return channels;
}

}  // namespace Mahjong
