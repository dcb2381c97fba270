/*
 * Shows one side's row and melds as tile objects. Draws, discards and melds change tiles_ and
 * groups_ at once; the animations follow and end in the caller's completion, which is also called,
 * asynchronously, when there is nothing to show. A discard or a meld first removes its tiles and
 * then has the row sorted from the model and closed up. Leaving tiles are matched by face where
 * the faces are known; a hidden opponent's row gives them up from its end instead.
 */
#include "table/tiles/hand_tiles.h"

#include <algorithm>

#include "engine/actions.h"
#include "framework/audio/audio_manager.h"
#include "framework/runtime/batch_operation.h"
#include "framework/ui/actions.h"
#include "game/globals.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using Quillmere::batchOperationOnTargets;
using Quillmere::callFunctionAsync;
using Quillmere::playEffect;
using Status = TileObjectStatus;

constexpr float kMoveSeconds = 0.2f;
constexpr float kSamePlace = 0.0001f;
// The drawn tile waits while the others move. The shorter wait plus the shortest slide is 0.1 +
// 0.1 = 0.2 s, equal to kMoveSeconds, so the completion handed to the slide does not come before
// the row has closed.
constexpr float kSlideWaitSeconds = 0.1f;
constexpr float kSlideWaitAtRowEndSeconds = 0.2f;
constexpr float kShortestSlideSeconds = 0.1f;
constexpr float kSlideAcrossScreenSeconds = 0.4f;
/// A raised tile is still touched where it stood.
constexpr engine::Point kRaisedHitOffset{0, -12};

/// How many of a meld's tiles come out of the hand.
std::size_t ownTileCount(TileGroupType type) {
    // What already lies on the table is left out: an added kong brings 1 tile to its triplet, an
    // exposed kong 3 to a discard, a concealed kong all 4. The other melds bring 2 and take the
    // discard as their third.
    switch (type) {
    case TileGroupType::AddedKong: return 1;
    case TileGroupType::ExposedKong: return 3;
    case TileGroupType::ConcealedKong: return 4;
    default: return 2;
    }
}

}  // namespace

HandTiles::HandTiles(engine::Node& layer, const TilesLayerPlaceDependentInfo& placement, bool isLocal)
    : layer_(layer), placement_(placement), isLocal_(isLocal) {}

PlayerGameData& HandTiles::data() const {
    return *playerOfSide(isLocal_)->gameData;
}

// False means that tiles must be taken by place, not by face. For an online opponent a single
// hidden tile in the row is enough for that, even when the local player is ready.
bool HandTiles::facesKnown() const {
    if (isLocal_ || !isOnlineMode()) return true;
    // The server may send the opponent's tiles some time after the declaration, and the opponent may draw and discard
    // in between. Until they come the hand is still hidden and gives up its last tiles: none of them shows the tile
    // discarded or melded, so looked for by face it would give up none and keep a tile too many.
    return localPlayerIsReady() &&
           std::ranges::none_of(tiles_, [](const TileObjectPtr& tile) { return tile->tileInfo()->isHidden(); });
}

engine::Point HandTiles::slot(std::ptrdiff_t index) const {
    return placement_.handStart + engine::Point{static_cast<float>(index) * placement_.handTileSize.width, 0};
}

TileObjectPtr HandTiles::addTile(const TilePtr& tile, engine::Point place) {
    tiles_.push_back(TileObject::tileObjectWithPosition(place, &layer_));
    tiles_.back()->setTileInfo(tile);
    return tiles_.back();
}

// Also drops the selection and the drawn tile if they are this object, so no later step moves a
// tile that has left. Pass a separate pointer, as the callers do: a reference into tiles_ or to
// selected_ would change while the erase still compares with it.
void HandTiles::remove(const TileObjectPtr& tile) {
    if (selected_ == tile) selected_.reset();
    if (lastTaken_ == tile) lastTaken_.reset();
    std::erase(tiles_, tile);
}

void HandTiles::takeTiles(std::size_t count, Completion done) {
    if (!currentGame()) return callFunctionAsync(std::move(done));
    const Tiles& hand = data().handTiles;
    // With 4 tiles in the row, a count of 4 and 13 in the model, total is 8 and hand[4] to hand[7]
    // arrive; with 12 in the row it is 13 and one arrives. The loop advances because addTile
    // lengthens tiles_.
    const std::size_t total = std::min({tiles_.size() + count, hand.size(), std::size_t{kFullHandSize}});
    TileObjects arriving;
    while (tiles_.size() < total) arriving.push_back(addTile(hand[tiles_.size()], slot(std::ssize(tiles_))));

    const auto takeIn = [this](const TileObjectPtr& tile, int, const Completion& arrived) {
        takeTileAnimation(*tile, arrived);
    };
    batchOperationOnTargets(takeIn, std::move(arriving), std::move(done));
    playEffect("takeOffBlock");
}

