#pragma once

#include <string>

#include "table/tiles/observing.h"

namespace Mahjong {

class Mission;

/// Pictures the round's mission: what must be done, with what, and the reward.
class MissionLayer : public ObservingLayer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

protected:
    void onEnter() override;

private:
    void onMissionReceivedFunc(const Parameters& parameters, const Completion& completion);
    void onMissionCompletedFunc(const Parameters& parameters, const Completion& completion);
    void onRoundFinishedFunc(const Parameters& parameters, const Completion& completion);

    void showMission(const Mission& mission);
    /// `condition` is a key of "conditionOrNumbers", `kind` one of "objectPositions".
    void showTask(const std::string& condition, const std::string& kind, const std::string& objectFrame);
    /// Without a frame the sprite is hidden, so that it cannot tell of the last mission.
    void showPicture(const std::string& spriteName, const std::string& frame);
    void slideTo(engine::Point position, const Completion& completion);

    engine::Point shownPosition_;
    engine::Point hiddenPosition_;
};

}  // namespace Mahjong
