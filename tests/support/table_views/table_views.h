#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace Mahjong {
class GamePlayTilesLayer;
}

/// Reads the tiles on the table as a player would see them.
namespace support {

bool tilesAreAtRest(const Mahjong::GamePlayTilesLayer& table);

/// The middle of a tile of the local hand with that face, such as "5m".
std::optional<engine::Point> placeInHand(const Mahjong::GamePlayTilesLayer& table, std::string_view face);

/// The first way in which the hands, melds and discards on show differ from the model; empty when there is none.
std::string differenceFromModel(const Mahjong::GamePlayTilesLayer& table);

/// The first tile that leaves the cloth, or covers more than the edge of another; empty when there is none.
std::string misplacedTile(const Mahjong::GamePlayTilesLayer& table);

/// Puts more on the table than any round can: four kongs and 24 discards a side beside a whole wall's remainder.
void resumeFullestTable();

}  // namespace support
