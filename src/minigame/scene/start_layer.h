#pragma once

#include <array>

#include "minigame/scene/zarlo_layer.h"
#include "minigame/scene/zarlo_types.h"

namespace Mahjong {

/// The three reels and the pay table. The server has decided a spin before it starts.
class ZarloCoinsGameStartLayer : public ZarloLayer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    /// Takes the screen back after a double-up or a prize.
    void show() override;

    /// Spins, and stops by itself on the scene's award.
    void startPlay();
    /// Stops the reels in the next frame.
    void stopPlay();

    /// Shows what each line pays for the present stake.
    void refreshListItemNumValues();
    /// The symbol won; None when the reels differ.
    gambleKind currentGambleKind() const { return currentGambleKind_; }

protected:
    void onEnter() override;
    void update(float elapsed) override;

private:
    using Line = std::array<gambleKind, kReelCount>;

    static Line randomLosingLine();
    void stopOnWin(gambleKind kind);
    void stopOnLoss();
    void showGambleKind(gambleKind kind);
    void showLine(const Line& line);
    void showGambleLight();
    void showListLight(gambleKind kind);
    void hideLights();
    void handOver();

    std::array<ScoreLabel, kPayRowCount> listItemLabels_;
    gambleKind currentGambleKind_ = gambleKind::None;
    float spinTime_ = 0;
};

}  // namespace Mahjong
