#pragma once

#include "framework/ui/layer.h"

// The pages of the result dialog that move the game on by themselves.
namespace Mahjong {

/// A round without a winner. A player in trust mode leaves the table instead of going on.
class GameResult_Drawlayer : public Quillmere::Layer {
public:
    /// The page appears once the dialog has unfolded.
    void show() override;

protected:
    void onTransitionFinished() override;

private:
    void onTimeOut();
};

/// The multiple that both players have agreed to start the next round with.
class GameResult_DoubleStartLayer : public Quillmere::Layer {
protected:
    void onTransitionFinished() override;

private:
    void onTimeOut();
};

}  // namespace Mahjong
