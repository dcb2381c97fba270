#pragma once

#include <array>

namespace Mahjong::zarloSound {

inline constexpr char kRoll[] = "zarloRoll";
inline constexpr char kRollWin[] = "zarloRollWin1";
inline constexpr char kRollSpecialWin[] = "zarloRollWin2";
inline constexpr char kRollLose[] = "zarloRollLose";
/// By the doubles won in a row; the last serves all further ones.
inline constexpr std::array kBetWins{"zarloBetWin1", "zarloBetWin2", "zarloBetWin3", "zarloBetWin4", "zarloBetWin5"};
inline constexpr char kBetLose[] = "zarloBetLose";
inline constexpr char kCoinFall[] = "zarloCoinFall";
inline constexpr char kPocketFall[] = "zarloCoinsBagFall";
inline constexpr char kGainCoins[] = "zarloGainCoins";

/// Silences the machine.
void stopAll();

}  // namespace Mahjong::zarloSound
