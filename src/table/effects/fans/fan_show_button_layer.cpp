/*
 * Turns a page index into the name that its marker and button share, and switches the two in
 * opposition: a visible marker goes with a disabled button.
 */
#include "table/effects/fans/fan_show_button_layer.h"

#include "table/effects/common/nodes.h"
#include "table/effects/fans/fan_show_layer.h"

namespace Mahjong {

REGISTER_CLASS(FanShowButtonLayer);

bool FanShowButtonLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    for (int index = 0; index < kFanPageCount; ++index) {
        // No page is current yet, so each tab starts unmarked and pressable.
        hide(index);
        enlargeTouchArea(buttonOfTag(std::to_string(index)));
    }
    return true;
}

void FanShowButtonLayer::mark(int index, bool isCurrent) {
    const std::string name = std::to_string(index);
    setObjectVisible(name, isCurrent);
    setButtonEnabled(name, !isCurrent);
}

}  // namespace Mahjong
