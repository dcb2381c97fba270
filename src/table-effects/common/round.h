#pragma once

#include <string>

#include "framework/config/config_tree.h"
#include "game/controller/parameters.h"
#include "table/tiles/table_model.h"

// What the effects and dialogs ask about the round. Each answer is null away from a table.
namespace Mahjong {

PlayerPtr bankerPlayer();
/// The player at the seat that a notification names.
PlayerPtr playerConcerned(const Parameters& parameters);

/// A tile's entry in a list of frames: characters from index 1, then winds, then dragons. Empty for an unknown face.
std::string faceFrame(const Quillmere::ConfigTree& frames, const TilePtr& tile);

}  // namespace Mahjong
