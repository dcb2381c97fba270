/*
 * Shows the wall, both hands and both discard areas, and moves tiles between them as game
 * notifications arrive. A new round clears the table, builds the wall and empty hands, and then
 * deals in steps; draws, discards and melds follow, while a resumed game is rebuilt from the
 * players' stored data. The discard areas last as long as the layer, but the hands exist only from
 * the start of a round until reset(). Callbacks that hold a raw hand pointer are therefore wrapped
 * by round_.guard(), so that reset() can cancel them.
 */
#include "table/tiles/game_play_tiles_layer.h"

#include "framework/audio/audio_manager.h"
#include "framework/runtime/batch_operation.h"
#include "game/globals.h"
#include "table/tiles/table_model.h"
#include "table/tiles/win_tiles_hint.h"

namespace Mahjong {
namespace {

using Quillmere::callFunctionAsync;

constexpr std::size_t kDefaultThrownTilesInLine = 10;
constexpr std::size_t kTilesPerMeld = 3;

// The deal alternates between the players, the banker first: three blocks each, then the last tiles of each.
constexpr int kDealBlock = 4;
constexpr int kBlockSteps = 6;
// Even steps are the banker's, so the jump has to have an even number.
constexpr int kBankerJumpStep = 6;
constexpr int kSortingStep = 8;

bool localPlayerIsBanker() {
    const PlayerPtr banker = bankerPlayer();
    return banker && banker->isLocalPlayer;
}

// There must be a player on that side, since the result is dereferenced at once.
const PlayerGameData& dataOfSide(Side side) {
    return *playerOfSide(side == Side::Bottom)->gameData;
}

// A meld counts as three tiles even if it holds four. With two melds, eight tiles in hand make 8 +
// 3 * 2 = 14, one more than the deal gives a player, so a discard is due; seven make 13.
bool mustDiscard(const PlayerGameData& data) {
    return data.handTiles.size() + kTilesPerMeld * data.takeDownGroups.size() > kHandSize;
}

}  // namespace

REGISTER_CLASS(GamePlayTilesLayer);

bool GamePlayTilesLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    // Settled before the loop below, because each discard area keeps a reference to this node.
    if (Layer* table = subLayerByName("tilesLayer")) table_ = table;
    winTiles_ = subLayerByName<WinTilesHint>("winTilesLayer");
    TileObject::setTileCoverOffsets(configuration.child("compose"));
    TileGroupObject::initCommonData(configuration.child("groups"));

    const auto tilesInLine = configuration.get("common.thrownTilesInLine", kDefaultThrownTilesInLine);
    for (const Side side : kSides) {
        touchAreas_[side] = configuration.child("touchAreas").rect(nameOf(side));
        // The discard area copies its placement, so the placement has to be read first.
        placements_[side].initWithConfiguration(configuration.child("placeDependent").at(indexOf(side)));
        discards_[side] =
            std::make_unique<DesktopThrownTiles>(*table_, tilesInLine, placements_[side], side == Side::Bottom);
    }
    setTouchEnabled(true);
    return true;
}

void GamePlayTilesLayer::onEnter() {
    Observing::onEnter();
    observe(NotificationType_NewRoundBegin, &GamePlayTilesLayer::onGameWillStart);
    observe(NotificationType_DispatchTiles, &GamePlayTilesLayer::onDispatchTiles);
    observe(NotificationType_BreakPlayBegin, &GamePlayTilesLayer::onBreakPlayBegin);
    observe(NotificationType_TakeTile, &GamePlayTilesLayer::onPlayerTakeTileFunc);
    observe(NotificationType_DropTile, &GamePlayTilesLayer::onPlayerDropTileFunc);
    observe(NotificationType_TakeDownGroup, &GamePlayTilesLayer::onPlayerTakeDownTileFunc);
    observe(NotificationType_Ting, &GamePlayTilesLayer::onPlayerShowTilesFunc);
}

