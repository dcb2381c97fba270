#pragma once

#include <string_view>
#include <vector>

#include "game/model/game_context.h"

/// Puts the running game's model into states that play seldom reaches.
namespace support {

/// Tiles as `stonesOf` reads them, the copies of each face counted from `firstCopy`.
Mahjong::Tiles tilesOf(std::string_view text, int firstCopy = 1);

/// A ready hand's winning tiles, each worth `fans`.
Mahjong::WinTiles waitsOf(std::string_view text, int fans);

/// Makes a self-drawn win the last result, and answers it for further changes.
Mahjong::GameResultPtr endRoundWithWin(const Mahjong::PlayerPtr& winner, std::vector<int> fanIds, Mahjong::Coins score);
void endRoundDrawn();

/// Makes a win of that player's the last offer.
void offerWin(const Mahjong::PlayerPtr& player, int doubleFlag, int fans, Mahjong::Coins coins);

/// Starts the mission of that name, already completed if a player is given.
void startMission(const std::string& name, const Mahjong::PlayerPtr& completedBy = nullptr);

}  // namespace support