void HandTiles::takeTile(const TilePtr& tile, Completion done) {
    if (!tile || tiles_.size() >= kFullHandSize) return callFunctionAsync(std::move(done));
    // Remembered so that the reorder after the discard can slide this tile into the row.
    lastTaken_ = addTile(tile, placement_.handTaken);
    playEffect("takeTile");
    takeTileAnimation(*lastTaken_, std::move(done));
}

void HandTiles::takeTileAnimation(TileObject& tile, Completion done) const {
    if (isLocal_) {
        tile.setStatus(Status::LocalHand);
        // In trust mode the tile arrives disabled, and tileAtPosition passes over it.
        tile.setEnabled(!data().inTrustMode);
    } else {
        tile.setStatus(localPlayerIsReady() ? Status::OpponentHandShown : Status::OpponentHand);
    }
    tile.takeIn(std::move(done));
}

void HandTiles::thrownTile(const TilePtr& tile, Completion done) {
    // An empty row goes to the lookup as well, because back() needs at least one tile.
    const TileObjectPtr thrown = facesKnown() || tiles_.empty() ? objectShowing(tiles_, tile) : tiles_.back();
    if (!thrown) return callFunctionAsync(std::move(done));
    remove(thrown);
    // The thrown tile must be out of tiles_ by now, or it would get a place in the row. lastTaken_
    // is cleared only after this call, which reads it to find the tile to slide in.
    reorderTiles(false, std::move(done), isLocal_);
    thrown->dismiss(nullptr);
    playEffect("takeOutTile");
    lastTaken_.reset();
}

void HandTiles::takeDownGroup(const TileGroupPtr& group, Completion done) {
    TileGroupObject* meld = group ? meldFor(*group) : nullptr;
    if (!meld) return callFunctionAsync(std::move(done));
    // Chosen before anything is removed: a hidden row is counted from its end, and facesKnown()
    // looks at the tiles still there.
    const TileObjects leaving = tilesLeavingFor(*group);
    for (const TileObjectPtr& tile : leaving) remove(tile);
    data().sortHandTiles();

    const bool kong = isKong(group->type());
    playEffect("dice");
    playEffect(kong ? "takeDownGangGroup" : "takeDownGroup");

    // After a kong a draw fills the place apart; after any other meld the player must discard from what is there.
    const auto closeRow = lifetime_.guard([this, kong, done] { reorderTiles(!kong, done); });
    // The steps run as dismiss, lay down, close the row, done. The plain meld pointer stays good
    // when groups_ grows, since the vector holds unique_ptrs, but not beyond the life of this
    // hand, hence the guard.
    const auto layDown = lifetime_.guard([meld, group, closeRow] { meld->updateGroup(group, closeRow); });
    const auto dismiss = [](const TileObjectPtr& tile, int, const Completion& left) { tile->dismiss(left); };
    batchOperationOnTargets(dismiss, leaving, layDown);
}

TileGroupObject* HandTiles::meldFor(const TileGroupInfo& group) {
    if (group.tiles().empty()) return nullptr;
    // Handled before the limit is checked, because an added kong reuses its triplet's view and
    // needs no new one, even when kMaxMelds are laid. Without a matching triplet nothing is shown.
    if (group.type() == TileGroupType::AddedKong) {
        const auto triplet = std::ranges::find_if(groups_, [&](const auto& meld) {
            return meld->isSetOf(group.tiles().front()) && meld->groupInfo()->type() == TileGroupType::Triplet;
        });
        return triplet == groups_.end() ? nullptr : triplet->get();
    }
    if (groups_.size() >= kMaxMelds) return nullptr;
    // The number of melds laid so far becomes the new view's index, so the first meld gets 0.
    return groups_.emplace_back(std::make_unique<TileGroupObject>(layer_, isLocal_, groups_.size())).get();
}

