/*
 * Overrides configuration in the running game so that an offline round or mission list is the one
 * a test asks for. A deal is laid out on a wall of positions, split into one row per seat and
 * written as JSON over the test deals' file.
 */
#include "support/offline/fixed_deal.h"

#include "framework/config/config_files_manager.h"
#include "framework/runtime/format_text.h"
#include "game/missions/task_manager.h"
#include "game/offline/wall.h"
#include "support/hands/hands.h"

namespace support {
namespace {

using namespace Mahjong;
using Quillmere::ConfigTree;

// Takes each kSeatCount-th tile from `row` on: with two seats, row 0 holds positions 0, 2, 4 and
// row 1 holds 1, 3, 5.
std::string rowOf(const std::vector<int>& wall, int row) {
    std::string text;
    for (int position = row; position < kTileSetSize; position += kSeatCount) {
        text += (text.empty() ? "" : ",") + std::to_string(wall[position]);
    }
    return text;
}

}  // namespace

void fixNextDeal(const Deal& deal) {
    // Positions on which nothing is laid keep kNoKind.
    std::vector<int> wall(kTileSetSize, rules::kNoKind);
    // Too many tiles make at() throw at either end of the wall, since a position of -1 turns into
    // a huge index.
    const auto lay = [&](const std::string& tiles, int position, int step) {
        for (const int kind : kindsOf(tiles)) wall.at(std::exchange(position, position + step)) = kind;
    };
    // The banker's tiles start at position 0, so the player gets 0, 2, 4 as banker 0 and 1, 3, 5
    // as banker 1.
    lay(deal.player, deal.banker, kSeatCount);
    lay(deal.opponent, otherSeat(deal.banker), kSeatCount);
    lay(deal.draws, kSeatCount * kHandSize, 1);
    lay(deal.replacements, kTileSetSize - 1, -1);

    const std::string json = Quillmere::formatText(
        R"({"enableCustomHandTiles": true, "tests": {"test%1%": {"banker": %2%, "handTiles": [[%3%], [%4%]]}}})",
        testDealIndex + 1, deal.banker, rowOf(wall, 0), rowOf(wall, 1));
    Quillmere::ConfigFilesManager::sharedConfigManager()->overrideConfigFile(kTestDealsFile,
                                                                             *ConfigTree::fromJson(json));
}

void fixMission(const std::string& name) {
    std::vector<ConfigTree> kept;
    for (const ConfigTree& mission : Quillmere::configFile("missions")) {
        if (mission.text("name") == name) kept.push_back(mission);
    }
    *sharedTaskManager() = {};
    sharedTaskManager()->initWithConfig({{}, {}, kept});
}

}  // namespace support