void GamePlayTilesLayer::onExit() {
    reset();
    Observing::onExit();
}

void GamePlayTilesLayer::reset() {
    // Cancelled before the hands are destroyed below, because pending callbacks still point at
    // them.
    round_.cancelAll();
    clearCentre();
    hands_ = {};
}

// The hands are left alone, so that playGameEndAnimation() can empty the middle and then lay them
// open.
void GamePlayTilesLayer::clearCentre() {
    flash(nullptr);
    wall_.reset();
    for (const auto& area : discards_) area->clear();
}

// At most one tile flashes: the old one is stopped before the new one starts, and null just stops
// it.
void GamePlayTilesLayer::flash(TileObjectPtr tile) {
    if (flashingTile_) flashingTile_->stopFlushAnimation();
    flashingTile_ = std::move(tile);
    if (flashingTile_) flashingTile_->playFlushAnimation();
}

// Null when no player is named and also when no round has begun, so callers have to check the
// result.
HandTiles* GamePlayTilesLayer::handOf(const Parameters& parameters) const {
    const PlayerPtr player = playerConcerned(parameters);
    return player ? hands_[sideOf(*player)].get() : nullptr;
}

TileObjectPtr GamePlayTilesLayer::findTile(const TilePtr& tile) const {
    for (const auto& hand : hands_) {
        if (TileObjectPtr found = hand ? hand->findTile(tile) : nullptr) return found;
    }
    for (const auto& area : discards_) {
        if (TileObjectPtr found = area->findTile(tile)) return found;
    }
    return nullptr;
}

void GamePlayTilesLayer::onGameWillStart(const Parameters&, const Completion& completion) {
    reset();
    const GameInfoPtr game = currentGame();
    if (!game) return completion();
    const auto [firstDie, secondDie] = game->dices();
    wall_ = std::make_unique<TileWall>(*table_, placements_, std::int64_t{firstDie} + secondDie, localPlayerIsBanker());
    for (const Side side : kSides) {
        // The hands start out empty; onDispatchTiles() fills them from the wall.
        hands_[side] = std::make_unique<HandTiles>(*table_, placements_[side], side == Side::Bottom);
    }
    wall_->showTileWall(completion);
}

void GamePlayTilesLayer::onDispatchTiles(const Parameters&, const Completion& completion) {
    // Marks the first draw after the deal, which onPlayerTakeTileFunc() treats differently
    // offline.
    dealtTilePending_ = gameContext().isPlaying();
    deal(0, completion);
}

// Steps 0 to 5 give blocks of four, 3 * 4 = 12 tiles to each player. Step 6 is the banker's jump,
// step 7 gives the other player a thirteenth tile, and step 8 sorts the local hand. Each step
// schedules the next, so the checks at the top are repeated in case the round has ended meanwhile.
void GamePlayTilesLayer::deal(int step, const Completion& completion) {
    if (!gameContext().isPlaying() || !wall_) return completion();
    // Online a local banker may already hold the extra tile from dealLastTiles(). The flag plays
    // the part that mustDiscard() has when a hand is restored.
    if (step == kSortingStep) return localHand()->reorderTiles(isOnlineMode() && localPlayerIsBanker(), completion);

    const bool bankersStep = step % 2 == 0;
    // With the opponent as banker, step 0 compares true with false and goes to the opponent, and
    // step 1 compares false with false and goes to the local player.
    const bool isLocal = bankersStep == localPlayerIsBanker();
    HandTiles* hand = hands_[sideOf(isLocal)].get();
    // Guarded, so a reset() between two steps ends the deal instead of carrying on with new hands.
    const auto next = round_.guard([this, step, completion] { deal(step + 1, completion); });
    if (step == kBankerJumpStep) {
        return wall_->playJumpAnimation(round_.guard([this, isLocal, next] { dealLastTiles(isLocal, next); }));
    }
    const int count = step < kBlockSteps ? kDealBlock : 1;
    wall_->takeOffTiles(true, count, round_.guard([hand, count, next] { hand->takeTiles(count, next); }));
}

