// Set-up, and what the judge knows of single tiles and groups.

#include "rules/judge/public_judge.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "rules/judge/kind_table.h"

using namespace rules;

namespace {

// Sorts hands, gives wild stones their values and tells what a few stones form. SetHun keeps the
// id of the wild tile, and IsHun compares colour and rank with it, which Sort uses to put wild
// tiles last. UseHun and UseHunForLong then write a kind into such stones and can keep the counts
// in fanRelation_ in step. The tests of melds and pairs read just the stones they are given and
// ignore copy numbers.
int sortKey(const STONE& stone) {
    return tileId(stone.color, stone.what, 0);
}

bool areAlike(const STONE* stones, int count) {
    return stones[0].color <= kDragons && std::all_of(stones + 1, stones + count, [&](const STONE& stone) {
               return CPublicJudge::IsSameStone(stone, stones[0]);
           });
}

bool areOneColor(const STONE* stones) {
    return stones[1].color == stones[0].color && stones[2].color == stones[0].color;
}

bool risesBy(const STONE* stones, int step) {
    // The stones must come in ascending order: ranks 0, 3, 6 rise by 3, but the same tiles as 3,
    // 0, 6 fail.
    return isSuit(stones[0].color) && areOneColor(stones) && stones[1].what == stones[0].what + step &&
           stones[2].what == stones[1].what + step;
}

}  // namespace

// An argument of type RULE selects this overload, which loads no points; the one that does takes
// an int.
void CPublicJudge::SetRule(RULE rule, bool flag) {
    rule_ = rule;
    ruleFlag_ = flag;
}

void CPublicJudge::SetHun(int id, int) {
    hunId_ = id;
}

// Which copy of a kind lands in which meld decides the wait fans, so the order of the swaps is part of the rules.
void CPublicJudge::Sort(STONE* stones, int count) const {
    // A rotation keeps the order of the other stones, where a swap would bring the last one to the
    // front and could change which copy ends up where.
    if (count > 0 && IsHun(stones[0])) std::rotate(stones, stones + 1, stones + count);
    const bool anyWild = count > 0 && holdsWild({stones, stones + count});
    if (!anyWild && count <= kFullHandSize) {
        // The same swaps, with the keys at hand. The greatest key wins, the last of them on a tie, and a key below -1
        // counts as -1: with the place in the lowest bits, that is the greatest number.
        constexpr int kPlaceBits = 4;
        static_assert(kFullHandSize <= 1 << kPlaceBits);
        std::int64_t keys[kFullHandSize];
        std::transform(stones, stones + count, keys, [](const STONE& stone) {
            // Multiplying leaves the lowest four bits clear even for -1: at place 3 the number is
            // -16 | 3 = -13, whose lowest bits still read 3.
            return std::int64_t{std::max(sortKey(stone), -1)} * (1 << kPlaceBits);
        });
        for (int last = count - 1; last > 0; --last) {
            // Two tiles of key 5 at places 2 and 6 give 82 and 86, so the later one wins the tie.
            std::int64_t greatestKey = keys[last] | last;
            for (int i = last - 1; i >= 0; --i) greatestKey = std::max(greatestKey, keys[i] | i);
            const auto greatest = static_cast<int>(greatestKey & ((1 << kPlaceBits) - 1));
            std::swap(keys[greatest], keys[last]);
            std::swap(stones[greatest], stones[last]);
        }
        return;
    }
    for (int last = count - 1; last > 0; --last) {
        int greatest = last;
        int greatestKey = -1;
        for (int i = last; i >= 0; --i) {
            // A wild tile beats every key and ends the scan, so the places from the end fill with
            // wild tiles before a natural one is chosen.
            if (anyWild && IsHun(stones[i])) {
                greatest = i;
                break;
            }
            const int key = sortKey(stones[i]);
            greatest = key > greatestKey ? i : greatest;
            greatestKey = std::max(key, greatestKey);
        }
        std::swap(stones[greatest], stones[last]);
    }
}

