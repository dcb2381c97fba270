#pragma once

#include "framework/ui/dialog.h"

namespace Mahjong {

/// A dialog that drops in from above the window and leaves the same way.
class SlidingDialog : public Quillmere::Dialog {
public:
    using Dialog::show;
    void show(const Handler& handler) override;
    void close() override;
    bool isDelayDialog() const override { return true; }

protected:
    /// In seconds.
    struct Timing {
        float slideIn;
        /// The backdrop moves with the dialog, so it stays clear until the dialog has all but arrived.
        float backdropDelay;
        float slideOut;
    };

    explicit SlidingDialog(Timing timing) : timing_(timing) {}

private:
    void clearBackdrop();

    Timing timing_;
};

}  // namespace Mahjong
