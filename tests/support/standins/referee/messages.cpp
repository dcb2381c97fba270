/*
 * Translates the referee's offers, seats and table into protocol messages, without changing any of
 * them. The small helpers copy tiles, melds and waits into repeated fields, and the public
 * functions combine them per message. Stakes are not known here, so the referee adds the fans and
 * coins of an offered win itself.
 */
#include "support/standins/referee/messages.h"

#include <span>

namespace support {
namespace {

template <class Message>
using List = google::protobuf::RepeatedPtrField<Message>;

// The cast gives the plain int that a TileIds list holds.
constexpr int kHidden = static_cast<int>(Mahjong::kHiddenTileId);

void addStones(List<VLStone>& stones, const TileIds& tiles) {
    for (const int tile : tiles) stones.Add()->set_nid(tile);
}

void addMelds(List<VLStoneGroup>& groups, const std::vector<Meld>& melds) {
    for (const Meld& meld : melds) {
        VLStoneGroup& group = *groups.Add();
        group.set_ngroupstyle(meld.type);
        addStones(*group.mutable_asstone(), meld.tiles);
    }
}

// The verdict's arrays have a fixed size, and slots with an id of 0 or less are unused, so they
// are skipped. splitOf treats groups without a type the same way.
TileIds idsOf(std::span<const STONE> stones) {
    TileIds tiles;
    for (const STONE& stone : stones) {
        if (stone.id > 0) tiles.push_back(stone.id);
    }
    return tiles;
}

std::vector<Meld> splitOf(const HURESULT& verdict) {
    std::vector<Meld> melds;
    for (const STONEGROUP& group : verdict.groups) {
        if (group.type > 0) melds.push_back({static_cast<rules::GroupType>(group.type), idsOf(group.stones)});
    }
    return melds;
}

// A template because a single call info and an entry of the discard list are different message
// types with the same field names. Only the first winCount entries of `wins` are read.
template <class Message>
void addWaits(Message& message, const tagCallInfo& ready) {
    message.set_ncalltilecount(ready.winCount);
    for (const auto& win : std::span(ready.wins, ready.winCount)) {
        auto& entry = *message.add_ascalltileinfo();
        entry.set_ncalltileid(win.tileId);
        entry.set_nfans(win.points);
    }
}

}  // namespace

// The request type is a set of flags. A discard that allows two chows and a pung gives Pass, Chi
// and Peng, with Chi set once; the melds themselves are not sent, so the answer has to name its
// tiles.
VLReqMahJongRequest offerMessage(const Offer& offer) {
    VLReqMahJongRequest message;
    Operation operations = offer.isOwnTurn() ? Operation::Discard : Operation::Pass;
    for (const Move& meld : offer.melds) operations = operations | meld.operation;
    if (!offer.readyDiscards.empty()) operations = operations | Operation::Ting;
    if (offer.win) {
        operations = operations | Operation::Win;
        message.set_nresultant(offer.win->winForm);
        message.set_cngroups(offer.win->groupCount);
        addMelds(*message.mutable_asgroup(), splitOf(*offer.win));
        addStones(*message.mutable_ashandtile(), idsOf(offer.win->hand));
    }
    message.set_nseat(offer.seat);
    message.set_nrequestid(offer.id);
    message.set_nrequesttype(static_cast<int>(operations));
    return message;
}

VLReqMahJongCheckTing readyDiscardsMessage(const Offer& offer) {
    VLReqMahJongCheckTing message;
    message.set_nseat(offer.seat);
    for (const tagCallInfo& discard : offer.readyDiscards) {
        auto& entry = *message.add_ascallinfo();
        entry.set_ndiscardtileid(discard.discardId);
        addWaits(entry, discard);
    }
    return message;
}

VLMahJongCallInfoEx waitsMessage(int seat, const tagCallInfo& ready) {
    VLMahJongCallInfoEx message;
    message.set_nseat(seat);
    addWaits(message, ready);
    return message;
}

VLAckMahJongCallInfo openHandMessage(const Seat& seat) {
    VLAckMahJongCallInfo message;
    message.mutable_pnhandtileid()->Assign(seat.hand.begin(), seat.hand.end());
    addMelds(*message.mutable_asshowgroup(), seat.melds);
    return message;
}

// Hands and doublings are added in seat order, also for a drawn round. When `win` is given, its
// verdict must be set, as it is read without a check. A winning discard is not in the winner's
// hand; ntileid alone names it.
VLReqMahJongResult resultMessage(const Table& table, const Offer* win) {
    VLReqMahJongResult message;
    message.set_bdrawngame(!win);
    for (const Seat& seat : table.seats) {
        auto& entry = *message.add_ppnhandtileid();
        entry.mutable_nhandtileid()->Assign(seat.hand.begin(), seat.hand.end());
        addMelds(*entry.mutable_asshowgroup(), seat.melds);
        message.add_ngamedouble(seat.doubles);
    }
    if (!win) return message;

    message.set_nwinseat(win->seat);
    // On a self-drawn win both fields name the winner; otherwise this is the seat whose tile was
    // taken.
    message.set_npaoseat(win->isOwnTurn() ? win->seat : Mahjong::otherSeat(win->seat));
    message.set_ntileid(win->tile);
    VLWinInfo& record = *message.add_swininfo();
    record.set_nwinseat(message.nwinseat());
    record.set_npaoseat(message.npaoseat());
    // The verdict's own points, before doublings and stake multiples.
    record.set_nmaxfans(win->win->totalPoints);
    record.mutable_anfans()->Assign(std::begin(win->win->fanHits), std::end(win->win->fanHits));
    return message;
}

VLMahJongBreakPlayInfo breakPlayMessage(const Table& table, int playerSeat) {
    const int houseSeat = Mahjong::otherSeat(playerSeat);
    const Seat& self = table.seats[playerSeat];
    const Seat& other = table.seats[houseSeat];
    VLMahJongBreakPlayInfo info;
    info.set_nbankerseat(table.banker);
    info.set_nremaindertilenum(static_cast<int>(table.wall.size()));
    info.set_ngangpaicount(table.drawnFromEnd);

    addStones(*info.mutable_asselfhandstone(), self.hand);
    addStones(*info.mutable_asselfshowstone(), self.discards);
    addMelds(*info.mutable_asselfgroup(), self.melds);
    info.set_nselfdoubletimes(self.doubles);
    info.set_nselffans(self.doubledFans);
    if (self.ready) {
        info.set_nselfcallstatus(1);
        info.set_nselfcalltileid(self.ready->discardId);
        *info.mutable_selfmahjongcallinfo() = waitsMessage(playerSeat, *self.ready);
    }

    // The other hand is shown only once the player has declared ready, the same rule that
    // Referee::draw follows. Otherwise a hand of 13 becomes 13 hidden ids, so its size is still
    // right. The parentheses matter: braces would make a list of two tiles.
    addStones(*info.mutable_asanotherhandstone(), self.ready ? other.hand : TileIds(other.hand.size(), kHidden));
    addStones(*info.mutable_asanothershowstone(), other.discards);
    addMelds(*info.mutable_asanothergroup(), other.melds);
    info.set_nanotherdoubletimes(other.doubles);
    info.set_nanotherfans(other.doubledFans);
    if (other.ready) {
        info.set_nanothercallstatus(1);
        info.set_nanothercalltileid(other.ready->discardId);
        *info.mutable_othermahjongcallinfo() = waitsMessage(houseSeat, *other.ready);
    }
    return info;
}

}  // namespace support
