#pragma once

#include <vector>

#include "minigame/scene/zarlo_layer.h"

namespace Mahjong {

/// The prize: coins and money pockets rain into stacks and fly to the player's purse, the more the larger the prize.
/// A tap skips the rain, a second hurries the collection and a third ends it. It only shows; the server pays.
class ZarloCoinsGameResultLayer : public ZarloLayer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    /// Plays the show for the double-up layer's winnings, and then returns to the reels.
    void show() override;

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void update(float elapsed) override;

private:
    struct Tier;
    enum class Phase { Raining, Collecting, Hurrying, Over };
    struct Treasure {
        engine::Ref<engine::Sprite> sprite;
        engine::Point target;
    };

    void showExtraRewardsWords(int doublesWon);
    void rainCoins(const Tier& tier);
    void rainPockets(const Tier& tier);
    void drop(const Treasure& treasure, float fromHeight, const engine::ActionRef& fall, bool isLast);
    void skipRain();

    void collectCoinsAni();
    void collectRow();
    void collectPockets();
    void collectOver();
    void gotoStartLayer();

    /// By row from the bottom; a row leaves this when it is collected.
    std::vector<std::vector<Treasure>> coinRows_;
    std::vector<Treasure> pockets_;
    /// The parent of everything that one show puts on the screen.
    engine::Ref<engine::Node> heap_;
    Phase phase_ = Phase::Over;
    int collectFrameCount_ = 0;
};

}  // namespace Mahjong
