#pragma once

#include <functional>
#include <string>

#include "desktop/views/scroll_area.h"
#include "desktop/views/view.h"

namespace desktop {

/// Stands where a web view would: it shows the bundled page as text, and of any other page its address, with a
/// button that opens it in the browser. It fetches nothing.
class WebPanel : public View {
public:
    WebPanel(engine::Rect area, std::function<void(const std::string& address)> openInBrowser);

    void load(const std::string& address);
    void setArea(engine::Rect area);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { page_->follow(touch); }
    bool onWheel(int notches) override;

private:
    engine::Rect area_;
    std::string address_;
    engine::Ref<engine::ColorLayer> paper_;
    engine::Ref<ScrollArea> page_;
    engine::MenuItem* openButton_;
};

}  // namespace desktop
