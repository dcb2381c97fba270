#pragma once

#include "game/model/tile_group_info.h"
#include "game/model/ting_info.h"

namespace Mahjong {

/// What the game server last reported about a player's place at the table.
enum class PlayerExitStatus { None, AtTable, Gone };

/// How many tiles leave the hand when a meld of this type is laid down.
int tilesFromHand(TileGroupType type);

/// One player's tiles and standing in the current round.
struct PlayerGameData {
    void takeTile(const TilePtr& tile);
    /// Moves the tile from the hand to the discards. Nothing happens when the hand cannot hold it.
    void thrownTile(const TilePtr& tile);
    /// Whether the hand holds the tile, or is hidden and so might.
    bool canThrow(const TilePtr& tile) const;
    /// Lays a meld down. An added kong takes the place of its triplet.
    void takeDownTiles(const TileGroupPtr& meld);

    void setNewHandTiles(const Tiles& tiles, bool sort);
    void setThrownTiles(const Tiles& tiles);
    void setTakeDownTiles(const TileGroups& melds);
    void replaceTiles(Tiles hand, TileGroups melds);
    void sortHandTiles();

    /// Whether the hand holds one of the discards of tingInfos.
    bool canTing() const;
    /// The entry of tingInfos for discarding a tile of that face, or null.
    std::shared_ptr<TingTileInfo> tingInfoFor(const TilePtr& discard) const;
    /// The triplet that an added kong of this face extends, or null.
    TileGroupPtr tripletOf(const TilePtr& tile) const;
    static Tiles::const_iterator findTileInArray(const TilePtr& tile, const Tiles& tiles);

    /// Forgets the round. roundMultiple and exitStatus belong to the table and stay.
    void clean();

    /// The server plays for this player.
    bool inTrustMode = false;
    bool hasTing = false;
    int doubleCount = 0;
    /// The fan value given with the last doubling.
    std::int64_t doubleValue = 0;
    /// The multiple agreed for the round before it began.
    int roundMultiple = 1;
    TilePtr lastThrownTile;
    TilePtr lastTakenTile;
    /// Every tile that has been in the hand this round.
    Tiles heldTiles;
    Tiles handTiles;
    /// Claimed discards stay listed.
    Tiles thrownTiles;
    TileGroups takeDownGroups;
    PlayerExitStatus exitStatus = PlayerExitStatus::None;
    /// The discards that would leave the hand ready, for the current offer.
    TingInfos tingInfos;
    /// What the declared ready hand waits on.
    WinTiles winTiles;
    /// The discard with which the ready hand was declared.
    TilePtr tingTile;
};

}  // namespace Mahjong
