#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/game/game.h"
#include "support/offline/fixed_deal.h"

namespace support {

/// Plays at the table by touches alone. Tiles are named as in support/hands/hands.h.
class TablePlayer {
public:
    explicit TablePlayer(Game& game) : game_(game) {}

    /// Launches the game as a stored player and goes to the table of the first offline room.
    [[nodiscard]] bool sitDown();
    /// Presses "start", or "continue" on the last result, and waits for the first turn of that deal.
    [[nodiscard]] bool startRound(const Deal& deal);

    /// Waits until the game wants a discard, a claim or an answer to a dialog, and all tiles are at rest.
    [[nodiscard]] bool waitForTurn();
    // Each of these then waits for the next turn.
    [[nodiscard]] bool press(std::string_view button);
    [[nodiscard]] bool discard(std::string_view tile);
    /// Takes a win, passes any other claim, and otherwise discards the rightmost tile.
    [[nodiscard]] bool playTurn();
    [[nodiscard]] bool playToResult();

    /// The middle of a hand tile with that face.
    std::optional<engine::Point> placeOf(std::string_view tile) const;

private:
    bool isMyTurn() const;
    bool touch(std::optional<engine::Point> place);

    Game& game_;
};

}  // namespace support
