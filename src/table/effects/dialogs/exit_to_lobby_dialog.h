#pragma once

#include "framework/ui/dialog.h"

namespace Mahjong {

/// Counts down and then presses "exit" for the player, unless it is closed first.
class ExitToLobbyDialog : public Quillmere::Dialog {
public:
    using Dialog::show;
    void show(const Handler& handler) override;
    void close() override;

private:
    static constexpr int kSecondsToLeave = 3;

    void onTimer();

    int secondsLeft_ = kSecondsToLeave;
};

}  // namespace Mahjong
