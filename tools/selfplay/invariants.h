#pragma once

#include <string>

#include "game/model/types.h"

namespace Mahjong {
class SingleGameStageController;
}

/// Each answers what is wrong with the running game, or nothing.
namespace selfplay {

/// Every tile is in one place, and each hand has the size that its melds leave.
std::string checkTiles(const Mahjong::SingleGameStageController& round);
/// The opponent knows its own hand; only between its turns, since it decides ahead of the table.
std::string checkOpponent(const Mahjong::SingleGameStageController& round);
/// The booked result has moved coins from the loser to the winner, and made none.
std::string checkCoins(Mahjong::Coins totalBefore);

Mahjong::Coins coinsAtTable();

}  // namespace selfplay
