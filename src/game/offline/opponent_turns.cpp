// Carrying out the computer opponent's decisions. One that the tiles or the referee do not bear out gives way to a
// pass or a plain discard, so the round always goes on.

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/model/game_context.h"
#include "game/offline/single_game_stage.h"
#include "game/offline/tile_kinds.h"

namespace Mahjong {
namespace {

using Stage = SingleGameStageController;

constexpr int kSeat = kOfflineOpponentSeat;

const PlayerGameData& ownData() {
    return *seatedPlayer(kSeat)->gameData;
}

// The opponent decides in kinds, while the play steps need real tiles. This maps a kind back to
// the first tile of it in the list, or null when the list holds none.
TilePtr firstOfKind(const Tiles& tiles, int kind) {
    const auto found = std::ranges::find(tiles, kind, tileKindForAI);
    return found == tiles.end() ? nullptr : *found;
}

// Searches a reversed copy, so of two equal tiles the later one in the hand is found. The copy is
// temporary, but the returned shared pointer keeps the tile alive.
TilePtr lastOfKind(const Tiles& tiles, int kind) {
    return firstOfKind({tiles.rbegin(), tiles.rend()}, kind);
}

/// The first of the melds that holds the decision's tiles, or null.
TileGroupPtr chosenMeld(const TileGroups& melds, const MajongAI::Decision& decision) {
    // One tile is not enough to tell chows apart: 3-4-5 and 4-5-6 both hold a 4. With tile 4 and
    // tile2 6 only the second matches. Pungs and kongs need the one kind alone.
    const auto found = std::ranges::find_if(melds, [&](const TileGroupPtr& meld) {
        return firstOfKind(meld->tiles(), decision.tile) &&
               (decision.type != ACTION::Chow || firstOfKind(meld->tiles(), decision.tile2));
    });
    return found == melds.end() ? nullptr : *found;
}

// Tries the kongs held entirely in the hand first, then those that add a tile to a meld already on
// the table. Null means that the tiles allow neither, and majongAITurn then discards.
TileGroupPtr chosenOwnKong(const MajongAI::Decision& decision) {
    const PlayerGameData& data = ownData();
    const TileGroupPtr concealed = chosenMeld(checkAnGang(data.handTiles), decision);
    return concealed ? concealed : chosenMeld(checkBuGang(data.handTiles, data.takeDownGroups), decision);
}

// The melds are rebuilt from the real hand and the pao tile, so a decision can only select among
// claims that the tiles allow. A decision of any other type gives null, which majongAIClaim
// handles as declining.
TileGroupPtr chosenClaim(const MajongAI::Decision& decision) {
    const Tiles& hand = ownData().handTiles;
    const TilePtr discard = currentGame()->paoTile();
    switch (decision.type) {
    case ACTION::Chow: return chosenMeld(checkChi(hand, discard), decision);
    case ACTION::Pung: return chosenMeld(checkPeng(hand, discard), decision);
    case ACTION::Kong: return chosenMeld(checkGang(hand, discard), decision);
    default: return nullptr;
    }
}

}  // namespace

void Stage::majongAIDraw() {
    const MajongAI::Decision decision = majongAI_.draw(tileKindForAI(ownData().lastTakenTile));
    // The decision is bound by value into the completion, so it outlives this call when a doubling
    // comes first.
    carryOut(decision, then(&Stage::majongAITurn, decision));
}

void Stage::majongAIChu() {
    const MajongAI::Decision decision = majongAI_.onDiscard(tileKindForAI(currentGame()->paoTile()));
    carryOut(decision, then(&Stage::majongAIClaim, decision));
}

/// A doubling is shown before the action that comes with it.
void Stage::carryOut(const MajongAI::Decision& decision, Completion action) {
    // This reads the answer stored by the seat's last checkHu. Without a found win the doubling is
    // dropped and the action runs at once.
    if (decision.doubled && referee_.foundWin(kSeat)) return playerDouble(kSeat, std::move(action));
    action();
}

void Stage::majongAITurn(const MajongAI::Decision& decision) {
    // A win that the referee refuses has changed nothing, so the turn carries on to a discard
    // below.
    if (decision.type == ACTION::Win && playerWin(kSeat)) return;
    if (const TileGroupPtr kong = decision.type == ACTION::Kong ? chosenOwnKong(decision) : nullptr) {
        return playerGang(kSeat, kong, then(&Stage::afterMajongAIDrawGang, kong->type()));
    }
    majongAIDiscard(decision.type, decision.tile);
}

void Stage::majongAIClaim(const MajongAI::Decision& decision) {
    if (decision.type == ACTION::Win && playerWin(kSeat)) return;
    const TileGroupPtr meld = chosenClaim(decision);
    if (!meld) {
        // A claim or win that was decided but not carried out leaves the real hand as it was, so
        // the opponent's counts are set again from it. After a plain pass there is nothing to
        // undo.
        if (decision.type != ACTION::Pass) majongAI_.correctHand(countKinds(ownData().handTiles));
        tryTakeTile(kSeat, true);
    } else if (decision.type == ACTION::Chow) {
        playerChi(kSeat, meld, then(&Stage::afterMajongAIChu, decision));
    } else if (decision.type == ACTION::Pung) {
        playerPeng(kSeat, meld, then(&Stage::afterMajongAIChu, decision));
    } else {
        playerGang(kSeat, meld, then(&Stage::tryTakeTile, kSeat, false));
    }
}

void Stage::afterMajongAIChu(const MajongAI::Decision& decision) {
    // The ready-hand candidates must be worked out here, after the meld has left the hand and
    // before the discard does.
    if (decision.discardType == ACTION::Ready) referee_.checkTing(kSeat);
    majongAIDiscard(decision.discardType, decision.discardTile);
}

void Stage::majongAIDiscard(ACTION type, int kind) {
    const PlayerGameData& data = ownData();
    const auto pick = type == ACTION::Ready ? lastOfKind : firstOfKind;
    // A hand that has declared ready may only throw the tile it just drew, whatever the decision
    // names. Otherwise the named kind is looked up in the hand, from the back when declaring
    // ready.
    TilePtr tile = data.hasTing ? data.lastTakenTile : pick(data.handTiles, kind);
    if (!tile) tile = data.canThrow(data.lastTakenTile) ? data.lastTakenTile : data.handTiles.back();

    // The tile is still in the hand here, so it is subtracted to get the hand after the discard:
    // 14 tiles give counts that add up to 13. The opponent is corrected only when its own counts
    // differ, for example when a fallback tile replaced the one it chose.
    rules::KindCounts kept = countKinds(data.handTiles);
    --kept[tileKindForAI(tile)];
    if (kept != majongAI_.self().counts) majongAI_.correctHand(kept, tileKindForAI(tile));

    if (type == ACTION::Ready) return playerTing(kSeat, tile);
    playerTakeOutTile(kSeat, tile);
}

void Stage::afterMajongAIDrawGang(TileGroupType type) {
    // Only an added kong can be robbed. In every other case the computer goes straight on to its
    // replacement tile.
    if (type != TileGroupType::AddedKong || !referee_.checkHu(kOfflinePlayerSeat)) return tryTakeTile(kSeat, false);

    const auto offer = makeOffer(kOfflinePlayerSeat, ServerRequestType::Win);
    referee_.fillHePaiInfo(kOfflinePlayerSeat, *offer);
    offer->set_nwinfans(referee_.huFans(kOfflinePlayerSeat));
    offer->set_nwincoin(referee_.getHePaiCoin(kOfflinePlayerSeat));
    // Set before the offer goes out, because a pass on it must give the computer its replacement
    // tile. localPass reads and clears the flag to tell this pass from one on an ordinary win.
    isQiangGangPending_ = true;
    dispatchToAnySeat(offer);
}

void Stage::showLocalHandToAI() {
    const PlayerGameData& data = *localPlayer()->gameData;
    std::vector<int> kongKinds;
    for (const TileGroupPtr& meld : data.takeDownGroups) {
        // The four tiles of a kong share a face, so the first one gives the kind. Other melds are
        // left out of the list.
        if (meld->type() == TileGroupType::ConcealedKong) kongKinds.push_back(tileKindForAI(meld->tiles().front()));
    }
    majongAI_.onShow(countKinds(data.handTiles), kongKinds);
}

}  // namespace Mahjong
