#pragma once

#include <string>

#include "desktop/views/view.h"

namespace desktop {

/// The one notice of work under way, or of how it ended.
class WaitingIndicator : public View {
public:
    enum class Outcome { Success, Error };

    static constexpr double kUsualSeconds = 2;

    WaitingIndicator();

    /// A modal indicator keeps touches and keys from the game until it goes.
    void showWaiting(const std::string& text, bool modal);
    void showOutcome(Outcome outcome, const std::string& text, double seconds = kUsualSeconds);
    void setText(const std::string& text);
    /// Takes away the notice of how something ended; work under way stays in view.
    void closeOutcome();

    bool onTouchBegan(const engine::Touch&) override { return backdrop_->isVisible(); }

private:
    void present(std::string_view iconFrame, const std::string& text, bool modal);

    engine::Ref<engine::ColorLayer> backdrop_;
    engine::Sprite* ground_;
    engine::Sprite* icon_;
    engine::Label* label_;
    bool showsOutcome_ = false;
};

}  // namespace desktop
