#pragma once

#include <array>

#include "rules/judge/records.h"

namespace rules {

/// One stone for each of the 34 kinds, with a copy number that no real tile has.
inline constexpr std::array<STONE, kKindCount> kKindTable = [] {
    constexpr int kAnyCopy = 0xF;
    std::array<STONE, kKindCount> table{};
    int kind = 0;
    for (int color = 0; color < kColorCount; ++color) {
        for (int what = 0; what < ranksOf(color); ++what) table[kind++] = stoneOfId(tileId(color, what, kAnyCopy));
    }
    return table;
}();

}  // namespace rules
