#pragma once

#include <optional>
#include <string>

#include "framework/config/config_tree.h"
#include "game/model/player_info.h"

namespace Mahjong {

/// What the fans of a won hand are multiplied by.
struct Multipliers {
    /// The winner's doublings during the round.
    int doublings = 0;
    int startingMultiple = 1;
    /// 0 unless the winner completed the mission.
    int missionMultiple = 0;
};

Multipliers multipliersOf(const PlayerPtr& winner);

/// The factors that apply and an equals sign, in the patterns "gameDouble", "beginDouble" and "taskDouble" of
/// `patterns`; with none that applies it is " =". Nothing when every figure is 0.
std::optional<std::string> multiplierText(const Multipliers& multipliers, const Quillmere::ConfigTree& patterns);

}  // namespace Mahjong
