/*
 * Asks the AI for a decision on each offer and maps it to a move that the offer allows. The AI
 * keeps its own picture of the hand, by tile kind, while the table holds single tile ids. Whenever
 * the move played differs from the decision, correctHand brings that picture back in line with the
 * table.
 */
#include "support/standins/referee/house_player.h"

#include <algorithm>
#include <span>

namespace support {
namespace {

rules::KindCounts countsOf(std::span<const int> tiles) {
    rules::KindCounts counts{};
    for (const int tile : tiles) ++counts[kindOf(tile)];
    return counts;
}

// A chow must hold both tiles named by the decision, and a kong the one named, since several may
// be on offer.
bool carriesOut(const Move& meld, const MajongAI::Decision& decision) {
    const rules::KindCounts counts = countsOf(meld.tiles);
    switch (decision.type) {
    case ACTION::Chow: return meld.operation == Operation::Chi && counts[decision.tile] && counts[decision.tile2];
    case ACTION::Pung: return meld.operation == Operation::Peng;
    case ACTION::Kong: return meld.operation == Operation::Gang && counts[decision.tile];
    default: return false;
    }
}

}  // namespace

HousePlayer::HousePlayer(const TileIds& dealtHand) {
    // A banker's extra tile is left out here, because it arrives as the first OwnDraw offer.
    ai_.init(countsOf(std::span(dealtHand).first(Mahjong::kHandSize)));
    ai_.setLevel(MajongAI::kSteady);
}

HousePlayer::Choice HousePlayer::choose(const Offer& offer, const Seat& self) {
    const MajongAI::Decision decision = decide(offer);
    const bool doubles = offer.win && decision.doubled && self.doubles < rules::kMaxDoublings;
    if (offer.win && !doubles) return {{Operation::Win, {}}};

    const auto meld = std::ranges::find_if(offer.melds, [&](const Move& each) { return carriesOut(each, decision); });
    if (meld != offer.melds.end()) return {*meld, doubles};
    if (offer.isOwnTurn()) return {discardFor(decision, offer, self), doubles};

    // The AI wanted a claim that the offer lacks, so its hand is reset to the real one.
    if (decision.type != ACTION::Pass) ai_.correctHand(countsOf(self.hand));
    return {{}, doubles};
}

MajongAI::Decision HousePlayer::decide(const Offer& offer) {
    const int kind = kindOf(offer.tile);
    switch (offer.occasion) {
    case Offer::Occasion::OwnDraw: return ai_.draw(kind);
    case Offer::Occasion::OwnClaim: return afterClaim_;
    case Offer::Occasion::OthersAddedKong: return ai_.onExposedKong(kind);
    case Offer::Occasion::OthersDiscard: break;
    }
    const MajongAI::Decision decision = ai_.onDiscard(kind);
    // Kept for the OwnClaim offer that follows if this claim is carried out.
    afterClaim_ = {decision.discardType, decision.discardTile};
    return decision;
}

Move HousePlayer::discardFor(const MajongAI::Decision& decision, const Offer& offer, const Seat& self) {
    for (const tagCallInfo& entry : offer.readyDiscards) {
        if (decision.type == ACTION::Ready && kindOf(entry.discardId) == decision.tile) {
            return {Operation::Ting, {entry.discardId}};
        }
    }
    const bool isDiscard = decision.type == ACTION::Discard || decision.type == ACTION::Ready;
    const auto chosen = std::ranges::find(self.hand, decision.tile, kindOf);
    // After declaring ready, the last tile is the one just drawn, and only that may go.
    const int tile = isDiscard && !self.ready && chosen != self.hand.end() ? *chosen : self.hand.back();
    if (!isDiscard || kindOf(tile) != decision.tile) {
        // The hand still holds the discard here, so it is taken off the counts first.
        rules::KindCounts rest = countsOf(self.hand);
        --rest[kindOf(tile)];
        ai_.correctHand(rest, kindOf(tile));
    }
    return {Operation::Discard, {tile}};
}

}  // namespace support