bool CPublicJudge::holdsWild(std::span<const STONE> stones) const {
    return hunId_ != kNoWild && std::ranges::any_of(stones, [this](const STONE& stone) { return IsHun(stone); });
}

void CPublicJudge::UseHun(STONE& stone, int kind, bool count) {
    UseHun(stone, kKindTable[kind].color, kKindTable[kind].what);
    if (!count) return;
    --fanRelation_.wildCount;
    ++fanRelation_.kindCount[kind];
    // A colour is newly present only when its count leaves 0.
    if (fanRelation_.colorCount[stone.color]++ == 0) ++fanRelation_.colorsPresent;
}

// The id stays as it was, so IsHun, which goes by the id of a stone, still knows it as wild.
void CPublicJudge::UseHun(STONE& stone, int color, int what) {
    stone.color = color;
    stone.what = what;
}

void CPublicJudge::UseHunForLong(STONE* stones, int count, const int* starts) {
    int used = 0;
    const auto supply = [&](int kind) {
        // Counting each stone as it is placed makes its kind present, so no kind is supplied
        // twice.
        if (used < count && fanRelation_.kindCount[kind] == 0) UseHun(stones[used++], kind, true);
    };
    int taken[kSuitCount];
    std::copy_n(starts, kSuitCount, taken);
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int start = 0; taken[suit] < 0; ++start) {
            // Takes the lowest start that no suit has yet. With starts of 1, -1 and 0, the middle
            // suit gets 2 and is then offered ranks 2, 5 and 8.
            if (std::ranges::count(taken, start) == 0) taken[suit] = start;
        }
        for (int what = taken[suit]; what < kSuitRanks; what += kLongStep) supply(GetValue(suit, what));
    }
    for (int kind = GetValue(kWinds, 0); kind < kKindCount; ++kind) supply(kind);
}

bool CPublicJudge::Check258(const STONE& stone) {
    return isSuit(stone.color) && stone.what % kLongStep == 1;
}

bool CPublicJudge::IsShun(const STONE* stones) {
    return risesBy(stones, 1);
}

bool CPublicJudge::IsKe(const STONE* stones) {
    return areAlike(stones, kMeldSize);
}

bool CPublicJudge::IsGang(const STONE* stones) {
    return areAlike(stones, kKongSize);
}

bool CPublicJudge::IsLong(const STONE* stones) {
    return risesBy(stones, kLongStep);
}

bool CPublicJudge::IsJong(const STONE* stones) {
    return areAlike(stones, 2);
}

bool CPublicJudge::IsFangfeng(const STONE* stones) {
    return isHonour(stones[0].color) && areOneColor(stones) && stones[0].what != stones[1].what &&
           stones[0].what != stones[2].what && stones[1].what != stones[2].what;
}

bool CPublicJudge::Is19Ke(const STONEGROUP& group) {
    return IsKe(group) && (isTerminal(group.stones[0]) || group.stones[0].color == kWinds);
}

bool CPublicJudge::GetTileInfo(int id, const STONEGROUP* groups, tagTileInfo& info) {
    for (int group = 0; group < kWinningGroups; ++group) {
        const int size = groups[group].type == kPair ? 2 : kMeldSize;
        for (int position = 0; position < size; ++position) {
            const STONE& stone = groups[group].stones[position];
            if (stone.id != id) continue;
            info = {group, position, stone.color, stone.what};
            return true;
        }
    }
    return false;
}

int CPublicJudge::GetID(const STONEGROUP& group, int* ids) {
    int count = 0;
    // Stops at the first id of 0, so the stones must be packed from the front; `ids` needs room
    // for a kong's four.
    for (; count < kKongSize && group.stones[count].id != 0; ++count) ids[count] = group.stones[count].id;
    return count;
}

const char* CPublicJudge::GetPrivateInt(const char* text, int& value) {
    constexpr int kDecimal = 10;
    char* end = nullptr;
    // Without a number to read, strtol gives 0 and sets `end` to `text`, so the position answered
    // does not move on.
    value = static_cast<int>(std::strtol(text, &end, kDecimal));
    return end;
}