void GamePlayTilesLayer::dealLastTiles(bool isLocal, const Completion& done) {
    HandTiles* hand = hands_[sideOf(isLocal)].get();
    const Tiles& dealt = dataOfSide(sideOf(isLocal)).handTiles;
    // Offline the extra tile comes later, with the first draw. The size test also keeps the index
    // below within the list.
    if (!isOnlineMode() || dealt.size() < kFullHandSize) return hand->takeTiles(1, done);
    // The extra tile is added by itself after the thirteenth, and copied into the callback so that
    // it does not depend on the list staying unchanged.
    hand->takeTiles(1, round_.guard([hand, last = dealt[kHandSize], done] { hand->takeTile(last, done); }));
}

void GamePlayTilesLayer::onPlayerTakeTileFunc(const Parameters& parameters, const Completion& completion) {
    HandTiles* hand = handOf(parameters);
    if (!hand || !wall_) return completion();
    const auto take =
        round_.guard([hand, tile = key::kTile.in(parameters), completion] { hand->takeTile(tile, completion); });
    // Offline the first draw after the deal goes into the hand without taking another tile off the
    // wall. The exchange clears the flag online too, so it cannot affect a later draw.
    if (std::exchange(dealtTilePending_, false) && !isOnlineMode()) return take();
    wall_->takeOffTile(key::kTakenFromBegin.in(parameters), take);
}

void GamePlayTilesLayer::onPlayerDropTileFunc(const Parameters& parameters, const Completion& completion) {
    // The last discard stops flashing as soon as the next is thrown, not when that one lands.
    flash(nullptr);
    HandTiles* hand = handOf(parameters);
    const TilePtr tile = key::kTile.in(parameters);
    if (!hand || !tile) return completion();
    hand->thrownTile(tile, completion);
    DesktopThrownTiles* area = discards_[sideOf(hand == localHand())].get();
    // The completion went to the hand, so the landing only starts the flash. The tile is looked up
    // again at that point; if the area has been cleared, the result is null and nothing flashes.
    area->throwTile(tile, round_.guard([this, area, tile] { flash(area->findTile(tile)); }));
}

void GamePlayTilesLayer::onPlayerTakeDownTileFunc(const Parameters& parameters, const Completion& completion) {
    HandTiles* hand = handOf(parameters);
    const TileGroupPtr group = key::kTileGroup.in(parameters);
    if (!hand || !group) return completion();
    // Both areas are asked, and one that holds none of the meld's tiles stays as it is.
    for (const auto& area : discards_) area->playerTakeDownTiles({group});
    hand->takeDownGroup(group, completion);
}

void GamePlayTilesLayer::onPlayerShowTilesFunc(const Parameters& parameters, const Completion& completion) {
    // The local hand is tested first, because two null pointers would also compare equal.
    if (localHand() && handOf(parameters) == localHand()) showOpponentToReadyPlayer();
    callFunctionAsync(completion);
}

void GamePlayTilesLayer::showOpponentToReadyPlayer() {
    hands_[Side::Top]->showToAllForTing(round_.guard([this] { disableTilesExcept({}); }));
}

void GamePlayTilesLayer::onBreakPlayBegin(const Parameters&, const Completion& completion) {
    const GameInfoPtr game = currentGame();
    if (!game || !gameContext().isPlaying() || !wall_) return completion();
    // A resumed game has its deal behind it, so the next draw must come off the wall even offline.
    dealtTilePending_ = false;
    const std::int64_t takenFromBack = game->getGangPaiCount();
    // All tiles no longer in the wall came off one of its ends, and those not taken from the back
    // came off the front. If a set had 64 tiles, with 30 left and 2 taken from the back, 64 - 2 -
    // 30 = 32 would go from the front.
    wall_->takeOffTiles(true, kTileSetSize - takenFromBack - game->getRemainderTileNum(),
                        round_.guard([this, completion] {
                            restoreDiscards();
                            restoreHands(completion);
                        }));
    wall_->takeOffTiles(false, takenFromBack, nullptr);
}

