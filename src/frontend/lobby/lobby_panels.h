#pragma once

#include "framework/widgets/number_label.h"
#include "frontend/common/sliding_layer.h"
#include "table/tiles/observing.h"

// The panels around the channel pages. They only display: the lobby binds their buttons.
namespace Mahjong {

/// A panel along the top edge, behind which it hides.
class LobbyTopPanel : public Sliding<ObservingLayer> {
    engine::Point awayFrom(engine::Point home) const override;
};

/// The player's picture, name and coins.
class LobbyPlayerInfoLayer final : public LobbyTopPanel {
public:
    static constexpr char kAvatarButton[] = "avatar";
    static constexpr char kGetMoneyButton[] = "getmoney";
    static constexpr char kMobileButton[] = "mobile";

    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

private:
    void onEnter() override;
    void onPlayerInfoChangedFunc(const Parameters& parameters, const Completion& completion);
    void onLoginFinished(const Parameters& parameters, const Completion& completion);
    void showCoins();

    Quillmere::NumberLabel* scoreLabel_ = nullptr;
};

/// The treasure box of free coins, with the time until it opens and the number of draws left.
class BuyActionLayer final : public LobbyTopPanel {
public:
    static constexpr char kBoxButton[] = "baoXiang";

    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

private:
    void onTransitionFinished() override;
    void onExit() override;
    void onHelpBoxTimerUpdatedFunc(const Parameters& parameters, const Completion& completion);
    void onPlayerLoginFinished(const Parameters& parameters, const Completion& completion);
    void updateLeftFreeCount(int count);
    void onTimeUpdated();
    void onTimer(float elapsed);
    void onTimeOut();

    /// The first login of a visit has taken the time away off the count-down, which has been running since.
    bool timeAwayCounted_ = false;

    // The count-down goes on between visits to the lobby.
    static inline float _seconds = 0;
    static inline double _timeOfLeft = 0;
};

/// The bar of shortcuts along the bottom.
class LobbyNoticeLayer final : public Sliding<ObservingLayer> {
public:
    static constexpr char kQuickGameButton[] = "quickgame";

    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    void show() override;
    void hide() override;

private:
    void onEnter() override;
    engine::Point awayFrom(engine::Point home) const override;
    void onGameChannelRefreshCompleted(const Parameters& parameters, const Completion& completion);
};

}  // namespace Mahjong
