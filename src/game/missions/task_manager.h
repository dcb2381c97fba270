#pragma once

#include <map>

#include "game/missions/mission.h"

namespace Mahjong {

/// Every configured mission, and the one of the current round.
class TaskManager {
public:
    /// Whether there is any mission afterwards. The first entry of a name wins.
    bool initWithConfigFileName(const std::string& fileName);
    bool initWithConfig(const Quillmere::ConfigTree& missions);

    /// A name drawn with lrand48, which the caller has seeded; empty when there are no missions.
    std::string randomMission() const;
    /// Ends the active mission and starts the named one, if there is such a mission.
    void onNewMissionReceived(const std::string& name);

    /// Null when there is none. A mission stays active beyond the end of its round.
    const std::shared_ptr<Mission>& activeMission() const { return activeMission_; }

private:
    std::map<std::string, std::shared_ptr<Mission>> missions_;
    std::shared_ptr<Mission> activeMission_;
};

const std::shared_ptr<TaskManager>& sharedTaskManager();

}  // namespace Mahjong
