/*
 * Plays one round in both directions. A server message passes through processGameMessage to a
 * handler that reads it and starts a playing step; a move that does not fit the table is dropped,
 * but its packet is still completed. An offer is kept in the current game, and the player's answer
 * comes back through processRequest to answerOffer, which takes the request id from that stored
 * offer. An answer therefore counts for nothing until an offer has been stored. The result message
 * ends the stage by switching to the next one.
 */
#include "XKit/XyranProtocol/protocol/VLGameProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "framework/runtime/async_call.h"
#include "game/controller/controller.h"
#include "game/model/game_context.h"
#include "game/stages/commands/game_commands.h"
#include "game/stages/common/playing_steps.h"
#include "game/stages/online/basic_game_stage.h"
#include "game/stages/online/message_checks.h"
#include "game/stages/online/read_message.h"

namespace Mahjong {
namespace {

using com::veloran::games::mahjong::player2::game::model::proto::VLAckTrustPlay;
using Quillmere::callFunctionAsync;

constexpr int kResultStage = 0;
constexpr int kDoubleInPlayMultiple = 2;
/// The bits of an offer's mask that stand for operations.
constexpr auto kAnyOperation = static_cast<ServerRequestType>(0xFFFF);

// Takes the same route as a pass by the player, so answerOffer also announces the end of the
// offer. The offer has to be stored before this is called.
void postPass() {
    postGameRequest(RequestType_AnswerRequest, {key::kRequestType(ServerRequestType::Pass)});
}

void processReqDouble(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLReqMahJongPlayerDouble>(packet);
    // A doubling for the next round belongs to the result stage; here its packet is merely
    // completed.
    if (message->ndoubletype() != static_cast<int>(DoubleRequestType::InPlay)) return callFunctionAsync(completion);
    PlayingSteps::onPlayDouble(message->nseat(), static_cast<int>(message->ndoublefun()), completion);
}

void processReqCommonRequest(const Packet& packet, const Completion& completion) {
    const OfferPtr offer = GameServerRequest::requestFromMessage(readMessage<VLReqMahJongRequest>(packet));
    const PlayerPtr player = offer->player;
    if (!player) return callFunctionAsync(completion);

    // Of the opponent's offers the table shows only a win, while the opponent decides whether to double.
    const bool concernsTable = player->isLocalPlayer || offer->checkRequestType(ServerRequestType::Win);
    // In trust mode the server decides for the player, so the offer is not stored and no choice is
    // shown. The table still marks whose turn it is.
    if (player->gameData->inTrustMode || !concernsTable) return PlayingSteps::onPlayActive(player->seat, completion);

    // Stored before the pass or the notification below, because answerOffer looks the offer up in
    // the game.
    currentGame()->setLastGameServerRequest(offer);
    // An offer without an operation leaves the player nothing to choose, so it is passed at once
    // instead of being shown.
    if (!offer->checkRequestType(kAnyOperation)) {
        currentGame()->setActivePlayer(player);
        postPass();
        return callFunctionAsync(completion);
    }
    // The choice appears after the turn has moved to the player. Keep lets the completion survive
    // a stage switch, so the packet is not left open if the stage changes meanwhile.
    PlayingSteps::onPlayActive(player->seat, [completion] {
        postNotification(NotificationType_ServerRequest, {}, completion, OnStageSwitch::Keep);
    });
}

void processReqTakeOutTile(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLReqMahJongDiscardTile>(packet);
    const int seat = message->nseat();
    const int tileId = static_cast<int>(message->ntileid());
    const PlayerPtr player = seatedPlayer(seat);
    // The server echoes our own discard, which the table already shows.
    const bool isEcho = player && player->isLocalPlayer && !player->gameData->inTrustMode;
    // In trust mode the server picks the discard, so the table has not shown it yet and it is
    // played like one of the opponent's. canDiscard is false for an empty seat, which makes the
    // player non-null from here on.
    if (isEcho || !canDiscard(seat, tileId)) return callFunctionAsync(completion);
    PlayingSteps::onPlayTakeOutTile(player, TileInfo::tileInfoWithID(static_cast<TileId>(tileId), seat), completion);
}

void processReqTakeTile(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLReqMahJongDrawTile>(packet);
    if (!canDraw(message->nseat(), message->ntileid())) return callFunctionAsync(completion);
    PlayingSteps::onPlayTakeTile(message->nseat(), message->ntileid(), message->bfromwallheader(), completion);
}

void processReqChi(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLReqMahJongChi>(packet);
    // The message has to list the complete meld, not just the tiles from the hand, or canLayDown
    // refuses it for its size.
    const bool fits = canLayDown(message->nseat(), TileGroupType::Sequence, tileIdsOf(message->pnchitileid()));
    if (!fits) return callFunctionAsync(completion);
    PlayingSteps::onPlayChiTile(message, completion);
}

void processReqPeng(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLReqMahJongPeng>(packet);
    const bool fits = canLayDown(message->nseat(), TileGroupType::Triplet, tileIdsOf(message->pnpengtileid()));
    if (!fits) return callFunctionAsync(completion);
    PlayingSteps::onPlayPangTile(message, completion);
}

void processReqGang(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLReqMahJongGang>(packet);
    // The kind is settled first, since the tiles taken from the hand and the change in the number
    // of melds both depend on it.
    const TileGroupType type = kongTypeOf(static_cast<GangType>(message->ngangtype()));
    const bool fits = canLayDown(message->nseat(), type, tileIdsOf(message->pngangtileid()));
    if (!fits) return callFunctionAsync(completion);
    PlayingSteps::onPlayGangTile(message, completion);
}

void processReqCheckTing(const Packet& packet, const Completion& completion) {
    PlayingSteps::setPlayTingInfo(readMessage<VLReqMahJongCheckTing>(packet));
    callFunctionAsync(completion);
}

void processAckTing(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLAckMahJongCall>(packet);
    // Declaring a ready hand also lets go of a tile, so the declaration must pass the test for a
    // discard.
    if (!canDiscard(message->nseat(), message->ntileid())) return callFunctionAsync(completion);
    PlayingSteps::onPlayTingTile(message, completion);
}

void processReqTingInfo(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLAckMahJongCallInfo>(packet);
    const TileIds hand = tileIdsOf(message->pnhandtileid());
    // An empty hand would pass isHandWithMelds, hence the separate test. Data that does not fit is
    // replaced by null, and the step still runs and receives the completion.
    const bool fits = !hand.empty() && isHandWithMelds(hand, message->asshowgroup());
    PlayingSteps::onPlayTingInfo(localPlayer(), fits ? message : nullptr, completion);
}

void processReqTingResult(const Packet& packet, const Completion& completion) {
    PlayingSteps::setPlayWinInfo(readMessage<VLMahJongCallInfoEx>(packet));
    callFunctionAsync(completion);
}

void processReqAssingTask(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLMahJongMissionList>(packet);
    // Only the first mission of the list is used, and reading it from an empty list would be out
    // of range.
    if (message->psmissionlist().empty()) return callFunctionAsync(completion);
    PlayingSteps::onNewMissionReceived(message->psmissionlist(0), completion);
}

void processAckCheckTask(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLAckMahJongMissionResult>(packet);
    if (!message->bcompleted()) return callFunctionAsync(completion);
    // A name other than the local player's is taken to be the opponent's.
    const bool isLocal = message->strusername() == localPlayer()->userName;
    PlayingSteps::onMessionCompleted(isLocal ? localPlayer() : opponentPlayer(), completion);
}

void processAckTrustPlay(const Packet& packet, const Completion& completion) {
    const auto message = readMessage<VLAckTrustPlay>(packet);
    PlayingSteps::onPlayTrush(message->strusername(), message->bttype() != 0, completion);
}

/// Opens both hands. The winning tile is shown apart from them.
void revealHands(const VLReqMahJongResult& message, const TilePtr& winningTile) {
    // An entry's position is its seat number. The winning tile is removed before the size check,
    // so the check sees the hand as it will be shown. A hand that does not fit is skipped, and the
    // other one is still opened.
    for (int seat = 0; seat < message.ppnhandtileid_size(); ++seat) {
        const auto& entry = message.ppnhandtileid(seat);
        TileIds hand = tileIdsOf(entry.nhandtileid());
        if (winningTile) std::erase(hand, static_cast<int>(winningTile->ID()));

        const PlayerPtr player = seatedPlayer(seat);
        if (!player || !isHandWithMelds(hand, entry.asshowgroup())) continue;
        player->gameData->replaceTiles(tilesWithIDs(hand, seat), tileGroupsFromStoneGroups(entry.asshowgroup(), seat));
    }
}

/// One round against the game server, from the acknowledgement of the deal to the result.
class GamePlayingStageController final : public BasicGameStageController {
public:
    void willEnterStage(IGameDirector* director) override {
        BasicGameStageController::willEnterStage(director);
        // A fresh round opens here, a resumed one in afterEnterStage. Both ask isResumed, which
        // keeps the two openings from running together.
        if (!isResumed()) PlayingSteps::onRoundBegin(whileCurrent([this] { afterDispatchTiles(); }));
    }