void GamePlayTilesLayer::restoreDiscards() {
    for (const Side side : kSides) {
        for (const TilePtr& tile : dataOfSide(side).thrownTiles) discards_[side]->throwTile(tile, nullptr);
        // A side's discards are claimed by the opposite player, so it is that player's melds that
        // dim them. The tiles have to be thrown first to be found.
        discards_[side]->playerTakeDownTiles(dataOfSide(opposite(side)).takeDownGroups);
    }
    // The banker discards first, so with equal counts the other player discarded last.
    const std::size_t local = discards_[Side::Bottom]->tiles().size();
    // With 5 local discards against 4, the local player threw last. With 5 each and a local
    // banker, it was the opponent.
    const std::size_t opponent = discards_[Side::Top]->tiles().size();
    const TileObjects& newest =
        discards_[sideOf(local == opponent ? !localPlayerIsBanker() : local > opponent)]->tiles();
    if (!newest.empty()) flash(newest.back());
}

void GamePlayTilesLayer::restoreHands(const Completion& completion) {
    for (const Side side : kSides) {
        const PlayerGameData& data = dataOfSide(side);
        hands_[side]->takeTiles(data.handTiles.size(), nullptr);
        hands_[side]->takeDownGroupsForBreakPlay(data.takeDownGroups);
        // Just one of the two calls gets the completion, so that it does not run once for each
        // hand.
        hands_[side]->reorderTiles(mustDiscard(data), side == Side::Bottom ? completion : nullptr);
    }
    // Restores what onPlayerShowTilesFunc() sets up when the local player declares ting.
    if (localPlayerIsReady()) showOpponentToReadyPlayer();
}

void GamePlayTilesLayer::updateTiles() {
    HandTiles* opponent = hands_[Side::Top].get();
    const GameResultPtr result = lastResult();
    // Once the local player is ready, showOpponentToReadyPlayer() has dealt with the opponent's
    // hand, so it is left alone here.
    if (!opponent || !result || localPlayerIsReady()) return;
    opponent->updateTiles();
    if (isSelfDrawn(result) && !result->winner->isLocalPlayer) opponent->replaceLastTile(result->paoTile);
}

void GamePlayTilesLayer::playGameEndAnimation(const Completion& completion) {
    // Both hands are created together in onGameWillStart(), so testing one is enough for the two
    // used below.
    if (!currentGame() || !localHand()) return completion();
    clearCentre();

    const auto layOpen = round_.guard([this, completion] {
        const auto layOneOpen = [](HandTiles* hand, int, const Completion& done) {
            hand->playGameEndAnimation(done);
            Quillmere::playEffect("putDownTilesAfterGameEnd");
        };
        Quillmere::batchOperationOnTargets(layOneOpen, std::vector{localHand(), hands_[Side::Top].get()}, completion);
    });
    const GameResultPtr result = lastResult();
    // A round without a winner has no winning tile to place, so the hands are laid open at once.
    if (!result || !result->winner) return layOpen();
    HandTiles& winner = *hands_[sideOf(*result->winner)];
    // A tile won from the other player is not in the winner's hand yet and is added before the
    // hands open. A self-drawn one is already there: the local hand stays as it stands, while the
    // opponent's last tile is replaced by the one in the result.
    if (!isSelfDrawn(result)) return winner.takeTile(result->paoTile, layOpen);
    if (result->winner->isLocalPlayer) return layOpen();
    winner.replaceLastTile(result->paoTile);
    callFunctionAsync(layOpen);
}

}  // namespace Mahjong
