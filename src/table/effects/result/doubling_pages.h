#pragma once

#include "table/effects/result/win_page.h"

// The pages within the winner's page. Each starts on entering the stage, and its timers end when it leaves.
namespace Mahjong {

/// Asks the winner whether the next round is to start doubled. Silence declines.
class GameResult_Winlayer::waitingDoubleLayer : public Quillmere::Layer {
protected:
    void onTransitionFinished() override;

private:
    /// The "double" button shows the multiple that doubling would give.
    void showMultipleOnDouble(const std::string& frameName);
    void onDouble();
    void onContinue();
    void answer(bool doubles);
};

/// The loser waits for the winner's choice, or the winner for the loser's answer.
class GameResult_Winlayer::waitingForSelectDoubleLayer : public Quillmere::Layer {
protected:
    void onTransitionFinished() override;
};

/// Asks the loser to accept the multiple that the winner has proposed.
class GameResult_Winlayer::confirmForDoubleLayer : public Quillmere::Layer {
protected:
    void onTransitionFinished() override;

private:
    void onYesOrNo(bool agrees);
};

/// Shows the local player's score and offers the next round. Online it goes on by itself.
class GameResult_Winlayer::waitingContinueLayer : public Quillmere::Layer {
protected:
    void onTransitionFinished() override;

private:
    void showScore(const GameResultInfo& result);
    void onNeedEnableContinue();
    void onAutoContinue();

    ScoreLabel scoreLabel_;
};

}  // namespace Mahjong
