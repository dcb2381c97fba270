#pragma once

namespace Mahjong {

/// Sets up the platform client, then creates and starts the game controller. False if that fails, or if the game has
/// been started already.
bool startGame();

/// Lets go of the game controller, its stage and its connections.
void endGame();

}  // namespace Mahjong
