#pragma once

#include <string>

#include "game/missions/condition.h"

namespace Mahjong {

/// An optional goal for one round. Whoever meets it has the fans of a win multiplied.
class Mission {
public:
    /// False when the name, title, event or condition is missing.
    bool initWithConfig(const Quillmere::ConfigTree& tree);

    /// Starts with a fresh condition.
    void active();
    void deactive();

    /// Whether a notification is of the kind that can advance this mission.
    bool needHandleEvent(unsigned type, const Parameters& parameters) const;
    /// Whether the notification has completed the mission.
    bool processNotification(unsigned type, const Parameters& parameters);

    std::string name;
    std::string title;
    int rewardMultiplier = 1;
    bool completed = false;
    /// Null until the stage has confirmed the mission.
    PlayerPtr completedBy;
    /// Null while the mission is not active, and when its class is unknown.
    std::shared_ptr<ICondition> condition;

private:
    std::string event_;
    Quillmere::ConfigTree conditionTree_;
};

/// Null for an invalid entry.
std::shared_ptr<Mission> missionFromConfig(const Quillmere::ConfigTree& tree);

}  // namespace Mahjong
