#pragma once

#include <optional>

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
        float slideOut;
        /// If given, the backdrop stays clear for so long while the dialog arrives, and again while it leaves.
        std::optional<float> backdropDelay;
    };

    explicit SlidingDialog(Timing timing) : timing_(timing) {}

private:
    /// False, doing nothing, unless there is a backdrop that waits for the dialog.
    bool clearBackdrop();

    Timing timing_;
};

}  // namespace Mahjong
