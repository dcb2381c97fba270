#pragma once

#include "frontend/common/drop_down_dialog.h"

namespace Mahjong {

/// The newcomer's guide: pages that are dragged sideways, with a marker for each.
class GameGuideDialog final : public DropDownDialog {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    using DropDownDialog::show;
    void show(const Handler& handler) override;

private:
    void scrollLayerScrolledToPageNumber(int page);
    /// Null for a page without one.
    engine::Node* marker(int page) const;

    int currentPage_ = 0;
};

/// One page of the guide.
class GameGuideLayer final : public Quillmere::Layer {
    void onTransitionFinished() override;

    void playButtonEffect();
    void bobHint();
};

}  // namespace Mahjong