    void afterEnterStage(Completion completion) override {
        if (!isResumed()) return callFunctionAsync(std::move(completion));
        // The stage switch completes only after the resumed table has been set up, whereas a fresh
        // round completes it right away.
        PlayingSteps::BreakPlayBegin(whileCurrent([this, completion] { afterBreakPlayBegin(completion); }));
    }

    bool processRequest(const RequestPtr& request) override {
        if (BasicGameStageController::processRequest(request)) return true;
        // Without a connection or a game the request is reported as not handled. The handlers
        // below rely on this and use currentGame() without a check of their own.
        if (!isGameConnected() || !currentGame()) return false;
        switch (request->requestID()) {
        case RequestType_AnswerRequest: answerOffer(request->parameters()); break;
        case RequestType_Double: doubleInsteadOfWinning(request->parameters()); break;
        case RequestType_CheckMission: sendToGame(CheckTaskCommand()); break;
        case RequestType_EnterTrushMode:
            // A ready hand plays itself.
            if (!localPlayer()->gameData->hasTing) sendToGame(TrustCommand(true));
            break;
        case RequestType_LeaveTrushMode: sendToGame(TrustCommand(false)); break;
        default: return false;
        }
        return true;
    }

private:
    static bool isResumed() { return currentGame() && currentGame()->isBreakPlay(); }

