#pragma once

#include <functional>

#include "kit/network/packet.h"
#include "support/standins/referee/house_player.h"

namespace support {

/// What a win is worth, beyond its fans and doublings.
struct Stakes {
    Mahjong::Coins scorePerFan = 0;
    /// By seat: as agreed before the round, and as earned by the mission.
    std::array<int, Mahjong::kSeatCount> roundMultiple{1, 1};
    std::array<int, Mahjong::kSeatCount> missionMultiple{1, 1};
};

/// Runs one round between the client's player and the house. There is always one open offer until the round is over;
/// the referee has no clock, so it is told when to let the house move.
class Referee {
public:
    using Say = std::function<void(std::uint32_t messageId, const google::protobuf::MessageLite& message)>;

    Referee(Table table, int playerSeat, const Stakes& stakes, Say say);

    /// Makes the banker's first offer, or repeats the open one.
    void prompt();

    /// False, changing nothing, for a move that the open offer does not allow.
    bool answer(int offerId, const Move& move);
    /// The player turns the offered win down in order to double.
    bool doubleInsteadOfWinning();
    /// Carries out the house's choice; for the player it takes a win, and otherwise does as little as it can.
    void moveAutomatically();

    const Table& table() const { return table_; }
    const Offer& offer() const { return offer_; }
    bool isStarted() const { return offer_.id != 0; }
    bool isOver() const { return over_; }
    /// The offer that won the round; null while it lasts and when it was drawn.
    const Offer* win() const { return over_ && offer_.win ? &offer_ : nullptr; }
    /// What the win of the open offer scores.
    int fansOfWin() const;

private:
    void makeOffer(int seat, Offer::Occasion occasion, int tile);
    void announceOffer() const;
    bool allows(const Move& move) const;

    void carryOut(const Move& move);
    void doubleUp();
    void draw(int seat, bool fromFront);
    void discard(int tile, bool declaringReady);
    void declareReady(int tile);
    void claim(const Move& move);
    void kong(const TileIds& tiles);
    void layDown(rules::GroupType type, const TileIds& tiles);
    bool isPlayers() const { return offer_.seat == playerSeat_; }

    Table table_;
    int playerSeat_;
    const Stakes& stakes_;
    Say say_;
    HousePlayer house_;
    HousePlayer::Choice houseChoice_;
    Offer offer_;
    bool over_ = false;
};

}  // namespace support
