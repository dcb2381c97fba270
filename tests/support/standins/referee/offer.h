#pragma once

#include "support/standins/referee/table.h"

namespace support {

/// What one seat may do now.
struct Offer {
    enum class Occasion { OwnDraw, OwnClaim, OthersDiscard, OthersAddedKong };

    bool isOwnTurn() const { return occasion == Occasion::OwnDraw || occasion == Occasion::OwnClaim; }

    int seat = 0;
    Occasion occasion = Occasion::OwnDraw;
    /// The tile drawn, claimed, discarded or added.
    int tile = 0;
    int id = 0;
    std::optional<HURESULT> win{};
    std::vector<Move> melds{};
    std::vector<tagCallInfo> readyDiscards{};
};

}  // namespace support
