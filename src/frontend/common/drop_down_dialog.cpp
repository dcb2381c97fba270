#include "frontend/common/drop_down_dialog.h"

#include "frontend/common/motion.h"

namespace Mahjong {
namespace {

constexpr float kLateButtonDelay = 0.5f;
constexpr float kLateButtonFadeTime = 0.4f;

}  // namespace

void DropDownDialog::show(const Handler& handler) {
    SlidingDialog::show(handler);
    for (const std::string& tag : lateButtons()) {
        setButtonVisible(tag, true);
        fadeUp(buttonOfTag(tag), kLateButtonFadeTime, kLateButtonDelay);
    }
}

void DropDownDialog::close() {
    SlidingDialog::close();
    for (const std::string& tag : lateButtons()) setButtonVisible(tag, false);
}

}  // namespace Mahjong
