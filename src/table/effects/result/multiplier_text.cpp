/*
 * Gathers the factors that raised the winner's score and writes them as the left side of an
 * equation. Each part of the text wraps the one before it, so the order of the steps is the order
 * on screen.
 */
#include "table/effects/result/multiplier_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/runtime/format_text.h"
#include "game/missions/task_manager.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

// A 64-bit signed integer has 63 value bits, so 2 to the power of 62 is the largest shift that
// stays positive.
constexpr int kMostDoublings = std::numeric_limits<std::int64_t>::digits - 1;

}  // namespace

Multipliers multipliersOf(const PlayerPtr& winner) {
    Multipliers multipliers{winner->gameData->doubleCount, winner->gameData->roundMultiple};
    if (const PlayerPtr loser = seatedPlayer(otherSeat(winner->seat))) {
        // The higher of the two players' multiples counts; with the other seat empty the winner's
        // stands.
        multipliers.startingMultiple = std::max(multipliers.startingMultiple, loser->gameData->roundMultiple);
    }
    const auto mission = sharedTaskManager()->activeMission();
    // A mission that the other player completed adds nothing.
    if (mission && mission->completed && winner->isSamePlayer(mission->completedBy)) {
        multipliers.missionMultiple = mission->rewardMultiplier;
    }
    return multipliers;
}

std::optional<std::string> multiplierText(const Multipliers& multipliers, const Quillmere::ConfigTree& patterns) {
    using Quillmere::formatText;
    if (multipliers.doublings == 0 && multipliers.startingMultiple == 0 && multipliers.missionMultiple == 0) {
        return std::nullopt;
    }
    std::string text;
    // With the default patterns, 3 doublings, a starting multiple of 2 and no mission grow from "X
    // 3(8)" to "X 3(8) X 2" and end as "X 3(8) X 2 =".
    if (const int doublings = std::min(multipliers.doublings, kMostDoublings); doublings > 0) {
        text = formatText(patterns.text("gameDouble", "X %1%(%2%)"), doublings, std::int64_t{1} << doublings);
    }
    if (multipliers.startingMultiple > 1) {
        text = formatText(patterns.text("beginDouble", "%1% X %2%"), text, multipliers.startingMultiple);
    }
    if (multipliers.missionMultiple != 0) {
        text = formatText(patterns.text("taskDouble", "%1% X %2%"), text, multipliers.missionMultiple);
    }
    return formatText("%1% =", text);
}

}  // namespace Mahjong
