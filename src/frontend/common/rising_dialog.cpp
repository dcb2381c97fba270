/*
 * Lifts a dialog from below the window to its configured place while its parts and a dark shade
 * fade in, and on closing stops all that and fades it where it stands. Derived dialogs name the
 * fading parts through parts(), which is asked anew at each show and close.
 */
#include "frontend/common/rising_dialog.h"

#include "framework/ui/actions.h"
#include "frontend/common/motion.h"

namespace Mahjong {
namespace {

constexpr float kFadeTime = 0.2f;
constexpr int kShadeZOrder = -10;
constexpr std::uint8_t kShadeOpacity = 40;
constexpr float kShadeTime = 0.8f;

}  // namespace

bool RisingDialog::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Dialog::initWithConfiguration(configuration)) return false;
    // Taken before the first show, which moves the dialog away from the place it must rise to.
    homePosition_ = position();
    shade_ = engine::make<engine::ColorLayer>(engine::Color4{0, 0, 0, kShadeOpacity});
    addChild(shade_, kShadeZOrder);
    return true;
}

void RisingDialog::show(const Handler& handler) {
    Dialog::show(handler);
    for (engine::Node* part : parts()) fadeUp(part, kFadeTime);
    setPosition(0, -kWindowHeight);
    slideTo(this, homePosition_);
    shade_->setOpacity(0);
    shade_->runAction(engine::easeSineIn(engine::fadeTo(kShadeTime, kShadeOpacity)));
}

void RisingDialog::close() {
    Dialog::close();
    stopAllActions();
    // The shade's fade-in bears no tag, so fadeAway would not replace it and both would pull at
    // the opacity.
    shade_->stopAllActions();
    fadeAway(shade_, kFadeTime);
    for (engine::Node* part : parts()) fadeAway(part, kFadeTime);
    runAction(Quillmere::ActionHide::actionWithDuration(kFadeTime));
}

}  // namespace Mahjong
