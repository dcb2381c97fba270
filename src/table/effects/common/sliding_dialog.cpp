/*
 * Slides a dialog between its resting place and one window height above it, while the backdrop
 * fades in separately after a delay. Without a backdrop or a delay, only the dialog moves.
 */
#include "table/effects/common/sliding_dialog.h"

#include "table/effects/common/nodes.h"

namespace Mahjong {
namespace {

using namespace engine;

constexpr Point kAboveWindow{0, kDesignSize.height};
constexpr float kBackdropFadeTime = 0.4f;
constexpr std::uint8_t kBackdropOpacity = 100;

}  // namespace

void SlidingDialog::show(const Handler& handler) {
    Dialog::show(handler);
    setPosition(kAboveWindow);
    runAction(easeExponentialOut(moveTo(timing_.slideIn, {})));
    if (clearBackdrop()) {
        backLayer()->runAction(
            sequence(delay(*timing_.backdropDelay), easeSineIn(fadeTo(kBackdropFadeTime, kBackdropOpacity))));
    }
}

void SlidingDialog::close() {
    Dialog::close();
    // Restarting stops a slide-in that is still under way, which would otherwise pull against this
    // move.
    restart(*this, easeExponentialOut(moveTo(timing_.slideOut, kAboveWindow)));
    clearBackdrop();
}

bool SlidingDialog::clearBackdrop() {
    if (!backLayer() || !timing_.backdropDelay) return false;
    // A fade still waiting for its delay would darken the backdrop again after an early close.
    backLayer()->stopAllActions();
    backLayer()->setOpacity(0);
    return true;
}

}  // namespace Mahjong