TileObjects HandTiles::tilesLeavingFor(const TileGroupInfo& group) const {
    TileObjects leaving;
    if (facesKnown()) {
        // For an added kong this finds just the fourth tile; the triplet's three have already left
        // tiles_.
        std::ranges::copy_if(tiles_, std::back_inserter(leaving),
                             [&](const TileObjectPtr& tile) { return group.containsTileExactly(tile->tileInfo()); });
    } else {
        std::copy_n(tiles_.rbegin(), std::min(ownTileCount(group.type()), tiles_.size()), std::back_inserter(leaving));
    }
    return leaving;
}

void HandTiles::takeDownGroupsForBreakPlay(const TileGroups& groups) {
    for (const TileGroupPtr& group : groups) {
        if (groups_.size() >= kMaxMelds) return;
        groups_.push_back(std::make_unique<TileGroupObject>(layer_, isLocal_, groups_.size()));
        groups_.back()->updateGroup(group);
    }
}

void HandTiles::reorderTiles(bool setLastApart, Completion done, bool animateLast) {
    // A tile left raised would otherwise be lowered later to the place it was raised from, over another tile.
    selectTile(nullptr);
    data().sortHandTiles();
    std::vector<Move> moves = movesIntoOrder(setLastApart);
    // Without a drawn tile lastTaken_ is null and matches nothing, as moves hold no null tiles.
    const auto drawn = std::ranges::find(moves, lastTaken_, &Move::tile);
    if (animateLast && drawn != moves.end()) {
        // The slide takes the completion over, and the batch below gets null, so it is not called
        // twice.
        slideIntoRow(*drawn, std::exchange(done, nullptr));
        moves.erase(drawn);
    }

    const auto moveOne = [](const Move& move, int, const Completion& arrived) {
        // A tile already in place still reports its arrival, but without an animation of no
        // distance.
        if ((move.target - move.tile->cover().position()).length() < kSamePlace) return callFunctionAsync(arrived);
        move.tile->runAction(engine::sequence(engine::moveTo(kMoveSeconds, move.target), engine::call(arrived)));
    };
    batchOperationOnTargets(moveOne, std::move(moves), std::move(done));
}

// Both rows are filled from the end where the drawn tile stands, which leaves the other end to the melds.
std::vector<HandTiles::Move> HandTiles::movesIntoOrder(bool setLastApart) const {
    TileObjects order = tiles_;
    if (facesKnown()) {
        order.clear();
        // A model tile without an object leaves a null here. It still uses up a place below, so
        // the row keeps a gap for it.
        for (const TilePtr& tile : data().handTiles) order.push_back(objectShowing(tiles_, tile));
    }
    if (isLocal_) std::ranges::reverse(order);

    std::vector<Move> moves;
    // -1 stands for the place apart. A local row A B C is reversed to C B A: C goes to handTaken,
    // B to slot(kHandSize - 1) and A to the slot before. Starting from 0, C itself takes
    // slot(kHandSize - 1). The opponent's row is not reversed and starts at slot(0).
    std::ptrdiff_t fromEnd = setLastApart ? -1 : 0;
    for (const TileObjectPtr& tile : order) {
        const engine::Point inRow = slot(isLocal_ ? kHandSize - 1 - fromEnd : fromEnd);
        if (tile) moves.push_back({tile, fromEnd < 0 ? placement_.handTaken : inRow});
        ++fromEnd;
    }
    return moves;
}

void HandTiles::slideIntoRow(const Move& move, Completion done) const {
    const bool endsRow = move.tile->tileInfo()->isSameTile(data().handTiles.back());
    const float distance = move.tile->cover().position().x - move.target.x;
    // A quarter of the screen or less takes 0.1 s, half of it 0.2 s. A target to the right gives a
    // negative distance, which the minimum also covers.
    const float seconds =
        std::max(kShortestSlideSeconds, kSlideAcrossScreenSeconds * distance / engine::kDesignSize.width);
    move.tile->runAction(engine::sequence(engine::delay(endsRow ? kSlideWaitAtRowEndSeconds : kSlideWaitSeconds),
                                          engine::moveTo(seconds, move.target),
                                          Quillmere::callNextFrame(std::move(done))));
}

void HandTiles::selectTile(const TilePtr& tile) {
    const TileObjectPtr found = findTile(tile);
    // Covers null with nothing raised, and the finger moving within one tile, which must not raise
    // it again.
    if (found == selected_) return;
    if (found) {
        found->bringUp();
        playEffect("selectTile");
    }
    if (selected_) selected_->putDown();
    selected_ = found;
}

