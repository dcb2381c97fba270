/*
 * Runs one table over the network: it deals, passes the client's answers to a Referee, plays the
 * house's moves after a pause and settles the coins. A round goes from deal to beginPlay, once the
 * client has opened its hand, then through advance until the referee reports the end and settle
 * takes over. Delayed steps all go through unlessOvertaken, which shares the counter moment_ with
 * everything that moves the table on, so a step that has become stale does nothing. The flag
 * attended_ holds a round still while the client is away, and trusted_ lets the server move for
 * the player.
 */
#include "support/standins/game_server.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLDulpGameProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/VLGameProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "framework/bridge/shell_text.h"
#include "game/stages/online/message_checks.h"
#include "support/standins/referee/messages.h"

namespace support {
namespace {

namespace Command = Mahjong::GameCommand;
namespace proto = com::veloran::games::mahjong::player2::game::model::proto;
using Mahjong::Coins;
using Mahjong::kSeatCount;
using Mahjong::otherSeat;
using Mahjong::tileIdsOf;

constexpr int kDieFaces = 6;
constexpr int kResumeAccepted = 1;
constexpr int kNextRoundDoubling = 1;
constexpr int kPictureSmile = 1;
constexpr int kHouseGamesPlayed = 128;
constexpr int kHouseBestFans = 88;
/// How long an interrupted round waits for its player.
constexpr float kUnattendedSeconds = 180;

}  // namespace

GameServer::GameServer(Wallet wallet) : wallet_(wallet) {
    hearArrivals();
    hearAnswers();
    hearTableTalk();
    onDisconnect = [this](const PeerPtr&) {
        // Another connection may still be serving the player, in which case losing this one
        // changes nothing.
        if (isPlayerConnected()) return;
        attended_ = false;
        // Scheduling this also overtakes a house move that was still pending, so the round stands
        // still. If nothing moves the table on in time, the round is given up.
        unlessOvertaken(kUnattendedSeconds, [this] { referee_.reset(); });
    };
}

void GameServer::hearArrivals() {
    on<proto::VLDulpReqEnterChannel>(Command::kEnterChannel, [this](const PeerPtr& peer, const auto& request) {
        adopt(peer);
        roleName_ = request.nickname();
        VLReqMahJongRoomInfo room;
        room.set_ndiscardtime(kDiscardSeconds);
        room.set_nwaittime(kWaitSeconds);
        say(Command::kRoomInfo, room);
    });
    onPacket(Command::kBreakPlay, [this](const PeerPtr& peer, const Packet&) { resume(peer); });
    hear<VLReqMahJongContinue>(Command::kContinue, [this](const auto&) { deal(); });
    hear<VLAckMahJongOpenDoor>(Command::kOpenDoorAck, [this](const auto&) {
        if (!referees) return;
        VLMahJongMissionList missions;
        missions.set_nmissioncount(1);
        missions.add_psmissionlist(mission);
        // The mission has to be announced before beginPlay, which may bring the first offer.
        if (!mission.empty()) say(Command::kMissionList, missions);
        beginPlay();
    });
    onPacket(Command::kBreakPlayRestored, [this](const PeerPtr&, const Packet&) {
        // A restored round starts with the server playing for the player, until the client
        // switches that off through kTrustPlay.
        trusted_ = true;
        beginPlay();
    });
}

void GameServer::hearAnswers() {
    // A pass is an empty move, so it goes through the same check of the offer id as the others.
    hear<VLAckMahJongRequest>(Command::kRequestAck, [this](const auto& pass) { answer(pass.nrequestid(), {}); });
    hear<VLReqMahJongWin>(Command::kWin, [this](const auto& win) { answer(win.nrequestid(), {Operation::Win}); });
    hear<VLReqMahJongDiscardTile>(Command::kDiscardTile, [this](const auto& discard) {
        answer(discard.nrequestid(), {Operation::Discard, {static_cast<int>(discard.ntileid())}});
    });
    hear<VLAckMahJongCall>(Command::kCall, [this](const auto& call) {
        answer(call.nrequestid(), {Operation::Ting, {call.ntileid()}});
    });
    hear<VLReqMahJongChi>(Command::kChi, [this](const auto& chi) {
        answer(chi.nrequestid(), {Operation::Chi, tileIdsOf(chi.pnchitileid())});
    });
    hear<VLReqMahJongPeng>(Command::kPeng, [this](const auto& peng) {
        answer(peng.nrequestid(), {Operation::Peng, tileIdsOf(peng.pnpengtileid())});
    });
    hear<VLReqMahJongGang>(Command::kGang, [this](const auto& gang) {
        answer(gang.nrequestid(), {Operation::Gang, tileIdsOf(gang.pngangtileid())});
    });
    hear<VLReqMahJongPlayerDouble>(Command::kDouble, [this](const auto& request) {
        if (!referees || !referee_) return;
        // One message serves two purposes: this type bargains over the next round's multiple, any
        // other gives up a win on offer in order to double.
        if (request.ndoubletype() == kNextRoundDoubling) return negotiateDoubling(request.nmulti());
        if (!referee_->doubleInsteadOfWinning()) ++refusedAnswers_;
    });
}

void GameServer::hearTableTalk() {
    hear<VLMahJongPlayerTitle>(Command::kTitle, [this](const auto& title) { say(Command::kTitleAck, title); });
    hear<VLMahJongPlayerSmilie>(Command::kSmilie, [this](const auto& smile) { say(Command::kSmilieAck, smile); });
    hear<proto::VLReqTrustPlay>(Command::kTrustPlay, [this](const auto& trust) { setTrusted(trust.bttype() != 0); });
    hear<VLReqMahJongMissionCheck>(Command::kMissionCheck, [this](const auto& check) {
        VLAckMahJongMissionResult result;
        result.set_strusername(check.strusername());
        result.set_strmission(check.strmission());
        // The client's claim counts only if it names the mission of this round.
        result.set_bcompleted(check.strmission() == mission);
        if (result.bcompleted()) {
            missionCompletedBy_ = playerSeat;
            stakes_.missionMultiple[playerSeat] = kMissionMultiple;
        }
        say(Command::kMissionCheckAck, result);
    });
}

void GameServer::openTable(int channelId, Coins scorePerFan) {
    // Silences whatever the previous table still had scheduled, since those actions would use the
    // referee dropped on the next line.
    ++moment_;
    referee_.reset();
    channelId_ = channelId;
    // Naming only the score per fan puts the multiples back to their defaults, so no doubling
    // carries over to a new table.
    stakes_ = {.scorePerFan = scorePerFan};
    houseCoins_ = kHouseCoins;
    lastWinner_.reset();
    wasCut_ = false;
}

VLTellUserStartGame GameServer::invitation() const {
    VLTellUserStartGame start;
    start.set_roomid(channelId_);
    start.set_gameip(kLoopbackHost);
    start.set_gameport(port());
    start.set_ntable(kTableNumber);
    start.set_nseat(playerSeat);
    VLOtherPlayerInfo& house = *start.mutable_anotherplayer();
    house.set_username("house");
    // The house's name is held as UTF-8 but travels as GB2312.
    house.set_rolename(Quillmere::convertStringFromUTF8ToGB2312(kHouseName));
    house.set_nseat(houseSeat());
    house.set_ncoins(houseCoins_);
    house.set_nallcoins(houseCoins_);
    house.set_ngamenum(kHouseGamesPlayed);
    house.set_nmaxhufans(kHouseBestFans);
    return start;
}

void GameServer::onPlayerReturned() {
    // Only a deliberate cut keeps the round for resuming; a player who simply went back to the
    // lobby forfeits it.
    if (wasCut_) return;
    ++moment_;
    referee_.reset();
}

void GameServer::cutConnection() {
    // Stays set until the round is resumed or a new table is opened, as onPlayerReturned may run
    // well after the cut.
    wasCut_ = true;
    SessionServer::cutConnection();
}

void GameServer::deal() {
    // A repeated request to continue must not replace a round that is still being played.
    if (hasUnfinishedRound()) return;
    // Overtakes a doubling the house was still considering, which would otherwise be concluded
    // against the new round.
    ++moment_;
    // The remainder is 0 to 5, so a die shows 1 to 6.
    const auto roll = [this] { return static_cast<int>(random() % kDieFaces) + 1; };
    const Mahjong::Dices bankerDices{roll(), roll()};
    dices_ = {roll(), roll()};
    // The last winner is banker. The argument of value_or is evaluated either way, so each deal
    // draws this random number, which keeps a seeded sequence in step.
    int banker = lastWinner_.value_or(static_cast<int>(random() % kSeatCount));
    // Has to be read before the exchange below empties nextDeal.
    if (nextDeal) banker = nextDeal->playerIsBanker ? playerSeat : houseSeat();

    // Taking the fixed deal out here is what limits it to one round.
    Table table(std::exchange(nextDeal, {}).value_or(FixedDeal()), playerSeat, banker, random);
    referee_ = std::make_unique<Referee>(std::move(table), playerSeat, stakes_,
                                         [this](std::uint32_t id, const auto& message) { say(id, message); });
    stakes_.missionMultiple.fill(1);
    missionCompletedBy_ = Mahjong::kNoSeat;
    // Play waits for the client: nothing moves until it acknowledges the open door and beginPlay
    // sets attended_.
    trusted_ = attended_ = false;

    for (const int seat : {playerSeat, houseSeat()}) {
        VLAckMahJongContinue ready;
        ready.set_nseat(seat);
        say(Command::kContinueAck, ready);
    }
    VLReqMahJongPlace place;
    place.set_nbanker(banker);
    for (const int die : {bankerDices.first, bankerDices.second}) place.add_dices(die);
    say(Command::kPlace, place);
    VLReqMahJongCastDice cast;
    for (const int die : {dices_.first, dices_.second}) cast.add_pndicepoint(die);
    say(Command::kCastDice, cast);
    VLReqMahJongOpenDoor door;
    // Only the player's own tiles are sent.
    for (const int tile : referee_->table().seats[playerSeat].hand) door.add_pnhantileid(tile);
    say(Command::kOpenDoor, door);
}

void GameServer::beginPlay() {
    if (!hasUnfinishedRound()) return;
    // Must be set before advance, which schedules nothing for an unattended round.
    attended_ = true;
    referee_->prompt();
    advance();
}

void GameServer::resume(const PeerPtr& peer) {
    // The connection is adopted even if there is nothing to resume, so that the refusal below
    // reaches it.
    adopt(peer);
    VLDulpAckEnterChannelBreakPlay answer;
    answer.set_nresult(hasUnfinishedRound() ? kResumeAccepted : 0);
    if (hasUnfinishedRound()) {
        // Calls off the timer that would give up the unattended round.
        ++moment_;
        // The round stays still until the client reports it restored; clearing wasCut_ means that
        // leaving from now on forfeits the round again.
        attended_ = wasCut_ = false;
        // The assignment replaces the whole message, so the fields the referee's table does not
        // hold are added after it.
        VLMahJongBreakPlayInfo& info = *answer.mutable_vlbreakinfo() = breakPlayMessage(referee_->table(), playerSeat);
        info.set_strtaskkey(mission);
        info.set_ncompleteseat(missionCompletedBy_);
        for (const int die : {dices_.first, dices_.second}) info.add_nopendoorfrusta(die);
        for (const int multiple : stakes_.roundMultiple) info.add_ndoubleseatnum(multiple);
    }
    say(Command::kBreakPlayAck, answer);
}

void GameServer::answer(int offerId, const Move& move) {
    if (!referees) return;
    // The referee checks the move against the open offer. With no round, or a move it turns down,
    // the table does not advance and the refusal is counted.
    if (referee_ && referee_->answer(offerId, move)) return advance();
    ++refusedAnswers_;
}

void GameServer::setTrusted(bool trusted) {
    trusted_ = trusted;
    proto::VLAckTrustPlay answer;
    answer.set_strusername(roleName_);
    answer.set_bttype(trusted);
    say(Command::kTrustPlayAck, answer);

    // On the house's turn its move is already scheduled, and the new setting is read when the turn
    // next changes.
    if (!attended_ || !hasUnfinishedRound() || referee_->offer().seat != playerSeat) return;
    // Taking back control repeats the offer, and advance then overtakes the automatic move that
    // was pending. Handing over control makes advance schedule one.
    if (!trusted) referee_->prompt();
    advance();
}

void GameServer::advance() {
    ++moment_;
    if (referee_->isOver()) return settle();
    // Nothing is scheduled while the player has to decide; the next step then comes from answer,
    // setTrusted or beginPlay.
    if (!attended_ || (referee_->offer().seat == playerSeat && !trusted_)) return;
    unlessOvertaken(thinkingSeconds, [this] {
        // Serves the house and a trusted player alike. Calling advance again keeps the round going
        // until a decision is the player's or the round ends.
        referee_->moveAutomatically();
        advance();
    });
}

void GameServer::settle() {
    ++roundsFinished_;
    const Offer* const win = referee_->win();
    VLReqMahJongResult result = resultMessage(referee_->table(), win);
    std::array<Coins, kSeatCount> scores{};
    if (win) {
        const int loser = otherSeat(win->seat);
        lastWinner_ = win->seat;
        // The loser cannot pay more than they own: 8 fans at 50 come to 400, but a loser with 300
        // pays 300.
        scores[win->seat] = std::min(referee_->fansOfWin() * stakes_.scorePerFan, coinsAt(loser));
        scores[loser] = -scores[win->seat];
    }
    // Balances are booked before the loop below, so the totals it reports are those after the
    // round.
    wallet_.setCoins(wallet_.coins() + scores[playerSeat]);
    houseCoins_ += scores[houseSeat()];
    for (int seat = 0; seat < kSeatCount; ++seat) {
        result.add_pnscore(scores[seat]);
        result.add_pntotalscore(coinsAt(seat));
        result.add_pnplayerfun(win && win->seat == seat ? referee_->fansOfWin() : 0);
        result.add_ntaskdouble(stakes_.missionMultiple[seat]);
        result.add_nresultdouble(stakes_.roundMultiple[seat]);
        result.add_nchoicedouble(1);
    }
    say(Command::kResult, result);
    sayCoins();

    // A draw or a trusted player leaves nobody to bargain with, so the doubling is closed at once.
    if (!win || trusted_) return concludeDoubling(0);
    // The winner speaks first: the server waits for the player's proposal, which arrives in
    // negotiateDoubling.
    if (win->seat == playerSeat) return;
    if (!houseProposesDoubling) return concludeDoubling(0);
    VLReqMahJongPlayerDouble proposal;
    proposal.set_nseat(houseSeat());
    proposal.set_ndoubletype(kNextRoundDoubling);
    // Twice the house's present multiple, so successive wins can go from 1 to 2 to 4.
    proposal.set_nmulti(2 * stakes_.roundMultiple[houseSeat()]);
    say(Command::kDouble, proposal);
}

/// The player proposes a multiple after winning, or answers the house's after losing; 0 declines.
void GameServer::negotiateDoubling(int multiple) {
    if (!referee_->win()) return;
    // After a loss the player's number is itself the answer to the house, so only a proposal by
    // the winning player needs time to think.
    if (lastWinner_ != playerSeat || multiple == 0) return concludeDoubling(multiple);
    unlessOvertaken(thinkingSeconds, [=, this] { concludeDoubling(houseAcceptsDoubling ? multiple : 0); });
}

void GameServer::concludeDoubling(int multiple) {
    // A win uses up the old multiples. After a draw they stay and apply to the next round.
    if (referee_->win()) stakes_.roundMultiple.fill(1);
    // Callers pass a positive multiple only after a win, so lastWinner_ has a value here.
    if (multiple > 0) stakes_.roundMultiple[*lastWinner_] = multiple;
    VLAckMahJongPlayerDouble outcome;
    outcome.set_nresult(multiple > 0);
    outcome.set_nbasemulti(multiple);
    say(Command::kDoubleAck, outcome);
}

void GameServer::sayCoins() {
    VLReqMahJongPlayerCoin message;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        message.add_ngoldcoin(coinsAt(seat));
        message.add_nallgoldcoin(coinsAt(seat));
    }
    say(Command::kPlayerCoin, message);
}

void GameServer::sendSmile(int seat, int smileId) {
    VLMahJongPlayerSmilie smile;
    smile.set_nseat(seat);
    smile.set_nsmillieid(smileId);
    smile.set_nsmillietype(kPictureSmile);
    say(Command::kSmilieAck, smile);
}

void GameServer::reportLeaving(int leavingSeat) {
    VLDuLpGameStatus status;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        VLDuLpPlayer& player = *status.add_player();
        player.set_nseat(seat);
        // The seat that leaves gets status 1 and the other 0. Only the message is sent; the round
        // itself is not touched.
        player.set_nstatus(seat == leavingSeat);
    }
    say(Command::kGameStatus, status);
}

void GameServer::unlessOvertaken(float seconds, std::function<void()> action) {
    // Raising the counter here also cancels the action scheduled before, so at most one is live.
    // With moment_ at 7 the action remembers 8, and runs only if the counter still stands at 8
    // when the time is up.
    after(seconds, [this, moment = ++moment_, action = std::move(action)] {
        if (moment == moment_) action();
    });
}

}  // namespace support
