#pragma once

#include "table/tiles/observing.h"
#include "table/tiles/side.h"

namespace Mahjong {

class PlayerInfo_StandardLayer;

/// Holds the two seat panels, and brings each in and out as its player comes and goes.
class PlayerInfoLayer : public ObservingLayer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    void stopCountDown();
    void disableLocalPlayerInfoTouch();
    void enableLocalPlayerInfoTouch();
    void onShowDialog();

protected:
    void onEnter() override;

private:
    void onGamePlayerJoinedFunc(const Parameters& parameters, const Completion& completion);
    void onGamePlayerLeftFunc(const Parameters& parameters, const Completion& completion);

    BySide<engine::Ref<PlayerInfo_StandardLayer>> panels_;
};

}  // namespace Mahjong
