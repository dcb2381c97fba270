#pragma once

#include <string>

#include "framework/config/config_tree.h"
#include "game/model/types.h"

namespace Mahjong {

/// A tile's entry in a list of frames: characters from index 1, then winds, then dragons. Empty for an unknown face.
std::string faceFrame(const Quillmere::ConfigTree& frames, const TilePtr& tile);

}  // namespace Mahjong
