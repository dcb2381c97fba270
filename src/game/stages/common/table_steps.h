#pragma once

#include "game/controller/parameters.h"

namespace Mahjong {

/// The steps before a round, shared by online and offline play. A step for an empty seat only completes.
class WaitingStartCommonStageController {
public:
    /// Also forgets the last round.
    static void setDice(int first, int second);
    /// The banker is given the higher die.
    static void setBanker(int seat, int first, int second);

    static void onPlayJoinIn(int seat, Completion completion);
    /// The completion survives a stage switch.
    static void onPlayGetReady(int seat, Completion completion);
    static void onPlayLeft(int seat, Completion completion);
};

/// The steps after a round, shared by online and offline play.
class GameResultCommonStageController {
public:
    static void showResult(Completion completion);
    static void showContinueView(Completion completion);
};

using WaitingSteps = WaitingStartCommonStageController;
using ResultSteps = GameResultCommonStageController;

}  // namespace Mahjong
