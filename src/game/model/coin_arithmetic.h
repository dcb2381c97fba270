#pragma once

#include <limits>

#include "game/model/types.h"

// Arithmetic on amounts that a server names: a result out of range becomes the nearest amount there is.
namespace Mahjong {

constexpr Coins extremeCoins(bool negative) {
    return negative ? std::numeric_limits<Coins>::min() : std::numeric_limits<Coins>::max();
}

constexpr Coins saturatedSum(Coins first, Coins second) {
    Coins result = 0;
    return __builtin_add_overflow(first, second, &result) ? extremeCoins(first < 0) : result;
}

constexpr Coins saturatedDifference(Coins first, Coins second) {
    Coins result = 0;
    return __builtin_sub_overflow(first, second, &result) ? extremeCoins(first < 0) : result;
}

constexpr Coins saturatedProduct(Coins first, Coins second) {
    Coins result = 0;
    return __builtin_mul_overflow(first, second, &result) ? extremeCoins((first < 0) != (second < 0)) : result;
}

}  // namespace Mahjong
