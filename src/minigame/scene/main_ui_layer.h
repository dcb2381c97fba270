#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/model/types.h"
#include "minigame/scene/frame_lights.h"
#include "minigame/scene/zarlo_layer.h"
#include "minigame/scene/zarlo_types.h"
#include "table/tiles/observing.h"

namespace Mahjong {

/// The tags of the control layer's buttons.
namespace zarloButton {

inline constexpr char kCharge[] = "charge";
inline constexpr char kHelp[] = "help";
inline constexpr char kRecord[] = "record";
inline constexpr char kBack[] = "back";
inline constexpr char kAdd[] = "addButton";
inline constexpr char kSubtract[] = "subButton";
// Each is shown while auto play is as it says.
inline constexpr char kAutoOn[] = "autoFuncButton";
inline constexpr char kAutoOff[] = "autoFuncReverseButton";
inline constexpr char kGo[] = "goButton";
inline constexpr char kStop[] = "stopButton";
inline constexpr char kCollect[] = "collectMoneyButton";

struct FoldPair {
    foldKind fold;
    const char* plain;
    const char* chosen;
};

inline constexpr FoldPair kFolds[] = {
    {foldKind::Two, "twoButton", "twoButtonReverse"},
    {foldKind::Three, "threeButton", "threeButtonReverse"},
    {foldKind::Five, "fiveButton", "fiveButtonReverse"},
};

}  // namespace zarloButton

/// The machine around the screen: the player's coins, the stake, the lamps, and the buttons of all three panels.
class ZarloCoinsGameMainUILayer : public Observing<ZarloLayer> {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    ZarloPanel currentPanel() const { return currentPanel_; }
    /// Each puts up its panel's buttons and lamps.
    void enterReelsPanel();
    void enterDoubleUpPanel();
    void enterPrizePanel();

    /// The coins on show. They follow the game on the screen, which is behind the server until the reels rest.
    Coins coins() const { return coins_; }
    void showCoins(Coins coins, bool animated = true);
    /// Shows the balance as the server last named it.
    void showBalance();

    /// The stake.
    Coins chips() const { return chips_; }
    /// One step of the ladder. False when a bound was in the way, or the stake cannot be changed now.
    bool addChips() { return stepChips(+1); }
    bool subChips() { return stepChips(-1); }
    /// From the press of Go until the server's answer.
    bool isStakeOutstanding() const { return stakeOutstanding_; }
    void setStakeOutstanding(bool outstanding);
    /// Takes the stake from the coins on show, and offers Stop.
    void startPlay();

    void initAllStartButtons();
    void unableAllStartButtons();
    /// It stays off during auto play.
    void setChargeButtonEnable(bool enable);
    bool isGoButtonActive() const;
    /// Whether nothing is staked, spinning or waiting to be collected.
    bool areReelsAtRest() const { return isGoButtonActive() && !stakeOutstanding_; }

    foldKind fold() const { return fold_; }
    /// Chooses a multiple, or none if it was chosen already, and tells the double-up layer.
    void toggleFold(foldKind fold);
    void setDefaultFold() { showFold(foldKind::None); }
    /// Of the multiples, only those that the player can pay for are switched on.
    void setFoldButtonsEnable(bool enable);

    bool isAuto() const { return isAuto_; }
    void setIsAuto(bool on);
    /// Gathers time, and answers true once for each spin when the pause before it is over.
    bool isAutoRunningTimeUp(float elapsed);

    void setLightAni(lightAniKind kind);
    /// Starts the reels' looping sound, unless it is running, or stops it.
    void setRollSoundPlaying(bool playing);

    /// Whether a point of the window lies on Help, History or Back, which work on every panel.
    bool isOnMenuButton(engine::Point worldPoint) const;

protected:
    void onEnter() override;
    void onExit() override;
    void update(float elapsed) override;

private:
    using Tags = std::initializer_list<const char*>;

    void setButtonsVisible(Tags tags, bool visible);
    void setButtonsEnabled(Tags tags, bool enabled);
    void showPlayer();
    void initStartChips();
    void setChips(Coins chips);
    bool stepChips(int direction);
    void repeatHeldStakeButton();
    void showPlayTimes(const Parameters& parameters);
    void showAutoButtons();
    void hideStartButtons();
    void hideFoldButtons();
    void showFold(foldKind fold);
    void lightProc();

    void onPlayerCoinsChange(const Parameters& parameters, const Completion& completion);
    void onPlayerLoginInFinished(const Parameters& parameters, const Completion& completion);
    void onPlayerChipInResult(const Parameters& parameters, const Completion& completion);

    ZarloPanel currentPanel_ = ZarloPanel::Reels;
    Coins coins_ = 0;
    Coins chips_ = 0;
    bool stakeOutstanding_ = false;
    int playTimes_ = 0;
    foldKind fold_ = foldKind::None;
    int holdFrames_ = 0;

    bool isAuto_ = false;
    bool autoGoFired_ = false;
    float autoRunningTime_ = 0;

    lightAniKind lightKind_ = lightAniKind::SlowChase;
    std::int64_t frameCount_ = 0;
    std::vector<engine::Node*> lights_;
    bool isRollSoundPlaying_ = false;

    ScoreLabel cardTotalNumLabel_;
    ScoreLabel coinsNumLabel_;
    ScoreLabel chipsNumLabel_;
};

}  // namespace Mahjong
