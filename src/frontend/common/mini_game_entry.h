#pragma once

#include "framework/ui/layer.h"

// The button "zarlo" and its sprite "mark", by which the home page and the lobby lead to the coin mini-game.
namespace Mahjong {

/// Whether this edition has the mini-game.
bool isMiniGameOffered();

/// Sets the two wobbling for ever, or takes them away in an edition without the mini-game.
void setUpMiniGameEntry(Quillmere::Layer& layer, int buttonZOrder);

void setMiniGameEntryVisible(Quillmere::Layer& layer, bool visible);

}  // namespace Mahjong
