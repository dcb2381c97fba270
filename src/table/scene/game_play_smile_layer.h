#pragma once

#include "table/tiles/observing.h"

namespace Mahjong {

/// Plays each smiley at its sender's side of the table.
class GamePlaySmileLayer : public ObservingLayer {
protected:
    void onEnter() override;
    void onTransitionFinished() override;

private:
    void onPlayerSendSmileFunc(const Parameters& parameters, const Completion& completion);
};

}  // namespace Mahjong
