#pragma once

#include "framework/ui/layer.h"

namespace Mahjong {

/// The tabs of the fan reference: for each page a button and a marker, both named by the page's index.
class FanShowButtonLayer : public Quillmere::Layer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    using Layer::hide;
    using Layer::show;
    /// Marks a page as the current one, whose button cannot be pressed.
    void show(int index) { mark(index, true); }
    void hide(int index) { mark(index, false); }

private:
    void mark(int index, bool isCurrent);
};

}  // namespace Mahjong
