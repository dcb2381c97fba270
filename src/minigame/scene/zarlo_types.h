#pragma once

#include <array>
#include <cstddef>

namespace Mahjong {

/// The reels' symbols, from the one that pays least. The two zarlos, our lions, are also what a double-up picks from.
enum class gambleKind {
    SilverCoin,
    Gold,
    Pearl,
    Jewel,
    TreasureChest,
    Girl,
    GrayZarlo,
    ColorfulZarlo,
    Dragon,
    /// Has no row in the pay table, and is paid without a double-up.
    Special,
    None,
};

inline constexpr int kReelCount = 3;
inline constexpr int kSymbolCount = static_cast<int>(gambleKind::None);
inline constexpr int kPayRowCount = static_cast<int>(gambleKind::Special);

/// The layouts count symbols and pay rows from 1.
constexpr int layoutNumberOf(gambleKind kind) {
    return static_cast<int>(kind) + 1;
}

/// The award index of the pay table's least line.
inline constexpr int kLeastLineAward = kPayRowCount - 1;

/// The symbol that a winning spin's award index stands for; None for an index without one.
constexpr gambleKind symbolOfAward(int awardIndex) {
    constexpr int kSpecialAward = 10;
    if (awardIndex == kSpecialAward) return gambleKind::Special;
    if (awardIndex < 0 || awardIndex >= kPayRowCount) return gambleKind::None;
    return static_cast<gambleKind>(kPayRowCount - 1 - awardIndex);
}

/// By how much a double-up raises the winnings at stake.
enum class foldKind { None, Two, Three, Five };

constexpr int multipleOf(foldKind fold) {
    constexpr std::array kMultiples{1, 2, 3, 5};
    return kMultiples[static_cast<std::size_t>(fold)];
}

/// What the machine's screen is showing.
enum class ZarloPanel { Reels, DoubleUp, Prize };

}  // namespace Mahjong
