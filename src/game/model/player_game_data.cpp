/*
 * Tracks one player's hand, discards and melds as the round moves tiles between them. Drawing adds
 * to the hand, while throwing and laying down take from it, either by tile id or, for a hidden
 * hand, by removing placeholders. The setters load whole lists and also feed heldTiles, from which
 * TileGroupInfo::ownerSeatOfTile tells who gave a tile. The ting queries compare the current
 * offers with tiles.
 */
#include "game/model/player_game_data.h"

#include <algorithm>

namespace Mahjong {
namespace {

void append(Tiles& tiles, const Tiles& more) {
    tiles.insert(tiles.end(), more.begin(), more.end());
}

bool removeTile(Tiles& tiles, TileId id) {
    const auto found = std::ranges::find(tiles, id, &TileInfo::ID);
    if (found == tiles.end()) return false;
    tiles.erase(found);
    return true;
}

}  // namespace

// An added kong needs one tile because its triplet already lies on the table. An exposed kong
// needs three and the default two, as the remaining tile is the claimed discard.
int tilesFromHand(TileGroupType type) {
    switch (type) {
    case TileGroupType::AddedKong: return 1;
    case TileGroupType::ExposedKong: return 3;
    case TileGroupType::ConcealedKong: return 4;
    default: return 2;
    }
}

void PlayerGameData::takeTile(const TilePtr& tile) {
    // This is set before the null test, so a null tile clears the last draw and leaves the hand
    // alone.
    lastTakenTile = tile;
    if (!tile) return;
    heldTiles.push_back(tile);
    handTiles.push_back(tile);
    sortHandTiles();
}

void PlayerGameData::thrownTile(const TilePtr& tile) {
    if (!canThrow(tile)) return;
    // The front tile stands for the whole hand. Hidden tiles are interchangeable, so dropping the
    // last one is enough to keep the count right.
    if (handTiles.front()->isHidden()) {
        handTiles.pop_back();
    } else {
        removeTile(handTiles, tile->ID());
    }
    lastThrownTile = tile;
    thrownTiles.push_back(tile);
}

bool PlayerGameData::canThrow(const TilePtr& tile) const {
    return tile && !handTiles.empty() && (handTiles.front()->isHidden() || containsTileId(handTiles, tile->ID()));
}

void PlayerGameData::takeDownTiles(const TileGroupPtr& meld) {
    if (meld->type() == TileGroupType::AddedKong && !meld->tiles().empty()) {
        // tripletOf returns null when there is no matching triplet, and then nothing is erased.
        std::erase(takeDownGroups, tripletOf(meld->tiles().front()));
    }
    takeDownGroups.push_back(meld);

    // A hidden hand gives up only the tiles that came from it: not the claimed one, nor those of a triplet.
    int missing = tilesFromHand(meld->type());
    // Peng from a visible hand finds its two tiles here and brings missing from 2 to 0. From a
    // hidden hand no id matches, so the loop below removes two placeholders instead.
    for (const TilePtr& tile : meld->tiles()) {
        if (!tile->isHidden() && removeTile(handTiles, tile->ID())) --missing;
    }
    while (missing > 0 && removeTile(handTiles, kHiddenTileId)) --missing;
}

void PlayerGameData::setNewHandTiles(const Tiles& tiles, bool sort) {
    // A full hand includes the drawn tile at its end. It is read from the argument, so sorting
    // handTiles cannot change which tile is meant.
    if (tiles.size() == kFullHandSize) lastTakenTile = tiles.back();
    handTiles = tiles;
    if (sort) sortHandTiles();
    takeDownGroups.clear();
    append(heldTiles, tiles);
}

void PlayerGameData::setThrownTiles(const Tiles& tiles) {
    thrownTiles = tiles;
    if (!tiles.empty()) lastThrownTile = tiles.back();
    append(heldTiles, tiles);
}

void PlayerGameData::setTakeDownTiles(const TileGroups& melds) {
    takeDownGroups = melds;
    for (const TileGroupPtr& meld : melds) {
        for (const TilePtr& tile : meld->tiles()) {
            // A claimed tile carries the seat of the player who gave it, and so is not counted as
            // having been in this hand.
            if (tile->seat() == meld->seat()) heldTiles.push_back(tile);
        }
    }
}

void PlayerGameData::replaceTiles(Tiles hand, TileGroups melds) {
    handTiles = sortTiles(std::move(hand));
    takeDownGroups = std::move(melds);
}

void PlayerGameData::sortHandTiles() {
    sortTiles2(handTiles);
}

bool PlayerGameData::canTing() const {
    // The comparison is by physical tile, so another copy of the same face does not count;
    // tingInfoFor compares faces instead.
    return std::ranges::any_of(
        tingInfos, [&](const auto& info) { return findTileInArray(info->discardTile, handTiles) != handTiles.end(); });
}

std::shared_ptr<TingTileInfo> PlayerGameData::tingInfoFor(const TilePtr& discard) const {
    const auto found =
        std::ranges::find_if(tingInfos, [&](const auto& info) { return info->discardTile->isEqualTo(discard); });
    return found == tingInfos.end() ? nullptr : *found;
}

TileGroupPtr PlayerGameData::tripletOf(const TilePtr& tile) const {
    const auto found = std::ranges::find_if(takeDownGroups, [&](const TileGroupPtr& meld) {
        return meld->type() == TileGroupType::Triplet && meld->containsTile(tile);
    });
    return found == takeDownGroups.end() ? nullptr : *found;
}

Tiles::const_iterator PlayerGameData::findTileInArray(const TilePtr& tile, const Tiles& tiles) {
    return std::ranges::find_if(tiles, [&](const TilePtr& each) { return each->isSameTile(tile); });
}

void PlayerGameData::clean() {
    // Starting from a default object resets a newly added field without further work. A field that
    // must outlive the round has to be copied here.
    PlayerGameData fresh;
    fresh.roundMultiple = roundMultiple;
    fresh.exitStatus = exitStatus;
    *this = std::move(fresh);
}

}  // namespace Mahjong
