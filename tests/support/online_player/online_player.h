#pragma once

#include "support/standins/standins.h"
#include "support/table/table_player.h"

namespace support {

/// Takes the online road by touches, against stand-in servers of its own.
class OnlinePlayer : public TablePlayer {
public:
    explicit OnlinePlayer(Game& game) : TablePlayer(game), game_(game) {}

    /// Launches the game, unless it is launched, and waits until the guest is logged in and nothing covers the home
    /// page.
    [[nodiscard]] bool logIn();
    /// Goes from the home page, launching first if need be, to the lobby, and waits for it to settle.
    [[nodiscard]] bool enterLobby();
    /// Waits until the lobby is current and the waiting indicator has gone.
    [[nodiscard]] bool waitForLobby();

    /// Comes to the lobby again. A game that the player has left is offered for resuming only in a later run of the
    /// program, so this forgets the leaving as a restart would.
    [[nodiscard]] bool logInAsInNewRun();

    /// The middle of the lobby's page in that slot.
    engine::Point placeOfChannel(int slot) const;
    /// Taps a page, once the pages take touches again.
    void touchChannel(int slot);

    /// Presses "start" at the table, and waits for the first turn of that deal.
    [[nodiscard]] bool startRound(const FixedDeal& deal);

    Standins servers;

private:
    Game& game_;
};

}  // namespace support
