/*
 * Decides whether values from the server can be applied to the table before a handler does so. One
 * group looks at a message alone: its ids, melds, hand sizes and discard piles. The other,
 * canDraw, canDiscard and canLayDown, compares a move with the tiles the seated player holds now,
 * so its answer lasts only until those tiles change and has to be asked right before the move.
 */
#include "game/stages/online/message_checks.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

bool isFace(int id) {
    return isKnownFace(static_cast<TileId>(id));
}

// A known id names one single tile, so a meld that repeats it is refused, while the hidden id may
// repeat. Hidden tiles pass only in a concealed kong.
bool isMeldOf(TileGroupType type, const TileIds& tiles) {
    const auto isListedOnce = [&](int id) { return !isFace(id) || std::ranges::count(tiles, id) == 1; };
    return std::ssize(tiles) == (isKong(type) ? kCopiesPerFace : kMeldSize) &&
           std::ranges::all_of(tiles, isListedOnce) &&
           std::ranges::all_of(tiles, type == TileGroupType::ConcealedKong ? isTileId : isFace);
}

bool areDiscards(const TileIds& tiles) {
    return std::ssize(tiles) <= kTileSetSize && std::ranges::all_of(tiles, isFace);
}

}  // namespace

bool isTileId(int id) {
    return static_cast<TileId>(id) == kHiddenTileId || isFace(id);
}

bool isMeld(const VLStoneGroup& group) {
    return isMeldOf(tileGroupTypeOf(group.ngroupstyle()), stoneIdsOf(group.asstone()));
}

bool fitsInHand(const TileIds& hand, int meldCount) {
    // A kong counts as kMeldSize too, so its extra tile takes no room away from the hand.
    return meldCount <= kMaxMelds && std::ssize(hand) + kMeldSize * meldCount <= kFullHandSize &&
           std::ranges::all_of(hand, isTileId);
}

bool isDeal(const TileIds& hand) {
    return (hand.size() == kHandSize || hand.size() == kFullHandSize) && std::ranges::all_of(hand, isFace);
}

bool seatsBothPlayers(const VLTellUserStartGame& start) {
    return isSeat(start.nseat()) && start.anotherplayer().nseat() == otherSeat(start.nseat());
}

bool isResumable(const VLMahJongBreakPlayInfo& info) {
    const TileIds ownHand = stoneIdsOf(info.asselfhandstone());
    // The player's own hand must be known tile by tile. The opponent's goes through
    // isHandWithMelds alone, which lets hidden tiles pass.
    return isSeat(info.nbankerseat()) && std::ranges::all_of(ownHand, isFace) &&
           isHandWithMelds(ownHand, info.asselfgroup()) &&
           isHandWithMelds(stoneIdsOf(info.asanotherhandstone()), info.asanothergroup()) &&
           areDiscards(stoneIdsOf(info.asselfshowstone())) && areDiscards(stoneIdsOf(info.asanothershowstone()));
}

bool canDraw(int seat, int tileId) {
    const PlayerPtr player = seatedPlayer(seat);
    if (!player || !(player->isLocalPlayer ? isFace(tileId) : isTileId(tileId))) return false;
    const PlayerGameData& data = *player->gameData;
    // Strictly below the limit, which leaves room for the one tile about to be drawn.
    return data.handTiles.size() + kMeldSize * data.takeDownGroups.size() < kFullHandSize &&
           data.thrownTiles.size() < kTileSetSize;
}

bool canDiscard(int seat, int tileId) {
    const PlayerPtr player = seatedPlayer(seat);
    return player && isFace(tileId) &&
           player->gameData->canThrow(TileInfo::tileInfoWithID(static_cast<TileId>(tileId), seat));
}

bool canLayDown(int seat, TileGroupType type, const TileIds& tiles) {
    const PlayerPtr player = seatedPlayer(seat);
    if (!player || !isMeldOf(type, tiles)) return false;

    // Tried on a copy: the hand must give up as many tiles as the meld takes from it.
    PlayerGameData trial = *player->gameData;
    trial.takeDownTiles(std::make_shared<TileGroupInfo>(type, tilesWithIDs(tiles, seat)));
    const auto& before = *player->gameData;
    // An added kong extends a meld that already lies on the table, so the number of melds must
    // stay the same; another type has to add exactly one.
    const auto newMelds = std::ssize(trial.takeDownGroups) - std::ssize(before.takeDownGroups);
    return std::ssize(before.handTiles) - std::ssize(trial.handTiles) == tilesFromHand(type) &&
           newMelds == (type == TileGroupType::AddedKong ? 0 : 1) && trial.takeDownGroups.size() <= kMaxMelds;
}

}  // namespace Mahjong
