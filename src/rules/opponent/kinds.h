#pragma once

#include <array>
#include <bitset>

#include "rules/judge/records.h"

/// The opponent knows a tile only by its kind: 0 to 8 the characters, 9 to 12 the winds, 13 to 15 the dragons.
namespace rules {

constexpr int kSetKinds = kSuitRanks + kWindRanks + kDragonRanks;
constexpr int kFirstDragon = kSuitRanks + kWindRanks;
constexpr int kNoKind = -1;

using KindCounts = std::array<int, kSetKinds>;
using KindSet = std::bitset<kSetKinds>;

constexpr bool isCharacter(int kind) {
    return kind >= 0 && kind < kSuitRanks;
}

constexpr int kindOfTile(int color, int what) {
    return what + (color == kWinds ? kSuitRanks : color == kDragons ? kFirstDragon : 0);
}

/// The id of one copy, 1 to 4, of a kind.
constexpr int idOfKind(int kind, int copy) {
    if (kind >= kFirstDragon) return tileId(kDragons, kind - kFirstDragon, copy);
    return isCharacter(kind) ? tileId(kCharacters, kind, copy) : tileId(kWinds, kind - kSuitRanks, copy);
}

inline KindSet kindsHeld(const KindCounts& counts) {
    KindSet held;
    for (int kind = 0; kind < kSetKinds; ++kind) held[kind] = counts[kind] > 0;
    return held;
}

}  // namespace rules
