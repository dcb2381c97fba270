#pragma once

#include <cstdint>

#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "game/model/types.h"
#include "game/stages/commands/command.h"

// What the client says to the mini-game's server.
namespace Mahjong {

class LocalPlayerInfo;

struct ReqLoginCommand : Command<ZarloCommand::kReqLogin> {
    explicit ReqLoginCommand(const LocalPlayerInfo& player);
};

struct ReqOpenZarloCommand : Command<ZarloCommand::kReqOpenZarlo> {};

/// Stakes and spins.
struct ReqChipInCommand : Command<ZarloCommand::kReqChipIn> {
    ReqChipInCommand(std::int64_t sessionId, Coins ante, bool useDouble);
};

/// Doubles up. Which lion the player picked is not sent: the server decides the outcome.
struct ReqBetCommand : Command<ZarloCommand::kReqBet> {
    ReqBetCommand(std::int64_t sessionId, int multiple);
};

/// Collects the winnings.
struct ReqChargeCommand : Command<ZarloCommand::kReqCharge> {
    explicit ReqChargeCommand(std::int64_t sessionId);
};

struct ReqEntityAwardHistory : Command<ZarloCommand::kReqEntityAwardHistory> {
    ReqEntityAwardHistory(int page, int size);
};

struct DuxLiveTickCommand : Command<ZarloCommand::kDuxLiveTick> {
    DuxLiveTickCommand();
};

}  // namespace Mahjong
