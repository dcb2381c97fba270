#pragma once

#include "rules/opponent/majong_ai.h"
#include "support/standins/referee/offer.h"

namespace support {

/// The computer opponent at the stand-in's table: turns its decisions into moves that an offer allows.
class HousePlayer {
public:
    struct Choice {
        Move move;
        /// It turns the offered win down in order to double.
        bool doubles = false;
    };

    explicit HousePlayer(const TileIds& dealtHand);

    /// Asked once for every offer, also for one that allows nothing.
    Choice choose(const Offer& offer, const Seat& self);

    /// For telling it what the other seat does, discards and added kongs aside.
    MajongAI& observer() { return ai_; }

private:
    MajongAI::Decision decide(const Offer& offer);
    Move discardFor(const MajongAI::Decision& decision, const Offer& offer, const Seat& self);

    MajongAI ai_;
    /// The discard that it has planned to follow a claim.
    MajongAI::Decision afterClaim_;
};

}  // namespace support
