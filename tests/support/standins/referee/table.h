#pragma once

#include <array>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/model/types.h"
#include "rules/judge/records.h"

namespace support {

using TileIds = std::vector<int>;
using Operation = Mahjong::ServerRequestType;

/// A deal of a test's choosing. Faces are written 1 to 9, E S W N for the winds and R G B for the dragons; blanks
/// are ignored. What is not given is dealt at random.
struct FixedDeal {
    std::string player{};
    std::string house{};
    /// The front of the wall. The banker's fourteenth tile is the first of these.
    std::string draws{};
    bool playerIsBanker = true;
};

struct Meld {
    rules::GroupType type;
    TileIds tiles;
};

struct Seat {
    /// The tile just drawn comes last.
    TileIds hand;
    /// Without those that were claimed.
    TileIds discards;
    std::vector<Meld> melds;
    /// The discard with which the hand was declared ready, and what it waits on.
    std::optional<tagCallInfo> ready;
    int doubles = 0;
    int doubledFans = 0;
};

/// What a seat answers to an offer: the tile to discard, or all the tiles of the meld.
struct Move {
    Operation operation = Operation::Pass;
    TileIds tiles{};
};

/// The tiles of one round as the server sees them.
struct Table {
    Table(const FixedDeal& deal, int playerSeat, int bankerSeat, std::mt19937& random);

    /// The winning split if the seat wins on `tile`, which it holds already when `flags` say self-drawn.
    std::optional<HURESULT> winOf(int seat, int tile, int flags) const;
    /// The discards that leave a full hand ready.
    std::vector<tagCallInfo> readyDiscards(int seat) const;
    /// The melds that the seat can make of the other's discard, and the kongs it can make on its own turn.
    std::vector<Move> claimsOn(int seat, int discard) const;
    std::vector<Move> ownKongs(int seat) const;

    std::array<Seat, Mahjong::kSeatCount> seats;
    std::deque<int> wall;
    int banker;
    int drawnFromEnd = 0;
};

int kindOf(int tileId);

}  // namespace support
