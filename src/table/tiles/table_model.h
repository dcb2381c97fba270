#pragma once

#include "game/controller/parameter_keys.h"
#include "game/model/game_context.h"

// What the table's views ask of the model, safe at any moment.
namespace Mahjong {

/// The player whose tiles are on that side; the local player for want of an opponent.
inline PlayerPtr playerOfSide(bool isLocal) {
    const PlayerPtr opponent = isLocal ? nullptr : opponentPlayer();
    return opponent ? opponent : localPlayer();
}

/// The player at the seat that a notification names, or null. Until the lobby has found an opponent, the local player
/// goes by kNoSeat.
inline PlayerPtr playerConcerned(const Parameters& parameters) {
    const GameInfoPtr game = currentGame();
    return game ? game->playerAtSeat(key::kPlayerSeat.in(parameters)) : nullptr;
}

/// Null until a banker has been chosen.
inline PlayerPtr bankerPlayer() {
    const GameInfoPtr game = currentGame();
    return game ? game->playerAtSeat(game->bankerSeat()) : nullptr;
}

/// Whether the local player has declared ting.
inline bool localPlayerIsReady() {
    return localPlayer()->gameData->hasTing;
}

/// Null unless a round has ended and no other has begun.
inline GameResultPtr lastResult() {
    const GameInfoPtr game = currentGame();
    return game ? game->lastGameResult() : nullptr;
}

inline bool isSelfDrawn(const GameResultPtr& result) {
    return result && result->winner && result->winner->isSamePlayer(result->paoPlayer);
}

/// Null unless an offer has been made in this round.
inline OfferPtr lastOffer() {
    const GameInfoPtr game = currentGame();
    return game ? game->lastGameServerRequest() : nullptr;
}

/// The current offer if it was made to the local player, else null.
inline OfferPtr localOffer() {
    const OfferPtr offer = lastOffer();
    return offer && offer->player && offer->player->isLocalPlayer ? offer : nullptr;
}

}  // namespace Mahjong
