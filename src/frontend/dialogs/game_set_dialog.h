#pragma once

#include <vector>

#include "framework/ui/dialog.h"
#include "frontend/common/hosted_web_view.h"
#include "frontend/common/motion.h"

namespace Mahjong {

/// The sound switch, recommending the game, and the about page. It acts on its own buttons, so that any scene can
/// show it.
class GameSetDialog final : public Quillmere::Dialog {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    using Dialog::show;
    void show(const Handler& handler) override;
    void close() override;
    bool isDelayDialog() const override { return true; }
    float getDelayCloseTime() const override;
    void onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button) override;

private:
    void onExit() override;

    void onSoundSwitchOnButtonDown();
    void onSoundSwitchOffButtonDown();
    void onAboutUsButtonDown();
    void initAboutVisible();

    std::vector<engine::Node*> frame_;
    std::vector<engine::Node*> settingsPage_;
    std::vector<engine::Node*> switchLabels_;
    Placed onKnob_;
    Placed offKnob_;
    HostedWebView aboutView_;
    bool aboutOpened_ = false;
};

}  // namespace Mahjong
