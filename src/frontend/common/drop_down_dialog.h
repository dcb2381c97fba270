#pragma once

#include <string>
#include <vector>

#include "framework/ui/dialog.h"

namespace Mahjong {

/// A dialog that drops in from the top of the screen and goes back up to close.
class DropDownDialog : public Quillmere::Dialog {
public:
    using Dialog::show;
    void show(const Handler& handler) override;
    void close() override;
    bool isDelayDialog() const override { return true; }

protected:
    static constexpr float kDropTime = 0.6f;

    explicit DropDownDialog(float dropTime = kDropTime, float riseTime = kDropTime)
        : dropTime_(dropTime), riseTime_(riseTime) {}

    /// The buttons that appear only once the dialog has landed.
    virtual std::vector<std::string> lateButtons() const { return {Quillmere::kDelayCloseTag}; }

private:
    float dropTime_;
    float riseTime_;
};

}  // namespace Mahjong
