#pragma once

#include "game/model/game_server_request.h"
#include "game/offline/referee.h"
#include "game/offline/single_table_stage.h"
#include "game/offline/wall.h"
#include "rules/opponent/majong_ai.h"

class VLAckMahJongCall;

namespace Mahjong {

/// One offline round. It plays the game server's part, with the server's messages and the shared play steps, so the
/// table cannot tell it from an online round. The local player sits at seat 0 and the computer at seat 1.
///
/// A turn runs: scheduleNextPlayer (offer the last discard) -> tryTakeTile -> sendRequestDrawTileMsg (offer a discard)
/// -> playerTakeOutTile -> scheduleNextPlayer for the other seat. A claim takes the place of the draw.
class SingleGameStageController final : public SingleTableStageController {
public:
    void willEnterStage(IGameDirector* director) override;
    bool processRequest(const RequestPtr& request) override;

    const Wall& wall() const { return wall_; }
    const MajongAI& majongAI() const { return majongAI_; }

private:
    static constexpr ServerRequestType kClaims =
        ServerRequestType::Chi | ServerRequestType::Peng | ServerRequestType::Gang;

    /// A completion that calls a member with these arguments, unless the round has been left by then.
    template <class Result, class... Formal, class... Actual>
    Completion then(Result (SingleGameStageController::*member)(Formal...), Actual... arguments) {
        return whileCurrent([this, member, arguments...] { (this->*member)(arguments...); });
    }

    // The opening and the end: single_game_stage.cpp.
    void shuffle();
    void deal();
    void majongAIInit();
    void afterDispatchTiles();
    void afterMissionReceived();
    /// False, with nothing done, when the referee has found no win for the seat this turn.
    bool playerWin(int seat);
    void finishRound(const std::shared_ptr<VLReqMahJongResult>& result);
    void abandonForOnlinePlay();

    // Turns, offers and the actions of either seat: turns.cpp.
    void scheduleNextPlayer(int seat);
    void tryTakeTile(int seat, bool fromFront);
    void playerTakeTile(int seat, bool fromFront, Completion completion);
    /// A hand that wins on the deal is offered nothing else; otherwise the computer is offered the win beside its
    /// options, and the local player gets the options only after declining the win.
    enum class WinOffer { Alone, AloneForThePlayer };
    void sendRequestDrawTileMsg(int seat, WinOffer win);
    void sendRequestDiscardTileMsg(int seat);
    ServerRequestType discardOptions(int seat);
    /// Offers the options, or a win on the pao tile.
    void sendOffer(int seat, ServerRequestType options, WinOffer win);
    static std::shared_ptr<VLReqMahJongRequest> makeOffer(int seat, ServerRequestType options);
    /// Drops an offer to a seat whose turn it is not.
    void dispatchRequest(const std::shared_ptr<VLReqMahJongRequest>& message);
    /// The same for any seat: the chance to rob a kong comes during the other seat's turn.
    void dispatchToAnySeat(const std::shared_ptr<VLReqMahJongRequest>& message);
    void playerTakeOutTile(int seat, const TilePtr& tile);
    void playerChi(int seat, const TileGroupPtr& meld, Completion completion);
    void playerPeng(int seat, const TileGroupPtr& meld, Completion completion);
    static void playerGang(int seat, const TileGroupPtr& meld, Completion completion);
    void playerTing(int seat, const TilePtr& tile);
    std::shared_ptr<VLAckMahJongCall> tingMessage(int seat, const TilePtr& tile) const;
    void afterPlayerTing(int seat);
    void playerDouble(int seat, Completion completion);

    // The computer's seat: opponent_turns.cpp.
    void majongAIDraw();
    void majongAIChu();
    void carryOut(const MajongAI::Decision& decision, Completion action);
    void majongAITurn(const MajongAI::Decision& decision);
    void majongAIClaim(const MajongAI::Decision& decision);
    void afterMajongAIChu(const MajongAI::Decision& decision);
    void majongAIDiscard(ACTION type, int kind);
    void afterMajongAIDrawGang(TileGroupType type);
    void showLocalHandToAI();

    // The local player's seat: player_answers.cpp.
    void processAnswer(const Parameters& parameters);
    /// What an answer would do; empty for one that the offer does not allow.
    Completion actionFor(const OfferPtr& offer, const Parameters& parameters);
    void answerOffer(ServerRequestType answer, const Completion& action);
    void localPass(const OfferPtr& offer);
    void localMeld(const OfferPtr& offer, const TileGroupPtr& meld);
    void localDiscard(const TilePtr& tile);
    void afterLocalGang(const TileGroupPtr& kong);
    void processDouble();
    void selfPlayerDouble(const OfferPtr& offer);
    void creditMission() const;

    Wall wall_;
    Referee referee_{wall_};
    MajongAI majongAI_;
    /// The offer that the local player has yet to answer.
    OfferPtr openOffer_;
    /// The banker has not passed the turn on yet.
    bool isFirstTurn_ = true;
    /// The local player may rob the computer's added kong, although it is the computer's turn.
    bool isQiangGangPending_ = false;
};

}  // namespace Mahjong