    // Sent after the opening steps have finished, so the server does not hear of an open table
    // while the deal is still being shown.
    void afterDispatchTiles() { sendToGame(AckOpenDoorCommand(localPlayer()->seat)); }

    // The server has been playing for the player, and goes on until told otherwise.
    void afterBreakPlayBegin(const Completion& completion) {
        // When no game is being played any more, nothing is restored and the switch is simply
        // completed. Otherwise trust mode is set before the server is told, and the command does
        // not wait for the completion.
        if (!gameContext().isPlaying()) return callFunctionAsync(completion);
        PlayingSteps::onPlayTrush(localPlayer()->roleName, true, completion);
        sendToGame(RestoredCommand());
    }

    // Returns true for a dropped message as well, since its completion has been taken care of. For
    // other ids the completion passes to the base class.
    bool processGameMessage(const Packet& packet, const Completion& completion) override {
        switch (packet.messageId) {
        case GameCommand::kResult: processReqGameResult(packet, completion); break;
        case GameCommand::kDouble: processReqDouble(packet, completion); break;
        case GameCommand::kRequest: processReqCommonRequest(packet, completion); break;
        case GameCommand::kDiscardTile: processReqTakeOutTile(packet, completion); break;
        case GameCommand::kDrawTile: processReqTakeTile(packet, completion); break;
        case GameCommand::kChi: processReqChi(packet, completion); break;
        case GameCommand::kPeng: processReqPeng(packet, completion); break;
        case GameCommand::kGang: processReqGang(packet, completion); break;
        case GameCommand::kCheckTing: processReqCheckTing(packet, completion); break;
        case GameCommand::kCall: processAckTing(packet, completion); break;
        case GameCommand::kCallInfo: processReqTingInfo(packet, completion); break;
        case GameCommand::kCallInfoEx: processReqTingResult(packet, completion); break;
        case GameCommand::kMissionList: processReqAssingTask(packet, completion); break;
        case GameCommand::kMissionCheckAck: processAckCheckTask(packet, completion); break;
        case GameCommand::kTrustPlayAck: processAckTrustPlay(packet, completion); break;
        default: return BasicGameStageController::processGameMessage(packet, completion);
        }
        return true;
    }

    // The packet stays open until the next stage has shown the result.
    void processReqGameResult(const Packet& packet, const Completion& completion) {
        const auto message = readMessage<VLReqMahJongResult>(packet);
        const GameResultPtr result = GameResultInfo::infoWithMessage(message);
        // A round that was not drawn must name a winner at this table. Without one the message is
        // dropped and the stage stays.
        if (!result->drawnGame && !result->winner) return callFunctionAsync(completion);
        // The hands are opened first, so that the closing steps start from the revealed tiles.
        revealHands(*message, result->paoTile);
        PlayingSteps::onRoundFinish(result,
                                    whileCurrent([this, completion] { switchToNextStage(kResultStage, completion); }));
    }

