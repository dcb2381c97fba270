#pragma once

#include "minigame/dialogs/box_dialog.h"

namespace Mahjong {

/// Why the player may not go on.
enum class ChargeGuideMode { TooFewCoins, LostTooMuch, Unavailable };

/// Stops play and offers the ways out. The scene shows it again for as long as its reason holds.
class ZarloCoinsGameChargeGuideDialog : public ZarloBoxDialog {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    using ZarloBoxDialog::show;
    /// `mode` is a ChargeGuideMode.
    void show(const Handler& handler, int mode, bool, int) override;
    float getDelayCloseTime() const override;
    void onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button) override;

private:
    engine::ActionRef zoomIn(engine::Node& box) const override;
    engine::ActionRef zoomOut() const override;
    void showButtons() override;
    void showChargeButtons();

    ChargeGuideMode mode_ = ChargeGuideMode::TooFewCoins;
};

}  // namespace Mahjong
