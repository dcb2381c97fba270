// What the opponent remembers of the other seat's actions. Once ready, it sees that seat's hand.

#include <algorithm>

#include "rules/opponent/majong_ai.h"

using namespace rules;

// The drawn kind is known only once this AI is ready, since onShow then gave it that hand. Before
// that, only the tile counts move.
void MajongAI::onDraw(int kind) {
    otherDoubled_ = false;
    if (!other_.ready) danger_.reset();
    --wallCount_;
    ++other_.tileCount;
    if (!self_.ready) return;
    see(kind);
    ++other_.counts[kind];
}

void MajongAI::onChow(int lowest) {
    for (int kind = lowest; kind < lowest + kMeldSize && isCharacter(kind); ++kind) {
        // The claimed discard did not come from the hand. A chow from 3 on a discarded 4 reveals
        // just 3 and 5.
        if (kind != lastDiscard_) seeFromOtherHand(kind);
    }
    onClaimed({MELD::Chow, lowest}, 2);
}

void MajongAI::onPung() {
    if (lastDiscard_ == kNoKind) return;
    seeFromOtherHand(lastDiscard_);
    seeFromOtherHand(lastDiscard_);
    onClaimed({MELD::Pung, lastDiscard_}, 2);
}

void MajongAI::onMeldedKong() {
    if (lastDiscard_ == kNoKind) return;
    (self_.ready ? other_.counts : unseen_)[lastDiscard_] = 0;
    otherDoubled_ = false;
    onClaimed({MELD::MeldedKong, lastDiscard_}, kMeldSize);
}

void MajongAI::onClaimed(MELD meld, int tilesFromHand) {
    danger_.reset();
    other_.tileCount -= tilesFromHand;
    other_.melds.push_back(meld);
}

void MajongAI::onHiddenKong(int kind) {
    other_.tileCount -= kKongSize;
    ++unknownKongs_;
    other_.melds.emplace_back(MELD::ConcealedKong, self_.ready ? kind : kNoKind);
    if (self_.ready) {
        other_.counts[kind] = 0;
    } else {
        checkHiddenKong();
    }
}

void MajongAI::onDouble() {
    ++other_.doubles;
    otherDoubled_ = true;
    // A meld takes three tiles, so a hand at rest has 13, 10, 7, 4 or 1 tiles, remainder 1, and
    // 14, 11 and so on after a draw, remainder 2. Remainder 1 thus means a double without a draw,
    // on the last discard.
    const bool onOwnDiscard = other_.tileCount % kMeldSize == 1;
    if (onOwnDiscard && lastDiscard_ != kNoKind) danger_.set(lastDiscard_);
}

void MajongAI::onShow(const KindCounts& counts, const std::vector<int>& kongKinds) {
    other_.counts = counts;
    // The shown tiles move from the unseen counts to the hand's own, which seeFromOtherHand lowers
    // from then on.
    for (int kind = 0; kind < kSetKinds; ++kind) unseen_[kind] -= counts[kind];
    for (int kind : kongKinds) unseen_[kind] = 0;
}

void MajongAI::see(int kind) {
    if (unseen_[kind] == kCopies) {
        // The kind leaves the set before the check, so that it cannot pass for a kong. With two
        // unknown kongs and three untouched kinds, seeing one settles the other two.
        fullyUnseen_.reset(kind);
        checkHiddenKong();
    }
    --unseen_[kind];
}

void MajongAI::seeFromOtherHand(int kind) {
    if (self_.ready) {
        other_.counts[kind] = std::max(other_.counts[kind] - 1, 0);
    } else {
        see(kind);
    }
}

/// When as many kinds have never been seen as there are concealed kongs, they are those kongs.
void MajongAI::checkHiddenKong() {
    if (unknownKongs_ == 0 || unknownKongs_ != static_cast<int>(fullyUnseen_.count())) return;
    for (int kind = 0; kind < kSetKinds; ++kind) {
        if (fullyUnseen_[kind]) unseen_[kind] = 0;
    }
}

// Adds up copies, not kinds: two kinds with 2 and 3 unseen copies give 5.
int MajongAI::countWinCount(KindSet kinds) const {
    int count = 0;
    for (int kind = 0; kind < kSetKinds; ++kind) count += kinds[kind] ? unseen_[kind] : 0;
    return count;
}
