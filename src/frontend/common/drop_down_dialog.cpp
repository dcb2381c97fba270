#include "frontend/common/drop_down_dialog.h"

#include "frontend/common/motion.h"

namespace Mahjong {
namespace {

constexpr engine::Point kAboveScreen{0, kWindowHeight};
constexpr float kLateButtonDelay = 0.5f;
constexpr float kLateButtonFadeTime = 0.4f;

}  // namespace

void DropDownDialog::show(const Handler& handler) {
    Dialog::show(handler);
    setPosition(kAboveScreen);
    slideTo(this, {}, dropTime_);
    for (const std::string& tag : lateButtons()) {
        setButtonVisible(tag, true);
        fadeUp(buttonOfTag(tag), kLateButtonFadeTime, kLateButtonDelay);
    }
}

void DropDownDialog::close() {
    Dialog::close();
    slideTo(this, kAboveScreen, riseTime_);
    for (const std::string& tag : lateButtons()) setButtonVisible(tag, false);
}

}  // namespace Mahjong
