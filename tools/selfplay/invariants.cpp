/*
 * Tests what must hold in a running offline round and names the first rule found broken, or
 * returns an empty string. checkTiles joins the ids in the wall with those of both seats and
 * compares them with one full set; checkOpponent sets the AI's picture of its hand against the
 * table's data; checkCoins compares the booked result and the purses with the total taken before
 * the round. All of them read the global seats and game, so they need a seated table, and nothing
 * here changes the game.
 */
#include "selfplay/invariants.h"

#include <algorithm>

#include "game/model/game_context.h"
#include "game/offline/single_game_stage.h"
#include "game/offline/tile_kinds.h"

using namespace Mahjong;

namespace selfplay {
namespace {

// A claimed discard stays in the thrower's thrownTiles while it also lies in the other seat's
// meld, so collectTiles counts it in the meld alone.
bool wasClaimed(const TilePtr& discard, int seat) {
    return std::ranges::any_of(seatedPlayer(otherSeat(seat))->gameData->takeDownGroups,
                               [&](const TileGroupPtr& meld) { return meld->containsTileExactly(discard); });
}

void collectTiles(int seat, std::vector<int>& ids) {
    const PlayerGameData& data = *seatedPlayer(seat)->gameData;
    const auto add = [&](const TilePtr& tile) { ids.push_back(static_cast<int>(tile->ID())); };
    std::ranges::for_each(data.handTiles, add);
    for (const TileGroupPtr& meld : data.takeDownGroups) std::ranges::for_each(meld->tiles(), add);
    for (const TilePtr& tile : data.thrownTiles) {
        if (!wasClaimed(tile, seat)) add(tile);
    }
}

// Takes a copy because it sorts. The size test comes first, as the loop indexes up to
// kTileSetSize. The comparison needs idOfKind to rise with kind and then copy, copies counting
// from 1: index 0 is kind 0, copy 1.
bool isWholeSet(std::vector<int> ids) {
    if (ids.size() != kTileSetSize) return false;
    std::ranges::sort(ids);
    for (int i = 0; i < kTileSetSize; ++i) {
        if (ids[i] != rules::idOfKind(i / kCopiesPerFace, i % kCopiesPerFace + 1)) return false;
    }
    return true;
}

}  // namespace

std::string checkTiles(const SingleGameStageController& round) {
    std::vector<int> ids = round.wall().tiles();
    int fullHands = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        collectTiles(seat, ids);
        const PlayerGameData& data = *seatedPlayer(seat)->gameData;
        // A meld counts as kMeldSize however many tiles it holds, so a kong weighs the same as any
        // other meld.
        const auto size = data.handTiles.size() + rules::kMeldSize * data.takeDownGroups.size();
        if (size != kHandSize && size != kFullHandSize) return "a hand does not fit its melds";
        fullHands += size == kFullHandSize;
    }
    if (fullHands > 1) return "both seats have a tile to discard";
    return isWholeSet(std::move(ids)) ? "" : "a tile is missing or is in two places";
}

std::string checkOpponent(const SingleGameStageController& round) {
    const PlayerGameData& data = *opponentPlayer()->gameData;
    // The stage covers up for such a decision, after which the counts agree again.
    if (round.majongAI().wasCorrected()) return "a decision of the opponent could not be carried out";
    const STATE& believed = round.majongAI().self();
    if (believed.counts != countKinds(data.handTiles)) return "the opponent's counts are not its hand";
    if (believed.melds.size() != data.takeDownGroups.size()) return "the opponent's melds are not the table's";
    if (believed.doubles != data.doubleCount) return "a doubling of the opponent was not shown";
    return believed.ready == data.hasTing ? "" : "the opponent's ready hand was not declared";
}

std::string checkCoins(Coins totalBefore) {
    const GameResultPtr result = currentGame()->lastGameResult();
    if (coinsAtTable() != totalBefore) return "coins were made or lost";
    if (localPlayer()->coins < 0 || opponentPlayer()->coins < 0) return "a seat is in debt";
    if (result->drawnGame) return "";
    // Scores of 0 and 0 would pass the second test, since 0 equals -0, so the fans must be
    // positive too.
    return result->winnerFans > 0 && result->winnerScore == -result->loserScore ? "" : "a win was not scored";
}

Coins coinsAtTable() {
    return localPlayer()->coins + opponentPlayer()->coins;
}

}  // namespace selfplay
