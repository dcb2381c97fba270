#pragma once

#include <optional>

#include "game/model/types.h"

// Buying coins. The outcome comes later, as NotificationType_XyranRechargeResult.
namespace Mahjong {

/// The mobile carriers that can put a purchase on the phone bill.
enum class Carrier { KQ, VB, ZR };

/// The carrier of the SIM card, if it is one of those.
std::optional<Carrier> simCarrier();

/// Buys one of the edition's own products.
void onEnterChoseChargeIndex(int index);

void buyThroughCarrier(Carrier carrier, int index);

/// The carrier's product to offer a player who lacks so many coins.
int quickChargeIndex(Carrier carrier, Coins missing);

}  // namespace Mahjong
