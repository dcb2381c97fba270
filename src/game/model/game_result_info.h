#pragma once

#include <string>

#include "game/model/types.h"

class VLReqMahJongResult;

namespace Mahjong {

/// Fans as (title, points).
using FanList = std::vector<std::pair<std::string, int>>;

/// Looks the ids up in "fan_defines".
FanList parseFanList(const std::vector<int>& fanIds);

/// The outcome of one round. A drawn game fills nothing but drawnGame.
struct GameResultInfo {
    /// Also raises the winner's best fan count.
    static std::shared_ptr<GameResultInfo> infoWithMessage(const std::shared_ptr<VLReqMahJongResult>& message);
    void initWithMessage(const VLReqMahJongResult& message);

    PlayerPtr winner;
    /// The player who gave the winning tile: the winner when it was self-drawn.
    PlayerPtr paoPlayer;
    TilePtr paoTile;
    bool drawnGame = false;
    /// Below 1 the winner may not propose a doubled next round.
    int choiceDouble = 0;
    int taskFanCount = 0;
    int taskDouble = 0;
    int gameDouble = 0;
    int resultDouble = 0;
    Coins winnerScore = 0;
    Coins loserScore = 0;
    Coins winnerTotalScore = 0;
    Coins loserTotalScore = 0;
    /// One entry for each occurrence of a fan.
    FanList fans;
    std::vector<int> fanIds;
    int winnerFans = 0;
};

using GameResultPtr = std::shared_ptr<GameResultInfo>;

}  // namespace Mahjong
