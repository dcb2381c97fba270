#pragma once

#include <string>
#include <vector>

#include "table/effects/common/sliding_dialog.h"

namespace Mahjong {

/// A sliding dialog some of whose buttons appear only once it has landed.
class DropDownDialog : public SlidingDialog {
public:
    using Dialog::show;
    void show(const Handler& handler) override;
    void close() override;

protected:
    static constexpr float kDropTime = 0.6f;

    explicit DropDownDialog(float dropTime = kDropTime, float riseTime = kDropTime)
        : SlidingDialog({dropTime, riseTime, std::nullopt}) {}

    virtual std::vector<std::string> lateButtons() const { return {Quillmere::kDelayCloseTag}; }
};

}  // namespace Mahjong
