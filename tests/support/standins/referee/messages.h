#pragma once

// The stand-in's table in the game server's words.

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "support/standins/referee/offer.h"

namespace support {

/// Without its win's fans and coins, which depend on the stakes.
VLReqMahJongRequest offerMessage(const Offer& offer);
VLReqMahJongCheckTing readyDiscardsMessage(const Offer& offer);
VLMahJongCallInfoEx waitsMessage(int seat, const tagCallInfo& ready);
VLAckMahJongCallInfo openHandMessage(const Seat& seat);

/// The result's tiles and fans, without the coins. `win` is the offer that was taken, or null for a drawn round.
VLReqMahJongResult resultMessage(const Table& table, const Offer* win);

/// The tiles and declarations of an interrupted round, as the player on that seat may see them.
VLMahJongBreakPlayInfo breakPlayMessage(const Table& table, int playerSeat);

}  // namespace support
