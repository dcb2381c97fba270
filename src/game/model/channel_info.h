#pragma once

#include <string>

#include "game/model/types.h"

class VLMJChannelInfo;
class VLMJMobileChannelInfo;

namespace Mahjong {

/// A class of rooms with its entry limits: online from the lobby server, offline from configuration.
struct ChannelInfo {
    bool initWithProtobuf(const VLMJChannelInfo* message);
    bool initWithProtobuf(const VLMJMobileChannelInfo* message);

    /// An open channel admits a player who has either its level or its coins.
    bool canJoin(const PlayerPtr& player) const;

    int id = 0;
    bool isOpen = false;
    /// UTF-8.
    std::string name;
    Coins scorePerFan = 0;
    int type = 0;

    // Online only.
    int cannotJoinReason = 0;
    int winNeedMinFan = 0;
    Coins minJoinCoins = 0;
    Coins maxJoinCoins = 0;
    Coins carryCoins = 0;

    // Offline only.
    int lowLevel = 0;
    Coins lowScore = 0;
    std::string noJoinTip;
    /// What a computer opponent brings at least, and what a player without coins is given.
    Coins aiScore = 0;
    /// Experience for each coin won.
    float playerExp = 0;
    int playerLostExp = 0;
};

using ChannelPtr = std::shared_ptr<ChannelInfo>;
using Channels = std::vector<ChannelPtr>;

}  // namespace Mahjong