    void doubleInsteadOfWinning(const Parameters& parameters) {
        if (key::kDoubleRequestType.in(parameters) != DoubleRequestType::InPlay) return;
        // The double goes out before the pass gives up the win. If the offer also holds a discard,
        // the pass leaves that part open and the player goes on with the turn.
        sendToGame(ReqDoubleCommand(localPlayer()->seat, DoubleRequestType::InPlay, kDoubleInPlayMultiple));
        postPass();
    }

    void answerOffer(const Parameters& parameters) {
        const OfferPtr offer = currentGame()->lastGameServerRequest();
        if (!offer) return;
        // Pass and win need no further data, so they are tested first. A chi, peng or gang needs a
        // group, and a ready call or a discard needs a tile; an answer that lacks both sends
        // nothing.
        const ServerRequestType answer = key::kRequestType.in(parameters);
        announce(NotificationType_ServerRequestFinish, {key::kIsCancel(answer == ServerRequestType::Pass)});

        if (answer == ServerRequestType::Pass) {
            pass(*offer);
        } else if (answer == ServerRequestType::Win) {
            sendToGame(ReqWinCommand(localPlayer()->seat, offer->message->nrequestid()));
        } else if (const TileGroupPtr group = key::kAnswerGroup.in(parameters)) {
            claim(*offer, answer, *group);
        } else if (const TilePtr tile = key::kAnswerTile.in(parameters)) {
            answerWithTile(*offer, answer, tile);
        }
    }

    void pass(GameServerRequest& offer) {
        // An offer without a discard is cancelled at the server. One with a discard is not:
        // passing on a win and a discard together leaves the discard, and the same request id
        // serves for the tile thrown later.
        if (!offer.checkRequestType(ServerRequestType::Discard)) {
            return sendToGame(AckCancelRequestCommand(localPlayer()->seat, offer.message->nrequestid()));
        }
        // The player still has to discard; a ready hand is locked, and can only let go of the tile it drew.
        offer.clearRequestType(kAllButDiscard);
        const PlayerGameData& data = *localPlayer()->gameData;
        if (data.hasTing) discard(offer, data.lastTakenTile);
    }

    void claim(GameServerRequest& offer, ServerRequestType answer, const TileGroupInfo& group) {
        const int seat = localPlayer()->seat;
        const int requestId = offer.message->nrequestid();
        if (answer == ServerRequestType::Chi) {
            sendToGame(ReqChiCommand(seat, requestId, group));
        } else if (answer == ServerRequestType::Peng) {
            // A peng is followed by a discard with no draw in between. Enabling it on the stored
            // offer lets the player's next answer use this offer and its request id.
            offer.enableRequestType(ServerRequestType::Discard);
            sendToGame(ReqPengCommand(seat, requestId, group));
        } else if (answer == ServerRequestType::Gang) {
            sendToGame(ReqGangCommand(seat, requestId, group));
        }
    }

    void answerWithTile(const GameServerRequest& offer, ServerRequestType answer, const TilePtr& tile) {
        if (answer == ServerRequestType::Ting) {
            // Unlike a discard, this is not shown yet; the table changes when the server's message
            // reaches processAckTing.
            sendToGame(AckTingCommand(localPlayer()->seat, offer.message->nrequestid(), tile->ID()));
        } else if (answer == ServerRequestType::Discard) {
            discard(offer, tile);
        }
    }

    // Shown at once, without waiting for the server's echo.
    void discard(const GameServerRequest& offer, TilePtr tile) {
        // A tile that cannot be thrown is neither sent nor shown. Outside trust mode
        // processReqTakeOutTile skips the echo, so the step below is what puts the tile on the
        // table. Its completion is empty because no packet waits for it.
        if (!localPlayer()->gameData->canThrow(tile)) return;
        sendToGame(ReqThrowTileCommand(localPlayer()->seat, offer.message->nrequestid(), tile->ID()));
        PlayingSteps::onPlayTakeOutTile(localPlayer(), tile, {});
    }
};

REGISTER_CLASS(GamePlayingStageController);

}  // namespace
}  // namespace Mahjong
