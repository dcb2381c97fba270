#pragma once

#include <string>

#include "game/model/player_game_data.h"

class VLOtherPlayerInfo;

namespace Mahjong {

inline constexpr int kTitleCount = 15;

/// One player at the table.
class PlayerInfo {
public:
    virtual ~PlayerInfo() = default;

    /// Derives the level from the coins.
    virtual void updateLevel();

    /// Ignores a negative seat.
    void setSeat(int newSeat);
    /// Compares the seats alone.
    bool isSamePlayer(const PlayerPtr& other) const { return other && other->seat == seat; }

    /// Also updates the level and, for the local player online, tells the account.
    void setCoins(Coins amount);

    /// Replaces the titles by the set bits.
    void updateTitles(int mask);
    /// Adds the titles that these fans earn.
    void updateTitles(const std::vector<int>& fanIds);

    /// Takes the picture, titles and statistics, which the lobby's messages all name alike.
    template <class Message>
    void readStanding(const Message& message) {
        imageUrl = message.simageurl();
        updateTitles(message.nhastitles());
        currentTitle = message.ncurrenttitle();
        maxHuFans = message.nmaxhufans();
        maxHuFanType = message.nmaxhufantype();
        playTimes = message.ngamenum();
    }

    /// Gets up from the table.
    void resetGameData();
    void startNewRoundWithTileValues(const std::vector<int>& tileIds);

    bool isReady = false;
    bool isLocalPlayer = false;
    bool isAI = false;
    /// The name shown, in GB2312.
    std::string roleName;
    std::string userName;
    int seat = kNoSeat;
    SexType sex = SexType::Female;
    /// The whole balance. Change it through setCoins.
    Coins coins = 0;
    /// The coins brought to the table.
    Coins gameCoins = 0;
    std::string imageUrl;
    int level = 0;
    std::vector<int> titles;
    int currentTitle = 0;
    int maxHuFans = 0;
    int maxHuFanType = 0;
    int playTimes = 0;
    /// Never null.
    std::shared_ptr<PlayerGameData> gameData = std::make_shared<PlayerGameData>();
};

PlayerPtr playerInfoFromMessage(const VLOtherPlayerInfo& message);

}  // namespace Mahjong
