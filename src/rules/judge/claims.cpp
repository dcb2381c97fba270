// The melds that a tile allows.

#include <algorithm>

#include "rules/judge/public_judge.h"

using namespace rules;

namespace {

/// Fills a group with the stone in `slot` and its likes from later slots; false when there are too few.
bool gatherAlike(const CHECKPARAM& question, int slot, GroupType type, STONEGROUP& out) {
    // Filled here and copied to `out` only when complete, so a failed try leaves the caller's slot
    // as it was.
    STONEGROUP group{{}, type};
    int size = 0;
    // Counting stops at the size of the group: with like stones in slots 0, 1, 3 and 5, a pung
    // from slot 0 takes 0, 1 and 3.
    for (int i = slot; i < question.stoneCount && size < sizeOf(type); ++i) {
        if (CPublicJudge::IsSameStone(question.stones[i], question.stones[slot]))
            group.stones[size++] = question.stones[i];
    }
    if (size < sizeOf(type)) return false;
    out = group;
    return true;
}

// Compares `stone` with the first stone of each pung in the question's groups. The kong holds the
// added stone first and then the pung's three; the question itself stays unchanged.
bool addToPung(const CHECKPARAM& question, const STONE& stone, STONEGROUP& out) {
    for (const STONEGROUP& meld : std::span(question.groups, question.groupCount)) {
        if (meld.type != kPung || !CPublicJudge::IsSameStone(meld.stones[0], stone)) continue;
        out = {{stone, meld.stones[0], meld.stones[1], meld.stones[2]}, kAddedKong};
        return true;
    }
    return false;
}

/// Makes a group of an honour's ranks, all but `without`; false when one is not held.
bool gatherHonours(const CHECKPARAM& question, int color, int without, STONEGROUP& out) {
    STONEGROUP group{{}, kHonourGroup};
    int size = 0;
    for (int what = 0; what < ranksOf(color); ++what) {
        // A `without` equal to the number of ranks leaves none out, which is how CheckFangfeng
        // asks for all the dragons.
        if (what == without) continue;
        // An empty hand or a missing rank ends the search at -1, which the loop tests before it
        // reads a stone.
        int slot = question.stoneCount - 1;
        while (slot >= 0 && !CPublicJudge::IsSameStone(question.stones[slot], {0, color, what})) --slot;
        if (slot < 0) return false;
        group.stones[size++] = question.stones[slot];
    }
    out = group;
    return true;
}

}  // namespace

// Each check writes from `out + count`, so the melds lie without gaps: after two chows and a pung,
// the kongs start at out[3]. The caller must give room for all that the mask can yield.
int CPublicJudge::CheckShowTile(const CHECKPARAM& question, int mask, STONEGROUP* out) const {
    int count = 0;
    if (mask & kClaimChow) count += CheckChi(question, out + count);
    if (mask & kClaimPung) count += CheckPeng(question, out + count);
    if (mask & kClaimKong) count += CheckGang(question, out + count);
    if (mask & kClaimHonourGroup) count += CheckFangfeng(question, out + count);
    return count;
}

int CPublicJudge::CheckChi(const CHECKPARAM& question, STONEGROUP* out) const {
    const STONE& claimed = question.stones[0];
    if (!inRange(question) || IsHun(claimed) || !isSuit(claimed.color)) return 0;

    // The first stone of each rank is kept. The claimed tile lies in slot 0, so a chow takes that
    // very stone and not a later copy.
    const STONE* byRank[kSuitRanks] = {};
    for (const STONE& stone : std::span(question.stones, question.stoneCount)) {
        if (stone.color == claimed.color && !IsHun(stone) && !byRank[stone.what]) byRank[stone.what] = &stone;
    }
    int count = 0;
    // A chow that holds rank 4 starts at 2, 3 or 4; for rank 1 the lower bound becomes 0, which
    // leaves starts 0 and 1.
    for (int head = std::max(claimed.what, 2) - 2; head <= claimed.what && head < kChowHeads; ++head) {
        const STONE* const* run = byRank + head;
        if (run[0] && run[1] && run[2]) out[count++] = {{*run[0], *run[1], *run[2]}, kChow};
    }
    return count;
}

int CPublicJudge::CheckPeng(const CHECKPARAM& question, STONEGROUP* out) const {
    return inRange(question) && !IsHun(question.stones[0]) && gatherAlike(question, 0, kPung, *out);
}

int CPublicJudge::CheckGang(const CHECKPARAM& question, STONEGROUP* out) const {
    if (!inRange(question)) return 0;
    const bool ownTurn = (question.winFlags & kSelfDrawn) != 0;
    if (!ownTurn) return !IsHun(question.stones[0]) && gatherAlike(question, 0, kMeldedKong, *out);

    int count = 0;
    for (int slot = 0; slot < question.stoneCount; ++slot) {
        // Only later slots are searched, so four alike count once, from the first of them. The
        // pung is tried only when no concealed kong was written to this place.
        count += gatherAlike(question, slot, kConcealedKong, out[count]) ||
                 addToPung(question, question.stones[slot], out[count]);
    }
    return count;
}

int CPublicJudge::CheckFangfeng(const CHECKPARAM& question, STONEGROUP* out) const {
    if (!inRange(question)) return 0;
    int count = gatherHonours(question, kDragons, kDragonRanks, *out);
    // Four different winds give four groups, one for each wind left out; exactly three give one.
    for (int without = 0; without < kWindRanks; ++without)
        count += gatherHonours(question, kWinds, without, out[count]);
    return count;
}
