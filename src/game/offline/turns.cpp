// The order of turns in an offline round, the offers, and the actions that both seats share.

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/controller/controller.h"
#include "game/model/game_context.h"
#include "game/offline/single_game_stage.h"
#include "game/offline/tile_kinds.h"
#include "game/stages/commands/game_commands.h"
#include "game/stages/common/playing_steps.h"

namespace Mahjong {
namespace {

using Stage = SingleGameStageController;
using enum ServerRequestType;

// Offline messages built here all carry this one ID, so it cannot tell one offer from another.
constexpr int kRequestId = 0;
/// A ready player discards without a touch, so the computer pauses to let the round be followed.
constexpr float kPauseAfterReadyDiscard = 1.2f;
constexpr int kOrdinaryCall = 1;
constexpr int kFirstTurnCall = 2;

int idOf(const TilePtr& tile) {
    return static_cast<int>(tile->ID());
}

/// The claimed tile, then the meld's tiles in their order.
template <class Message, class Ids>
std::shared_ptr<Message> claimMessage(int seat, int tileId, const TileGroupInfo& meld, Ids* (Message::*tileIds)()) {
    // The member pointer picks the repeated field to fill, pnchitileid for a chi or pnpengtileid
    // for a peng, so one body serves both messages.
    const auto message = std::make_shared<Message>();
    message->set_nseat(seat);
    message->set_nrequestid(kRequestId);
    message->set_ntileid(tileId);
    for (const TilePtr& tile : meld.tiles()) (message.get()->*tileIds)()->Add(idOf(tile));
    return message;
}

/// An exposed kong lists its claimed tile first as well.
std::shared_ptr<VLReqMahJongGang> gangMessage(int seat, int tileId, const TileGroupInfo& kong) {
    const auto message = std::make_shared<VLReqMahJongGang>();
    message->set_nseat(seat);
    message->set_nrequestid(kRequestId);
    message->set_ntileid(tileId);
    // The protocol's number is found by mapping each GangType to a group type until it matches the
    // meld. A meld that is none of the three leaves ngangtype unset.
    for (const GangType type : {GangType::Exposed, GangType::Concealed, GangType::Added}) {
        if (kongTypeOf(type) == kong.type()) message->set_ngangtype(static_cast<int>(type));
    }
    if (kong.type() == TileGroupType::ExposedKong) message->add_pngangtileid(tileId);
    for (const TilePtr& tile : kong.tiles()) message->add_pngangtileid(idOf(tile));
    return message;
}

/// The claimed discard, or the tile just drawn for a kong of the seat's own.
int claimedTileId() {
    return idOf(currentGame()->paoTile());
}

}  // namespace

// Starts a seat's turn. Normally the seat is first offered claims on the other's discard; the
// player's answer arrives later as a request, while the computer moves from here.
void Stage::scheduleNextPlayer(int seat) {
    PlayingSteps::onPlayActive(seat, {});
    // With the banker in seat 0, its opening call keeps the flag and goes straight to the draw
    // offer. The call for seat 1 clears the flag, so when seat 0 comes round again it is offered
    // claims like any other turn.
    if (seat != currentGame()->bankerSeat()) isFirstTurn_ = false;
    // The banker's first turn begins with its draw already made.
    if (isFirstTurn_) return sendRequestDrawTileMsg(seat, WinOffer::Alone);

    sendOffer(seat, kClaims, WinOffer::AloneForThePlayer);
    if (seat != kOfflineOpponentSeat) return;
    if (localPlayer()->gameData->hasTing) {
        afterDelay(kPauseAfterReadyDiscard, [this] { majongAIChu(); });
    } else {
        majongAIChu();
    }
}

void Stage::tryTakeTile(int seat, bool fromFront) {
    // Wall::take needs at least one tile, so the wall is tested before each draw. An empty wall
    // ends the round as drawn, with no further offer.
    if (!wall_.empty())
        return playerTakeTile(seat, fromFront, then(&Stage::sendRequestDrawTileMsg, seat, WinOffer::AloneForThePlayer));
    const auto drawnGame = std::make_shared<VLReqMahJongResult>();
    drawnGame->set_bdrawngame(true);
    finishRound(drawnGame);
}

void Stage::playerTakeTile(int seat, bool fromFront, Completion completion) {
    PlayingSteps::onPlayTakeTile(seat, wall_.take(fromFront), fromFront, std::move(completion));
    // paoTile is read after the step above, when it stands for the tile just drawn. Only the
    // player's draws are passed to majongAI_ here.
    if (seat == kOfflinePlayerSeat) majongAI_.onDraw(tileKindForAI(currentGame()->paoTile()));
}

void Stage::sendRequestDrawTileMsg(int seat, WinOffer win) {
    sendOffer(seat, discardOptions(seat), win);
    if (seat == kOfflineOpponentSeat) majongAIDraw();
}

// Unlike sendRequestDrawTileMsg, this neither checks for a win nor sets the computer playing; it
// only puts the discard options to the seat.
void Stage::sendRequestDiscardTileMsg(int seat) {
    dispatchRequest(makeOffer(seat, discardOptions(seat)));
}

ServerRequestType Stage::discardOptions(int seat) {
    return referee_.checkTing(seat) ? Discard | Gang | Ting : Discard | Gang;
}

// Adds a win to an offer when the referee finds one. The player is then offered the win alone,
// whatever the other options. The computer gets it alone only under WinOffer::Alone: after an
// ordinary draw it sees Discard, Gang and Win together, on the banker's first turn just Win.
void Stage::sendOffer(int seat, ServerRequestType options, WinOffer win) {
    if (!referee_.checkHu(seat)) return dispatchRequest(makeOffer(seat, options));
    const bool winAlone = win == WinOffer::Alone || seat == kOfflinePlayerSeat;
    const auto offer = makeOffer(seat, winAlone ? Win : options | Win);
    // The win's details must be in the message before it is dispatched, because ReqWinCommand
    // later copies them from the recorded offer.
    referee_.fillHePaiInfo(seat, *offer);
    dispatchRequest(offer);
}

std::shared_ptr<VLReqMahJongRequest> Stage::makeOffer(int seat, ServerRequestType options) {
    const auto offer = std::make_shared<VLReqMahJongRequest>();
    offer->set_nseat(seat);
    offer->set_nrequestid(kRequestId);
    offer->set_nrequesttype(static_cast<int>(options));
    return offer;
}

void Stage::dispatchRequest(const std::shared_ptr<VLReqMahJongRequest>& message) {
    const PlayerPtr active = currentGame()->activePlayer();
    // An offer for a seat that is not active is dropped without notice. A caller that must reach
    // the other seat has to use dispatchToAnySeat.
    if (active && active->seat == message->nseat()) dispatchToAnySeat(message);
}

void Stage::dispatchToAnySeat(const std::shared_ptr<VLReqMahJongRequest>& message) {
    const OfferPtr offer = GameServerRequest::requestFromMessage(message);
    if (message->nseat() == kOfflinePlayerSeat) {
        // The player's offers are all kept and recorded in the game. The computer's go further
        // only if they contain a win; its other choices are made without a recorded offer.
        openOffer_ = offer;
    } else if (!offer->checkRequestType(Win)) {
        return;
    }
    currentGame()->setLastGameServerRequest(offer);
    if (offer->requestType != 0) {
        postNotification(NotificationType_ServerRequest);
    } else {
        // An offer of type 0 leaves the player nothing to choose, so a pass is posted at once and
        // the round does not wait for an answer.
        postGameRequest(RequestType_AnswerRequest, {key::kRequestType(Pass)});
    }
}

void Stage::playerTakeOutTile(int seat, const TilePtr& tile) {
    // The other seat's turn hangs on the completion of the discard, so its claims are offered once
    // the tile is out.
    PlayingSteps::onPlayTakeOutTile(seatedPlayer(seat), tile, then(&Stage::scheduleNextPlayer, otherSeat(seat)));
}

void Stage::playerChi(int seat, const TileGroupPtr& meld, Completion completion) {
    PlayingSteps::onPlayChiTile(claimMessage(seat, claimedTileId(), *meld, &VLReqMahJongChi::mutable_pnchitileid),
                                std::move(completion));
    // The tile with the lowest ID stands for the whole run, so a chow reaches majongAI_ as a
    // single kind.
    if (seat == kOfflinePlayerSeat) majongAI_.onChow(tileKindForAI(std::ranges::min(meld->tiles(), {}, &TileInfo::ID)));
}

void Stage::playerPeng(int seat, const TileGroupPtr& meld, Completion completion) {
    PlayingSteps::onPlayPangTile(claimMessage(seat, claimedTileId(), *meld, &VLReqMahJongPeng::mutable_pnpengtileid),
                                 std::move(completion));
    if (seat == kOfflinePlayerSeat) majongAI_.onPung();
}

void Stage::playerGang(int seat, const TileGroupPtr& meld, Completion completion) {
    // An added kong is robbed on its added tile, and that may be an older one than the tile just drawn: the round would
    // otherwise check the wrong tile for the robbing win and record it as the winning tile.
    const TilePtr added = meld->type() == TileGroupType::AddedKong ? kongTile(seat, *meld) : nullptr;
    // kongTile recognises the added tile by the triplet it joins, so it is asked before the kong
    // is played. If it finds none, the message falls back to the claimed tile, as it does for the
    // other kinds of kong.
    PlayingSteps::onPlayGangTile(gangMessage(seat, added ? idOf(added) : claimedTileId(), *meld),
                                 std::move(completion));
}

void Stage::playerTing(int seat, const TilePtr& tile) {
    PlayingSteps::onPlayTingTile(tingMessage(seat, tile), then(&Stage::afterPlayerTing, seat));
    if (seat == kOfflinePlayerSeat) {
        majongAI_.onReady();
    } else {
        // This branch is the computer's own declaration, after which it plays on with the local
        // hand shown to it.
        showLocalHandToAI();
    }
}

/// The player's declaration names its discard; the computer's also shows its hand.
std::shared_ptr<VLAckMahJongCall> Stage::tingMessage(int seat, const TilePtr& tile) const {
    const auto message = std::make_shared<VLAckMahJongCall>();
    message->set_nseat(seat);
    message->set_ntileid(idOf(tile));
    if (seat != kOfflineOpponentSeat) return message;

    const Tiles& hand = seatedPlayer(seat)->gameData->handTiles;
    message->set_nrequestid(kRequestId);
    message->set_pnhandtilecount(static_cast<int>(hand.size()));
    for (const TilePtr& held : hand) message->add_pnhandtileid(idOf(held));
    message->set_bwinself(false);
    message->set_bautogang(true);
    message->set_bhide(false);
    // kFirstTurnCall needs both the flag and the banker's seat. Once the turn has passed to the
    // other seat the flag is cleared, and a later declaration counts as ordinary.
    const bool bankersFirstTurn = isFirstTurn_ && currentGame()->bankerSeat() == seat;
    message->set_ncalltype(bankersFirstTurn ? kFirstTurnCall : kOrdinaryCall);
    return message;
}

void Stage::afterPlayerTing(int seat) {
    const PlayerPtr player = seatedPlayer(seat);
    PlayerGameData& data = *player->gameData;
    // The winning tiles are those worked out for the discard that was declared. If there is no
    // entry for it, the list is emptied, so no tiles from an earlier state remain.
    const auto declared = data.tingInfoFor(data.tingTile);
    data.winTiles = declared ? declared->winTiles : WinTiles();
    // A declaration includes its discard, so the turn goes to the other seat, just as after
    // playerTakeOutTile.
    PlayingSteps::onPlayTingInfo(player, nullptr, then(&Stage::scheduleNextPlayer, otherSeat(seat)));
}

void Stage::playerDouble(int seat, Completion completion) {
    // The step gets twice the referee's fan for the seat: 8 becomes 16.
    PlayingSteps::onPlayDouble(seat, 2 * referee_.getHePaiFan(seat), std::move(completion));
    if (seat == kOfflinePlayerSeat) majongAI_.onDouble();
}

}  // namespace Mahjong
