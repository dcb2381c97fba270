#pragma once

#include "game/controller/stage.h"

namespace Mahjong {

/// What the stages at an offline table share: the order of their "next" lists, and the ways off the table.
class SingleTableStageController : public MahjongStageController {
protected:
    enum NextStage { kSingleLobby, kNextStep, kOnlineTable, kHomePage };
    /// A result that is still on show needs its table.
    enum class Table { Release, Keep };

    /// Switches, then tells the screens where the player lands.
    void leaveTo(NextStage stage, ReturnTarget target);
    /// Gives up the table for the single-player lobby.
    void leaveTable();
    /// The opponent gets up and the game moves on towards an online table.
    void goOnline(Table table);
};

}  // namespace Mahjong
