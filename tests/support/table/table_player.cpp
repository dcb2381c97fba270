#include "support/table/table_player.h"

#include "game/globals.h"
#include "support/table_views/table_views.h"
#include "table/tiles/game_play_tiles_layer.h"

namespace support {
namespace {

using namespace Mahjong;

/// Long enough for an answer to reach the stage and for the table to withdraw the offer.
constexpr int kAnswerFrames = 4;
constexpr float kLongestWaitSeconds = 120;

}  // namespace

bool TablePlayer::sitDown() {
    game_.createPlayer();
    return game_.launchToHomePage() && game_.tap("localGame") && game_.waitForScene(sceneName::kSingleLobby) &&
           game_.tap("chuduanchang") && game_.waitForScene(sceneName::kGamePlay);
}

bool TablePlayer::startRound(const Deal& deal) {
    fixNextDeal(deal);
    return press(game_.dialogName() == "gameResult" ? "continue" : "start");
}

bool TablePlayer::isMyTurn() const {
    const auto* tiles = game_.find<GamePlayTilesLayer>();
    if (!tiles || !tilesAreAtRest(*tiles)) return false;
    return tiles->isSelecting() || game_.button("qi") || !game_.dialogName().empty();
}

bool TablePlayer::waitForTurn() {
    game_.step(kAnswerFrames);
    return game_.runUntil([this] { return isMyTurn(); }, kLongestWaitSeconds);
}

bool TablePlayer::press(std::string_view button) {
    return game_.tap(button, Harness::kPatienceSeconds) && waitForTurn();
}

std::optional<engine::Point> TablePlayer::placeOf(std::string_view tile) const {
    return placeInHand(*game_.find<GamePlayTilesLayer>(), tile);
}

bool TablePlayer::touch(std::optional<engine::Point> place) {
    if (place) game_.tap(*place);
    return place && waitForTurn();
}

bool TablePlayer::discard(std::string_view tile) {
    return touch(placeOf(tile));
}

bool TablePlayer::playTurn() {
    if (game_.dialogName() == "winRequest") return press("win");
    if (game_.button("qi")) return press("qi");
    const TileObjects& hand = game_.find<GamePlayTilesLayer>()->hand(Side::Bottom)->tiles();
    const auto rightmost =
        std::ranges::max(hand, {}, [](const TileObjectPtr& tile) { return tile->cover().position().x; });
    return touch(rightmost->cover().worldBoundingBox().center());
}

bool TablePlayer::playToResult() {
    for (int turn = 0; turn < 2 * kTileSetSize && game_.dialogName() != "gameResult"; ++turn) {
        if (!playTurn()) return false;
    }
    return game_.dialogName() == "gameResult";
}

}  // namespace support
