#pragma once

#include "game/model/types.h"
#include "minigame/scene/zarlo_layer.h"
#include "minigame/scene/zarlo_types.h"

namespace Mahjong {

/// A lion that can be picked, with its button and the light behind that.
struct ZarloChoice {
    gambleKind zarlo;
    const char* button;
    const char* light;
};

inline constexpr ZarloChoice kZarloChoices[] = {
    {gambleKind::ColorfulZarlo, "zarloColorfulButton", "zarloColorfulButtonLight"},
    {gambleKind::GrayZarlo, "zarloGrayButton", "zarloGrayButtonLight"},
};

/// The double-up: the winnings are staked on one of two lions, again and again, until they are collected. A lost
/// stake is put up anew from the player's coins for as long as those cover it.
class ZarloCoinsGameSelectLayer : public ZarloLayer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    /// Starts a double-up of the scene's award.
    void show() override;
    /// Shows the award alone, behind a prize that is paid without a double-up.
    void showAsBackdrop();

    /// What is at stake before any multiple.
    Coins resultMoney() const { return resultMoney_; }
    /// Also ends the multiple.
    void setResultMoneyNum(Coins money);
    /// The doubles won in a row.
    int starCount() const { return starCount_; }

    bool canAfford(foldKind fold) const { return baseCoins_ >= extraStakeOf(fold); }
    /// Shows the stake raised by the multiple, and the coins lowered by what that costs.
    void setFoldKind(foldKind fold);

    /// The player's pick. Nothing more happens until `settlePick`.
    void setUserGambleKindSelect(gambleKind zarlo);
    bool isPickPending() const { return userGambleKind_ != gambleKind::None; }
    /// Reveals the server's answer to the pick: the new winnings, or 0.
    void settlePick(Coins award);

    void collectMoney();

protected:
    void update(float elapsed) override;

private:
    Coins extraStakeOf(foldKind fold) const;
    Coins wholeStake() const;
    void showAward();

    void offerPick();
    void showDownGamblePic(gambleKind zarlo);
    void win(Coins award);
    void lose();
    void wingsFlyOver();
    void gotoResultLayer();

    void showRevealFrame(gambleKind zarlo);
    void setChoiceVisible(const ZarloChoice& choice, bool visible);
    void showZarloButtonAndLights();
    void hideZarloButtonAndLights();
    void hideOutcome();
    void setStarSlotsVisible(bool visible);
    void showWings();

    ScoreLabel resultMoneyLabel_;
    engine::Ref<engine::Node> wingNode_;

    Coins resultMoney_ = 0;
    /// The player's coins before the cost of a multiple.
    Coins baseCoins_ = 0;
    foldKind foldKind_ = foldKind::None;
    int starCount_ = 0;
    /// Seconds since the pick was offered.
    float pickTime_ = 0;
    gambleKind userGambleKind_ = gambleKind::None;
    /// The lion that was revealed last.
    gambleKind sysGambleKind_ = gambleKind::GrayZarlo;
};

}  // namespace Mahjong
