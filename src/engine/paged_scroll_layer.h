#pragma once

#include <functional>
#include <vector>

#include "engine/layer.h"

namespace engine {

/// Pages side by side, one window wide each, that the finger drags and that settle on a whole page.
/// Buttons on the pages and beside the layer keep their touches.
class PagedScrollLayer : public Layer {
public:
    /// Drags begin only inside `viewRect`, in this layer's coordinates, and the pages show only there.
    PagedScrollLayer(const std::vector<Ref<Node>>& pages, Rect viewRect);

    Rect viewRect() const { return viewRect_; }
    /// Shows a page at once, without telling the handler.
    void selectPage(int page);
    /// Slides to a page and then tells the handler.
    void moveToPage(int page);
    void setPageHandler(std::function<void(int page)> handler) { pageHandler_ = std::move(handler); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    Point stripPosition(int page) const;
    float draggedBy(const Touch& touch) const;

    Rect viewRect_;
    int pageCount_;
    int currentPage_ = 0;
    Ref<Node> strip_;
    std::function<void(int)> pageHandler_;
};

}  // namespace engine
