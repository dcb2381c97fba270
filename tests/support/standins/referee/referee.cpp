/*
 * Runs a round between the player and the house as a chain of offers. prompt makes the first one;
 * answer or moveAutomatically settles the open offer through carryOut, which changes the table,
 * reports it with say_ and leads to the next offer. An offer that leaves its seat nothing to
 * choose is passed at once, so one move can run through several steps before it returns. offer_ is
 * shared by all these steps, and makeOffer replaces it, so whatever still needs the old offer has
 * to come first.
 */
#include "support/standins/referee/referee.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "game/model/tile_group_info.h"
#include "support/standins/referee/messages.h"

namespace support {
namespace {

namespace Command = Mahjong::GameCommand;
using Mahjong::GangType;
using Mahjong::otherSeat;
using Occasion = Offer::Occasion;

constexpr int kNoMoreDoubling = 1;

bool contains(const TileIds& tiles, int tile) {
    return std::ranges::count(tiles, tile) > 0;
}

// The protocol names the tile list differently in each message, so the caller passes the accessor
// to fill.
template <class Message, class Ids>
Message meldMessage(int seat, int tile, const TileIds& tiles, Ids* (Message::*list)()) {
    Message message;
    message.set_nseat(seat);
    message.set_ntileid(tile);
    (message.*list)()->Assign(tiles.begin(), tiles.end());
    return message;
}

}  // namespace

// house_ is built from table_, not from the parameter, which has been moved from by then. table_
// therefore has to be declared before house_.
Referee::Referee(Table table, int playerSeat, const Stakes& stakes, Say say)
    : table_(std::move(table)),
      playerSeat_(playerSeat),
      stakes_(stakes),
      say_(std::move(say)),
      house_(table_.seats[otherSeat(playerSeat)].hand) {}

// Once started, this repeats the open offer under the same id. At the start the banker's last tile
// counts as the one drawn; the house hears of its own through the offer, so only the player's is
// passed to the observer.
void Referee::prompt() {
    if (isStarted()) return announceOffer();
    const int tile = table_.seats[table_.banker].hand.back();
    if (table_.banker == playerSeat_) house_.observer().onDraw(kindOf(tile));
    makeOffer(table_.banker, Occasion::OwnDraw, tile);
}

void Referee::makeOffer(int seat, Occasion occasion, int tile) {
    // A fresh id makes late answers to earlier offers fail, and win, melds and ready discards
    // start out empty.
    offer_ = {.seat = seat, .occasion = occasion, .tile = tile, .id = offer_.id + 1};
    // A claim completes no win here, so only draws, discards and added kongs are checked.
    if (occasion != Occasion::OwnClaim) {
        const int robbed = occasion == Occasion::OthersAddedKong ? rules::kRobbedKong : 0;
        offer_.win = table_.winOf(seat, tile, offer_.isOwnTurn() ? rules::kSelfDrawn : robbed);
    }
    // A seat that has declared ready may no longer change its hand: it can only win, pass or
    // discard what it draws.
    if (!table_.seats[seat].ready) {
        if (occasion == Occasion::OwnDraw) offer_.melds = table_.ownKongs(seat);
        if (occasion == Occasion::OthersDiscard) offer_.melds = table_.claimsOn(seat, tile);
        if (offer_.isOwnTurn()) offer_.readyDiscards = table_.readyDiscards(seat);
    }
    // Asked even if nothing is on offer, because this is how the house learns of the tile.
    if (!isPlayers()) houseChoice_ = house_.choose(offer_, table_.seats[seat]);

    const bool hasChoice = isPlayers() ? !offer_.melds.empty() : houseChoice_.move.operation != Operation::Pass;
    if (offer_.isOwnTurn() || offer_.win || hasChoice) return announceOffer();
    carryOut({});
}

void Referee::announceOffer() const {
    if (isPlayers() && !offer_.readyDiscards.empty()) say_(Command::kCheckTing, readyDiscardsMessage(offer_));
    VLReqMahJongRequest message = offerMessage(offer_);
    if (offer_.win) {
        message.set_nwinfans(fansOfWin());
        message.set_nwincoin(fansOfWin() * stakes_.scorePerFan);
        if (table_.seats[offer_.seat].doubles >= rules::kMaxDoublings) message.set_ndoubleflag(kNoMoreDoubling);
    }
    say_(Command::kRequest, message);
}

// Each doubling shifts the points by one bit: 6 points with 2 doublings and multiples of 2 and 1
// give (6 << 2) * 2 * 1 = 48. Needs a win in offer_.
int Referee::fansOfWin() const {
    const int seat = offer_.seat;
    return (offer_.win->totalPoints << table_.seats[seat].doubles) * stakes_.roundMultiple[seat] *
           stakes_.missionMultiple[seat];
}

bool Referee::answer(int offerId, const Move& move) {
    if (over_ || !isStarted() || !isPlayers() || offerId != offer_.id || !allows(move)) return false;
    carryOut(move);
    return true;
}

bool Referee::allows(const Move& move) const {
    const Seat& seat = table_.seats[offer_.seat];
    switch (move.operation) {
    case Operation::Pass: return !offer_.isOwnTurn();
    case Operation::Win: return offer_.win.has_value();
    case Operation::Discard:
        return offer_.isOwnTurn() && (seat.ready ? move.tiles[0] == offer_.tile : contains(seat.hand, move.tiles[0]));
    case Operation::Ting: return std::ranges::count(offer_.readyDiscards, move.tiles[0], &tagCallInfo::discardId) > 0;
    default: break;
    }
    // The client may pick other copies of the same faces than the offer has.
    const auto isAtHand = [&](int tile) { return tile == offer_.tile || contains(seat.hand, tile); };
    // Faces must match an offered meld, while the copies may differ. Tiles of the offered meld
    // itself count as available because an added kong includes three that already lie on the
    // table. A claim must contain the very tile that was discarded.
    return std::ranges::any_of(offer_.melds, [&](const Move& meld) {
        const auto isAvailable = [&](int tile) { return contains(meld.tiles, tile) || isAtHand(tile); };
        return meld.operation == move.operation &&
               std::ranges::is_permutation(meld.tiles, move.tiles, {}, kindOf, kindOf) &&
               std::ranges::all_of(move.tiles, isAvailable) &&
               (offer_.isOwnTurn() || contains(move.tiles, offer_.tile));
    });
}

// The offer stays open under its id, only without the win, so the player still has to discard,
// claim or pass.
bool Referee::doubleInsteadOfWinning() {
    if (over_ || !isPlayers() || !offer_.win || table_.seats[playerSeat_].doubles >= rules::kMaxDoublings) return false;
    house_.observer().onDouble();
    doubleUp();
    return true;
}

void Referee::moveAutomatically() {
    if (!isPlayers()) {
        if (houseChoice_.doubles) doubleUp();
        // Moves a copy, since makeOffer may assign houseChoice_ while carryOut still holds a
        // reference to the move.
        return carryOut(Move(houseChoice_.move));
    }
    if (offer_.win) return carryOut({Operation::Win, {}});
    carryOut(offer_.isOwnTurn() ? Move{Operation::Discard, {table_.seats[playerSeat_].hand.back()}} : Move{});
}

void Referee::carryOut(const Move& move) {
    switch (move.operation) {
    case Operation::Win: over_ = true; return;
    case Operation::Discard:
    case Operation::Ting: return discard(move.tiles[0], move.operation == Operation::Ting);
    case Operation::Chi:
    case Operation::Peng: return claim(move);
    case Operation::Gang: return kong(move.tiles);
    case Operation::Pass: break;
    }
    // With two seats, whoever passes on a discard draws next, from the front. Passing on an added
    // kong instead lets its maker draw the replacement from the end.
    const bool isReplacement = offer_.occasion == Occasion::OthersAddedKong;
    draw(isReplacement ? otherSeat(offer_.seat) : offer_.seat, !isReplacement);
}

void Referee::doubleUp() {
    Seat& seat = table_.seats[offer_.seat];
    ++seat.doubles;
    // The order counts: the new doubling is already included, so 6 points at multiples of 1 become
    // 12, and the win is read before it is cleared.
    seat.doubledFans = fansOfWin();
    offer_.win.reset();

    VLReqMahJongPlayerDouble message;
    message.set_nseat(offer_.seat);
    message.set_ndoublefun(seat.doubledFans);
    say_(Command::kDouble, message);
}

void Referee::draw(int seat, bool fromFront) {
    if (table_.wall.empty()) {
        // A win that was passed up may still be in offer_; clearing it leaves the round drawn.
        offer_.win.reset();
        over_ = true;
        return;
    }
    const int tile = fromFront ? table_.wall.front() : table_.wall.back();
    fromFront ? table_.wall.pop_front() : table_.wall.pop_back();
    table_.drawnFromEnd += !fromFront;
    // Goes to the back, where the automatic discard and a ready house look for the drawn tile.
    table_.seats[seat].hand.push_back(tile);
    if (seat == playerSeat_) house_.observer().onDraw(kindOf(tile));

    // A player who has declared ready sees the other hand.
    const bool isSeen = seat == playerSeat_ || table_.seats[playerSeat_].ready;
    VLReqMahJongDrawTile message;
    message.set_nseat(seat);
    message.set_bfromwallheader(fromFront);
    message.set_ntileid(isSeen ? tile : static_cast<int>(Mahjong::kHiddenTileId));
    say_(Command::kDrawTile, message);
    makeOffer(seat, Occasion::OwnDraw, tile);
}

// Works on offer_.seat and, when declaring, on offer_.readyDiscards, so makeOffer comes last. The
// house needs no observer call, as it gets the discard with its offer.
void Referee::discard(int tile, bool declaringReady) {
    Seat& seat = table_.seats[offer_.seat];
    std::erase(seat.hand, tile);
    seat.discards.push_back(tile);
    if (declaringReady) {
        declareReady(tile);
    } else {
        VLReqMahJongDiscardTile message;
        message.set_nseat(offer_.seat);
        message.set_ntileid(tile);
        say_(Command::kDiscardTile, message);
    }
    makeOffer(otherSeat(offer_.seat), Occasion::OthersDiscard, tile);
}

void Referee::declareReady(int tile) {
    auto& ready = table_.seats[offer_.seat].ready;
    // Copied out, because the next offer drops the list. The entry must exist: allows and
    // HousePlayer::discardFor let through only listed discards.
    ready = *std::ranges::find(offer_.readyDiscards, tile, &tagCallInfo::discardId);

    VLAckMahJongCall message;
    message.set_nseat(offer_.seat);
    message.set_ntileid(tile);
    say_(Command::kCall, message);
    say_(Command::kCallInfoEx, waitsMessage(offer_.seat, *ready));
    if (!isPlayers()) return;
    house_.observer().onReady();
    say_(Command::kCallInfo, openHandMessage(table_.seats[otherSeat(playerSeat_)]));
}

void Referee::claim(const Move& move) {
    const int seat = offer_.seat;
    if (move.operation == Operation::Chi) {
        layDown(rules::kChow, move.tiles);
        // The chow is described by the kind of its lowest tile id.
        if (isPlayers()) house_.observer().onChow(kindOf(std::ranges::min(move.tiles)));
        say_(Command::kChi, meldMessage(seat, offer_.tile, move.tiles, &VLReqMahJongChi::mutable_pnchitileid));
    } else {
        layDown(rules::kPung, move.tiles);
        if (isPlayers()) house_.observer().onPung();
        say_(Command::kPeng, meldMessage(seat, offer_.tile, move.tiles, &VLReqMahJongPeng::mutable_pnpengtileid));
    }
    makeOffer(seat, Occasion::OwnClaim, offer_.tile);
}

void Referee::kong(const TileIds& tiles) {
    const int seat = offer_.seat;
    auto& melds = table_.seats[seat].melds;
    // Must be looked up before layDown takes the tiles out of the hand. For an added kong it is
    // the tile that joins the pung.
    const int ownTile = *std::ranges::find_first_of(tiles, table_.seats[seat].hand);
    const auto isExtended = [&](const Meld& meld) { return contains(tiles, meld.tiles.front()); };

    GangType type = GangType::Exposed;
    // If a meld on the table shares tiles with the kong, it is the pung being extended; it is
    // removed here and laid down again as a kong. If none does, all four came from the hand.
    if (offer_.isOwnTurn()) type = std::erase_if(melds, isExtended) ? GangType::Added : GangType::Concealed;
    layDown(static_cast<rules::GroupType>(Mahjong::stoneGroupStyleOf(Mahjong::kongTypeOf(type))), tiles);
    if (isPlayers() && type == GangType::Exposed) house_.observer().onMeldedKong();
    if (isPlayers() && type == GangType::Concealed) house_.observer().onHiddenKong(kindOf(ownTile));

    const int tile = type == GangType::Exposed ? offer_.tile : ownTile;
    auto message = meldMessage(seat, tile, tiles, &VLReqMahJongGang::mutable_pngangtileid);
    message.set_ngangtype(static_cast<int>(type));
    say_(Command::kGang, message);

    // The replacement waits until the other seat has passed up the chance to win on this tile.
    if (type == GangType::Added) return makeOffer(otherSeat(seat), Occasion::OthersAddedKong, tile);
    draw(seat, false);
}

void Referee::layDown(rules::GroupType type, const TileIds& tiles) {
    Seat& seat = table_.seats[offer_.seat];
    std::erase_if(seat.hand, [&](int tile) { return contains(tiles, tile); });
    seat.melds.push_back({type, tiles});
    // A claimed tile moves out of the other seat's discards, where it was the latest.
    if (!offer_.isOwnTurn()) table_.seats[otherSeat(offer_.seat)].discards.pop_back();
}

}  // namespace support
