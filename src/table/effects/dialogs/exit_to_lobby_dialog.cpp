/*
 * Ticks once a second while the dialog is open, and presses "exit" when the count runs out.
 */
#include "table/effects/dialogs/exit_to_lobby_dialog.h"

namespace Mahjong {
namespace {

constexpr char kCountDownTimer[] = "countDown";

}  // namespace

REGISTER_CLASS(ExitToLobbyDialog);

void ExitToLobbyDialog::show(const Handler& handler) {
    Dialog::show(handler);
    schedule(kCountDownTimer, 1.0f, [this](float) { onTimer(); });
}

void ExitToLobbyDialog::close() {
    unschedule(kCountDownTimer);
    Dialog::close();
}

void ExitToLobbyDialog::onTimer() {
    // From 3, the first two ticks show the pictures for 2 and 1, and the third goes on to leave.
    if (--secondsLeft_ > 0) return setSpriteFrame("countDown", constants().text(std::to_string(secondsLeft_)));
    unschedule(kCountDownTimer);
    // Once leaving has begun, the player can no longer cancel.
    setButtonEnabled(Quillmere::kCancelTag, false);
    onButtonPressed("exit");
}

}  // namespace Mahjong
