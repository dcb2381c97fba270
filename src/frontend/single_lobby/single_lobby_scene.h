#pragma once

#include "frontend/common/front_end_scene.h"

namespace Mahjong {

struct SingleRoom;

/// The screen on which the offline player picks a room.
class SingleLobbyScene final : public FrontEndScene {
public:
    void onBackKey() override;

private:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;
    void willShowDialog() override { hideAllLayers(); }
    void willCloseDialog() override { showAllLayers(); }

    void onSelectRoom(const SingleRoom& room);
    void onEnterChannelFinished(const Parameters& parameters, const Completion& completion);
    void onBack() { returnHome(true, "ReturnHomePage"); }
    void onLinkGame() { returnHome(false, "ReturnHomePageLink"); }
    void returnHome(bool stayOffline, std::string_view waitingKey);
    bool isBusy() const { return enteringRoom_ || isLeaving(); }

    /// The stage is setting a table up, so it is too late to go anywhere else.
    bool enteringRoom_ = false;
};

}  // namespace Mahjong
