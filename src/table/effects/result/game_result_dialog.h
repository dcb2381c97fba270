#pragma once

#include <string>

#include "engine/sprite.h"
#include "framework/ui/dialog.h"
#include "table/tiles/observing.h"

namespace Mahjong {

/// Ends a round. It shows one page at a time: the winner's or the drawn round's, then perhaps the doubled start.
class GameResultDialog : public Observing<Quillmere::Dialog> {
public:
    /// How long the background takes to unfold, and so how long the first page waits.
    static constexpr float kUnfoldTime = 0.3f;

    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    using Dialog::show;
    /// Closes the dialog if there is no result.
    void show(const Handler& handler) override;

    /// Acts as if the dialog's button of that tag had been pressed.
    void handleButtonEvent(const std::string& tag) { onButtonPressed(tag); }
    void continueGame() { handleButtonEvent("continue"); }
    void exitGame() { handleButtonEvent("exitGame"); }
    void lianwangGame() { handleButtonEvent("lianwang"); }

private:
    void onNeedStartGameWithDouble(const Parameters& parameters, const Completion& completion);
    void openPage(const std::string& constant);

    engine::Sprite* backgroundSprite_ = nullptr;
    engine::Ref<Quillmere::Layer> currentPage_;
};

}  // namespace Mahjong
