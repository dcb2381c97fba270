#pragma once

#include <string>

#include "game/model/game_result_info.h"
#include "table/tiles/observing.h"
#include "table/tiles/score_label.h"

namespace Mahjong {

/// The page of a won round: who won, with which fans, and what that gains or costs the local player. Within it, the
/// doubling and continue pages follow one another.
class GameResult_Winlayer : public ObservingLayer {
public:
    class waitingDoubleLayer;
    class waitingForSelectDoubleLayer;
    class confirmForDoubleLayer;
    class waitingContinueLayer;

    /// Fails without a result that has a winner.
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    /// The page appears once the dialog has unfolded.
    void show() override;

    /// Passes a nested page's button on to the dialog.
    void handleButtonEvent(const std::string& tag);

    void pageDown();
    void pageUp();

private:
    void showWinner(const PlayerPtr& winner);
    void showFanTotals(const GameResultInfo& result);
    void showScore(const GameResultInfo& result);
    void showSpecialFan(const GameResultInfo& result);
    /// Reads the constants `name` + "Position", "Scale" and "AreaLength".
    void showNumber(ScoreLabel& label, const std::string& name, std::int64_t value, ScoreLabel::Settings settings);
    void celebrateAround(const engine::Node& flag);
    void refreshPage();

    void onNeedWinnerDouble(const Parameters& parameters, const Completion& completion);
    void onWaitOtherConfirm(const Parameters& parameters, const Completion& completion);
    void onNeedLosterDouble(const Parameters& parameters, const Completion& completion);
    void onNeedConfirmContinue(const Parameters& parameters, const Completion& completion);
    void onLevelChange(const Parameters& parameters, const Completion& completion);
    void switchPage(const std::string& constant, const Completion& completion);
    void announceLevel(int level);

    engine::Ref<Quillmere::Layer> currentPage_;
    ScoreLabel fanLabel_;
    ScoreLabel totalFanLabel_;
    ScoreLabel scoreLabel_;
    FanList fans_;
    std::size_t fanPageStart_ = 0;
    /// The player has chosen on the doubling page to go on, and is not asked again.
    bool continueChosen_ = false;
};

}  // namespace Mahjong
