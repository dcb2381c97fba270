/*
 * Sets up the online table scene and gives tests the server's moves: dealing, offering operations
 * and reading what the client sent. The model is always filled before the notification is played,
 * because the scene draws its content from the model. A test usually calls deal(), then offer(),
 * then touches the table and reads requests() or requestIds().
 */
#pragma once

#include "engine/input.h"
#include "game/stages/common/playing_steps.h"
#include "support/listening_table/listening_table.h"
#include "support/table_views/table_views.h"
#include "table/tiles/game_play_tiles_layer.h"

namespace Mahjong {

/// The real table scene in online mode, where the test plays the server's part.
class OnlineTable : public ListeningTableTest {
protected:
    OnlineTable() {
        // The mode has to be set before the scene is built.
        setCurrentGameModeType(GameModeType_Online);
        scene = game.show(Quillmere::Layer::layerWithConfiguration<Quillmere::Scene>(std::string("gamePlay/scene")));
        // Throws away what was sent during the setup, so tests see only their own requests.
        requests();
    }

    GamePlayTilesLayer& table() const { return *scene->subLayerByName<GamePlayTilesLayer>("tilesLayer"); }
    const HandTiles& hand(Side side) const { return *table().hand(side); }
    static Parameters seatOf(const PlayerPtr& player) { return {key::kPlayerSeat(player->seat)}; }
    // All elements are copies of one pointer, so hidden tiles cannot be told apart.
    static Tiles hidden(std::size_t count) { return Tiles(count, TileInfo::tileInfoWithID(kHiddenTileId, kNoSeat)); }

    /// Deals the local player, who is the banker, fourteen tiles.
    void deal(std::string_view tiles = "1123456789m EE RR") {
        me->gameData->setNewHandTiles(tilesOf(tiles), false);
        opponent->gameData->setNewHandTiles(hidden(kHandSize), false);
        currentGame()->setBankerSeat(me->seat);
        play(NotificationType_NewRoundBegin);
        play(NotificationType_DispatchTiles);
    }

    // Borrows the offer of a win and overwrites its operations before the scene is notified. The
    // request is returned so that a test can add to it, for instance the runs for a chi.
    OfferPtr offer(const PlayerPtr& player, ServerRequestType operations) {
        offerWin(player, 0, 8, 800);
        const OfferPtr made = currentGame()->lastGameServerRequest();
        made->requestType = static_cast<unsigned>(operations);
        play(NotificationType_ServerRequest);
        return made;
    }

    struct Pressed {
        engine::Point place;
        TilePtr tile;
        float height = 0;
    };
    /// Deals, offers the local player a discard and lays a finger on a tile of that face, which rises.
    Pressed pressTileForDiscard(std::string_view face) {
        deal();
        offer(me, ServerRequestType::Discard);
        const engine::Point place = *placeInHand(table(), face);
        engine::input().touchBegan(place);
        game.step();
        const TilePtr tile = hand(Side::Bottom).currentSelectedTile();
        // The tile is null if none was raised, so callers check it before relying on the height,
        // which is measured after the rise.
        return {place, tile, tile ? table().findTile(tile)->cover().position().y : 0};
    }

    // Empties the list of sent requests just as requests() does.
    std::vector<unsigned> requestIds() {
        std::vector<unsigned> ids;
        for (const RequestPtr& request : requests()) ids.push_back(request->requestID());
        return ids;
    }
};

}  // namespace Mahjong
