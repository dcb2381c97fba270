#pragma once

#include <string>

#include "engine/label.h"

// How a player is pictured, on every screen alike.
namespace Mahjong {

/// Shows a UTF-8 name, cut once in proportion to its excess when the label would be wider than `maxWidth`, with an
/// ellipsis after the cut; 0 is no limit.
void fitNickName(engine::Label& label, const std::string& name, float maxWidth);

/// The frame of a level's badge, from "titles". A level beyond the badges gets the nearest one.
std::string levelBadgeFrame(int level);

/// The frame of a title, from "titles"; empty for an unknown one.
std::string titleFrame(int titleId);

}  // namespace Mahjong
