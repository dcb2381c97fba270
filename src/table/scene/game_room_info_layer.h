#pragma once

#include "table/tiles/observing.h"
#include "table/tiles/score_label.h"

namespace Mahjong {

/// Shows what one fan is worth at this table and, online, the room's name.
class GameRoomInfoLayer : public ObservingLayer {
public:
    void UpdateInfo();

protected:
    void onEnter() override;
    void onTransitionFinished() override;

private:
    void onSingleToLinkSuc(const Parameters& parameters, const Completion& completion);

    ScoreLabel scoreLabel_;
};

}  // namespace Mahjong