TilePtr HandTiles::tileAtPosition(engine::Point point) const {
    const auto hit = std::ranges::find_if(tiles_, [&](const TileObjectPtr& tile) {
        // The status rules out a hand that has been laid open, so its tiles cannot be picked.
        return tile->status() == Status::LocalHand && tile->enabled() && tile->visible() &&
               tile->didHit(point, tile == selected_ ? kRaisedHitOffset : engine::Point{});
    });
    return hit == tiles_.end() ? nullptr : (*hit)->tileInfo();
}

TileObjectPtr HandTiles::findTile(const TilePtr& tile) const {
    if (TileObjectPtr inRow = objectShowing(tiles_, tile)) return inRow;
    for (const auto& meld : groups_) {
        if (meld->isSetOf(tile) && isKong(meld->groupInfo()->type())) return meld->tiles().back();
        if (TileObjectPtr inMeld = objectShowing(meld->tiles(), tile)) return inMeld;
    }
    return nullptr;
}

void HandTiles::enableAllTiles() {
    for (const TileObjectPtr& tile : tiles_) tile->setEnabled(true);
    for (const auto& meld : groups_) meld->setEnabled(true);
}

void HandTiles::disableTilesExcept(const Tiles& tiles) {
    for (const TileObjectPtr& tile : tiles_) {
        // Listed tiles are not enabled here, so successive calls add up until enableAllTiles().
        if (!containsTileId(tiles, tile->tileInfo()->ID())) tile->setEnabled(false);
    }
}

void HandTiles::updateTiles() {
    const PlayerGameData& round = data();
    if (!isLocal_ && isOnlineMode()) {
        // Faces go by index, so the row takes the model's order; the shorter of the two lists sets
        // the end.
        for (std::size_t index = 0; index < std::min(tiles_.size(), round.handTiles.size()); ++index) {
            tiles_[index]->setTileInfo(round.handTiles[index]);
        }
    }
    // A meld stays where it was laid, but the round's list moves an added kong behind the melds laid after its
    // triplet: taken by position, the kong and such a meld would trade places. So each view takes the meld that holds
    // a tile it shows, and the views that show none (an opponent's concealed kong) take what is left, in order.
    TileGroups left = round.takeDownGroups;
    // If the views show a kong K and a later meld M while the list runs M, K, the first view still
    // finds K.
    std::vector<TileGroupObject*> faceDown;
    for (const auto& meld : groups_) {
        const auto own =
            std::ranges::find_if(left, [&](const TileGroupPtr& group) { return meld->showsTileOf(*group); });
        if (own == left.end()) {
            faceDown.push_back(meld.get());
            continue;
        }
        meld->updateGroup(*own);
        // Taken out so that no other view gets it; left is a copy, and the model keeps its list.
        left.erase(own);
    }
    for (std::size_t index = 0; index < std::min(faceDown.size(), left.size()); ++index) {
        faceDown[index]->updateGroup(left[index]);
    }
}

void HandTiles::replaceLastTile(const TilePtr& tile) {
    if (tile && !tiles_.empty()) tiles_.back()->setTileInfo(tile);
}

void HandTiles::showToAll(TileObjectStatus status) {
    // Sorted first, because updateTiles() hands the faces out by index.
    data().sortHandTiles();
    updateTiles();
    for (const TileObjectPtr& tile : tiles_) tile->setStatus(status);
    for (const auto& meld : groups_) meld->showToAll();
}

TileObjectStatus HandTiles::laidOpenStatus() const {
    return isLocal_ ? Status::LocalHandLaidOpen : Status::OpponentHandLaidOpen;
}

void HandTiles::showToAllForTing(const Completion& done) {
    showToAll(isLocal_ ? Status::LocalHandLaidOpen : Status::OpponentHandShown);
    if (isLocal_) {
        // The empty list spares no tile, so the whole row is disabled; the melds need their own
        // loop.
        disableTilesExcept({});
        for (const auto& meld : groups_) meld->setEnabled(false);
    }
    callFunctionAsync(done);
}

void HandTiles::showToAllForGameEnd(const Completion& done) {
    showToAll(laidOpenStatus());
    callFunctionAsync(done);
}

void HandTiles::playGameEndAnimation(const Completion& done) {
    if (!isOnlineMode() || !localPlayerIsReady()) return showToAllForGameEnd(done);
    // The row is put in order first and laid open once the tiles have arrived.
    reorderTiles(false, lifetime_.guard([this, done] {
        for (const TileObjectPtr& tile : tiles_) tile->setStatus(laidOpenStatus());
        callFunctionAsync(done);
    }));
}

}  // namespace Mahjong
