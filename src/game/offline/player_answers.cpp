// The local player's answers. Each offer is answered once; what it does not allow is ignored and leaves it open.

#include <algorithm>
#include <utility>

#include "game/model/game_context.h"
#include "game/offline/single_game_stage.h"
#include "game/offline/tile_kinds.h"
#include "game/stages/common/playing_steps.h"

namespace Mahjong {
namespace {

using Stage = SingleGameStageController;
using enum ServerRequestType;

constexpr int kSeat = kOfflinePlayerSeat;
/// A ready hand discards by itself; the player should see the tile first.
constexpr float kReadyDiscardDelay = 0.4f;

/// The offer's own meld of the chosen tiles, or null.
TileGroupPtr offeredMeld(const TileGroups& offered, const TileGroupPtr& chosen) {
    if (!chosen) return nullptr;
    const auto found = std::ranges::find_if(offered, [&](const TileGroupPtr& meld) {
        return std::ranges::is_permutation(meld->tiles(), chosen->tiles(), {}, &TileInfo::ID, &TileInfo::ID);
    });
    return found == offered.end() ? nullptr : *found;
}

/// The hand's own tile of the chosen id, or null.
TilePtr heldTile(const TilePtr& chosen) {
    const Tiles& hand = localPlayer()->gameData->handTiles;
    const auto found = PlayerGameData::findTileInArray(chosen, hand);
    return found == hand.end() ? nullptr : *found;
}

}  // namespace

void Stage::processAnswer(const Parameters& parameters) {
    const Completion action = openOffer_ ? actionFor(openOffer_, parameters) : nullptr;
    if (action) answerOffer(key::kRequestType.in(parameters), action);
}

Completion Stage::actionFor(const OfferPtr& offer, const Parameters& parameters) {
    const ServerRequestType answer = key::kRequestType.in(parameters);
    if (answer == Pass) return then(&Stage::localPass, offer);
    if (!offer->checkRequestType(answer)) return nullptr;
    if (answer == Win) return then(&Stage::playerWin, kSeat);

    if (answer == Chi || answer == Peng || answer == Gang) {
        const TileGroups& offered = answer == Chi    ? offer->chiGroups
                                    : answer == Peng ? offer->pengGroups
                                                     : offer->gangGroups;
        const TileGroupPtr meld = offeredMeld(offered, key::kAnswerGroup.in(parameters));
        return meld ? then(&Stage::localMeld, offer, meld) : nullptr;
    }
    const TilePtr tile = heldTile(key::kAnswerTile.in(parameters));
    if (tile && answer == Discard) return then(&Stage::localDiscard, tile);
    const bool leavesReady = tile && localPlayer()->gameData->tingInfoFor(tile);
    return leavesReady && answer == Ting ? then(&Stage::playerTing, kSeat, tile) : nullptr;
}

void Stage::answerOffer(ServerRequestType answer, const Completion& action) {
    openOffer_ = nullptr;
    postNotification(NotificationType_ServerRequestFinish, {key::kIsCancel(answer == Pass)}, {}, OnStageSwitch::Keep);
    action();
}

void Stage::localPass(const OfferPtr& offer) {
    if (offer->checkRequestType(Discard)) {
        offer->clearRequestType(kAllButDiscard);
        openOffer_ = offer;
    } else if (!offer->checkRequestType(Win)) {
        tryTakeTile(kSeat, true);
    } else if (std::exchange(isQiangGangPending_, false)) {
        tryTakeTile(kOfflineOpponentSeat, false);
    } else if (currentGame()->paoTile()->seat() == kSeat) {
        sendRequestDiscardTileMsg(kSeat);
    } else {
        dispatchRequest(makeOffer(kSeat, kClaims));
    }
}

void Stage::localMeld(const OfferPtr& offer, const TileGroupPtr& meld) {
    if (meld->type() == TileGroupType::Sequence) {
        playerChi(kSeat, meld, then(&Stage::sendRequestDiscardTileMsg, kSeat));
    } else if (meld->type() == TileGroupType::Triplet) {
        offer->enableRequestType(Discard);
        playerPeng(kSeat, meld, then(&Stage::sendRequestDiscardTileMsg, kSeat));
    } else {
        playerGang(kSeat, meld, then(&Stage::afterLocalGang, meld));
    }
}

void Stage::localDiscard(const TilePtr& tile) {
    if (!localPlayer()->gameData->hasTing) return playerTakeOutTile(kSeat, tile);
    afterDelay(kReadyDiscardDelay, [this, tile] { playerTakeOutTile(kSeat, tile); });
}

void Stage::afterLocalGang(const TileGroupPtr& kong) {
    const int kind = tileKindForAI(kong->tiles().front());
    if (kong->type() == TileGroupType::ConcealedKong) {
        majongAI_.onHiddenKong(kind);
    } else if (kong->type() == TileGroupType::ExposedKong) {
        majongAI_.onMeldedKong();
    } else {
        // An added kong moves one tile from the hand onto a pung that the opponent knows of. Told of it as a concealed
        // kong, or as a kong of its own last discard, the opponent would count two or four tiles too few in that hand
        // and a meld too many. So it hears of the one tile whether or not it may rob, and a win it claims must then
        // pass the referee. When it does not rob, even where the referee finds that it could, the player draws the
        // replacement: nothing else would, and the round would wait for good.
        const bool robs = majongAI_.onExposedKong(kind).type == ACTION::Win;
        if (robs && referee_.checkHu(kOfflineOpponentSeat) && playerWin(kOfflineOpponentSeat)) return;
    }
    tryTakeTile(kSeat, false);
}

void Stage::processDouble() {
    if (!openOffer_ || !openOffer_->checkRequestType(Win) || Referee::doubleLimit(kSeat)) return;
    playerDouble(kSeat, then(&Stage::selfPlayerDouble, std::exchange(openOffer_, nullptr)));
}

/// To double is to decline the win.
void Stage::selfPlayerDouble(const OfferPtr& offer) {
    answerOffer(Pass, then(&Stage::localPass, offer));
}

void Stage::creditMission() const {
    PlayingSteps::onMessionCompleted(isQiangGangPending_ ? localPlayer() : currentGame()->activePlayer(), {});
}

}  // namespace Mahjong
