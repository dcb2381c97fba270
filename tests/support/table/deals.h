#pragma once

#include "support/offline/fixed_deal.h"

/// Deals for the first offline room. Their opponent claims nothing and discards whatever it draws.
namespace support::deals {

/// Wins on a blank dragon.
inline constexpr char kIdleOpponent[] = "SSS WWW NNN GGG B";

/// Offers the player in turn: a concealed kong, three sequences on 5m, a triplet of east, an exposed kong of red, a
/// fourth east to add, and a win on the replacement tile, which the opponent then discards as well.
inline const Deal kEveryClaim{0, "1111m 3467m EE RRR", kIdleOpponent, "9m 5m E R 7m", "9m E 7m"};

/// Discarding 1m leaves the player waiting on east and red, which comes with the opponent's second discard.
inline const Deal kReadyHand{0, "123456789m EE RR", kIdleOpponent, "1m 5m 9m R"};

/// The opponent's first discard, 3m, completes two sequences; its next draw wins.
inline const Deal kLoss{1, "245m 777m 99m EE RR S", kIdleOpponent, "3m B"};

/// The opponent's first discard, 5m, completes three sequences, a triplet and a kong.
inline const Deal kAllClaimsAtOnce{1, "3467m 555m 9m EE RR S", kIdleOpponent, "5m"};

/// The player holds every tile that the opponent could win on or make a kong of.
inline const Deal kDraw{0, "BBB SWNG 159m 9m ER", kIdleOpponent};

}  // namespace support::deals
