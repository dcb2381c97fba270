#pragma once

#include "table/tiles/observing.h"
#include "table/tiles/score_label.h"
#include "table/tiles/side.h"

namespace Mahjong {

/// The marks that stay beside a seat for the rest of a round: ting, the doubled fan value, the starting multiple.
class GamePlayEffect_DoubleEffectLayer : public ObservingLayer {
public:
    /// Fails without "scoreAreaLength" or one of its sprites.
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    void resetStatus();

private:
    struct Marks {
        engine::Sprite* fan = nullptr;
        engine::Sprite* fire = nullptr;
        engine::Sprite* ting = nullptr;
        engine::Sprite* multiple = nullptr;
        ScoreLabel doubledFans;
    };

    void onGameWillStart(const Parameters& parameters, const Completion& completion);
    void onBreakPlayBegin(const Parameters& parameters, const Completion& completion);
    void onNeedDisplayEventFunc(const Parameters& parameters, const Completion& completion);
    void onPlayerRequestDouble(const Parameters& parameters, const Completion& completion);

    /// Also takes back a scale that a wide value made smaller. The first labels are ivory, those of every reset gold.
    void resetLabels(bool plainFamily);
    void showDoubling(const PlayerInfo& player);

    BySide<Marks> marks_;
    float scoreAreaLength_ = 0;
};

}  // namespace Mahjong
