/*
 * Loads missions into a map keyed by name and switches the active one whenever a new name arrives.
 * Loading has to come first, since until then no name is found and a random draw is empty.
 */
#include "game/missions/task_manager.h"

#include <cstdlib>
#include <iterator>

#include "framework/config/config_files_manager.h"

namespace Mahjong {

bool TaskManager::initWithConfigFileName(const std::string& fileName) {
    return initWithConfig(Quillmere::configFile(fileName));
}

bool TaskManager::initWithConfig(const Quillmere::ConfigTree& missions) {
    for (const auto& entry : missions) {
        // Entries that yield no mission are skipped, and a second load adds to the map without
        // replacing names.
        if (const auto mission = missionFromConfig(entry)) missions_.try_emplace(mission->name, mission);
    }
    return !missions_.empty();
}

std::string TaskManager::randomMission() const {
    if (missions_.empty()) return {};
    // With 3 missions a draw of 7 gives offset 1, the second name in the map's sorted order. The
    // check above keeps the divisor from being zero.
    return std::next(missions_.begin(), lrand48() % std::ssize(missions_))->first;
}

void TaskManager::onNewMissionReceived(const std::string& name) {
    // Ending the old mission before the lookup means that an unknown name leaves none active, and
    // that a repeated name restarts its mission.
    if (activeMission_) activeMission_->deactive();
    const auto entry = missions_.find(name);
    activeMission_ = entry == missions_.end() ? nullptr : entry->second;
    if (activeMission_) activeMission_->active();
}

const std::shared_ptr<TaskManager>& sharedTaskManager() {
    static const auto manager = std::make_shared<TaskManager>();
    return manager;
}

}  // namespace Mahjong
