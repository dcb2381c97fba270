/*
 * Finds players of the current round by seat, and a tile's picture by its place in a list that
 * holds the characters, winds and dragons one after another.
 */
#include "table-effects/common/round.h"

#include "game/controller/parameter_keys.h"
#include "game/model/tile_info.h"

namespace Mahjong {
namespace {

constexpr int kFacesBeforeWinds = 9;
constexpr int kFacesBeforeDragons = 13;

// Values count from 1 within a group, so wind 2 is at 9 + 2 = 11 and dragon 1 at 14.
int facesBefore(TileType type) {
    if (type == TileType::Character) return 0;
    return type == TileType::Wind ? kFacesBeforeWinds : kFacesBeforeDragons;
}

}  // namespace

PlayerPtr bankerPlayer() {
    const GameInfoPtr game = currentGame();
    return game ? seatedPlayer(game->bankerSeat()) : nullptr;
}

PlayerPtr playerConcerned(const Parameters& parameters) {
    return seatedPlayer(key::kPlayerSeat.in(parameters));
}

std::string faceFrame(const Quillmere::ConfigTree& frames, const TilePtr& tile) {
    if (!tile || !isKnownFace(tile->ID())) return {};
    return frames.at(facesBefore(tile->type()) + tile->value()).value();
}

}  // namespace Mahjong
