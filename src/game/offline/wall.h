#pragma once

#include <array>
#include <vector>

#include "game/model/types.h"

namespace Quillmere {
class ConfigTree;
}

namespace Mahjong {

/// The developer's file that can fix the deals, and the number of the last "tests.test<N>" taken from it.
inline constexpr char kTestDealsFile[] = "singlePlayer/test";
inline int testDealIndex = -1;

/// The next fixed deal; the empty tree when there is none.
const Quillmere::ConfigTree& nextTestDeal();

/// The tiles of an offline round that have not been dealt or drawn.
class Wall {
public:
    /// Takes all 64 tiles, in an order drawn from the clock.
    void shuffle();
    /// Reorders a full wall by two rows of kinds, the first for the even positions and the second for the odd ones.
    /// -1 and a kind that has run out leave their position to chance.
    void arrange(const Quillmere::ConfigTree& rows);

    /// Takes two hands from the front, turn about: the banker's, then the other.
    std::array<std::vector<int>, kSeatCount> deal();
    /// Ordinary draws come from the front, replacements after a kong from the back. The wall is not empty.
    int take(bool fromFront);

    const std::vector<int>& tiles() const { return tiles_; }
    bool empty() const { return tiles_.empty(); }

private:
    /// Takes the lowest copy left of a kind, or the front tile for a number that is no kind; 0 when there is none.
    int takeKind(int kind);

    std::vector<int> tiles_;
};

}  // namespace Mahjong
