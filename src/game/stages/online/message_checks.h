#pragma once

// Whether what a server says fits a table of two seats and one tile set. What does not fit never reaches the model,
// and so never the screens.

#include <vector>

#include "game/model/player_game_data.h"

class VLMahJongBreakPlayInfo;
class VLStoneGroup;
class VLTellUserStartGame;

namespace Mahjong {

using TileIds = std::vector<int>;

template <class List>
TileIds tileIdsOf(const List& ids) {
    return {ids.begin(), ids.end()};
}

/// The ids of any range of VLStone.
template <class Stones>
TileIds stoneIdsOf(const Stones& stones) {
    TileIds ids;
    for (const auto& stone : stones) ids.push_back(stone.nid());
    return ids;
}

/// A face of the set, or a hidden tile.
bool isTileId(int id);
bool isMeld(const VLStoneGroup& group);
bool fitsInHand(const TileIds& hand, int meldCount);

/// A hand together with any range of VLStoneGroup.
template <class StoneGroups>
bool isHandWithMelds(const TileIds& hand, const StoneGroups& melds) {
    for (const auto& meld : melds) {
        if (!isMeld(meld)) return false;
    }
    return fitsInHand(hand, melds.size());
}

bool isDeal(const TileIds& hand);
bool seatsBothPlayers(const VLTellUserStartGame& start);
bool isResumable(const VLMahJongBreakPlayInfo& info);

// These are false for an empty seat.
bool canDraw(int seat, int tileId);
bool canDiscard(int seat, int tileId);
bool canLayDown(int seat, TileGroupType type, const TileIds& tiles);

}  // namespace Mahjong
