#pragma once

#include <vector>

#include "framework/ui/dialog.h"

namespace Mahjong {

/// A dialog that rises from below under a shade of its own, and fades where it stands to close.
class RisingDialog : public Quillmere::Dialog {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    using Dialog::show;
    void show(const Handler& handler) override;
    void close() override;
    bool isDelayDialog() const override { return true; }

protected:
    /// What fades in and out.
    virtual std::vector<engine::Node*> parts() const = 0;

private:
    engine::Ref<engine::ColorLayer> shade_;
    engine::Point homePosition_;
};

}  // namespace Mahjong
