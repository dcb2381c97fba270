#pragma once

#include <string>

namespace support {

/// An offline deal, in the notation of support/hands/hands.h. Whatever is left out comes from the shuffle.
struct Deal {
    int banker = 0;
    std::string player;    ///< Up to thirteen tiles.
    std::string opponent;  ///< Up to thirteen tiles.
    /// The front of the wall. The banker draws first, then the seats take turns, but whoever claims does not draw.
    std::string draws;
    /// The back of the wall, in the order in which kongs take it.
    std::string replacements;
};

/// Fixes the next offline round that starts; the rounds after it are shuffled again.
void fixNextDeal(const Deal& deal);
/// Makes this the only mission of the running game, or leaves it none for an empty name.
void fixMission(const std::string& name);

}  // namespace support
