/*
 * Shows pages by moving one strip that holds them all behind a window. A touch begun inside the
 * window drags the strip, and its end or cancellation slides to a whole page through moveToPage.
 * currentPage_ changes as a slide starts, so a drag is measured from the target page.
 */
#include "engine/paged_scroll_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/actions.h"
#include "engine/menu.h"

namespace engine {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kDragToTurnPage = 60;
/// The share of a drag that the pages follow beyond the first and the last one.
constexpr float kOverscrollShare = 0.3f;

}  // namespace

PagedScrollLayer::PagedScrollLayer(const std::vector<Ref<Node>>& pages, Rect viewRect)
    : viewRect_(viewRect), pageCount_(static_cast<int>(pages.size())), strip_(make<Node>()) {
    const auto window = make<Node>();
    window->setPosition(viewRect.origin);
    window->setContentSize(viewRect.size);
    window->setClipsChildren(!viewRect.isEmpty());
    window->addChild(strip_);
    addChild(window);
    for (int page = 0; page < pageCount_; ++page) {
        // A null page leaves its slot empty, so the pages after it keep their index.
        if (!pages[page]) continue;
        pages[page]->setPosition(pages[page]->position() + Point{page * kDesignSize.width, 0});
        strip_->addChild(pages[page]);
    }
    selectPage(0);
    setTouchPriority(kMenuTouchPriority);
    setTouchEnabled(true);
}

Point PagedScrollLayer::stripPosition(int page) const {
    // The window already sits at the view's origin, so subtracting it keeps pages in the layer's
    // coordinates: with an origin of (40, 100), page 0 puts the strip at (-40, -100).
    return Point{-page * kDesignSize.width, 0} - viewRect_.origin;
}

float PagedScrollLayer::draggedBy(const Touch& touch) const {
    return toLocal(touch.location).x - toLocal(touch.startLocation).x;
}

void PagedScrollLayer::selectPage(int page) {
    if (page < 0 || page >= pageCount_) return;
    currentPage_ = page;
    strip_->stopAllActions();
    strip_->setPosition(stripPosition(page));
}

void PagedScrollLayer::moveToPage(int page) {
    if (page < 0 || page >= pageCount_) return;
    currentPage_ = page;
    strip_->stopAllActions();
    strip_->runAction(sequence(easeSineOut(moveTo(kSlideSeconds, stripPosition(page))), call([this] {
                                   if (pageHandler_) pageHandler_(currentPage_);
                               })));
}

bool PagedScrollLayer::onTouchBegan(const Touch& touch) {
    // Without pages, the clamp in onTouchEnded would get an upper bound of -1 below its lower
    // bound of 0, which is undefined.
    return pageCount_ > 0 && isVisibleInTree() && viewRect_.contains(toLocal(touch.location)) &&
           !menuItemAt(*parent(), touch.location);
}

void PagedScrollLayer::onTouchMoved(const Touch& touch) {
    const float dragged = draggedBy(touch);
    const bool beyondEnd = dragged > 0 ? currentPage_ == 0 : currentPage_ == pageCount_ - 1;
    // Stopping a slide also drops its pending handler call; the slide after this touch makes one
    // instead.
    strip_->stopAllActions();
    strip_->setPosition(stripPosition(currentPage_) + Point{beyondEnd ? dragged * kOverscrollShare : dragged, 0});
}

void PagedScrollLayer::onTouchEnded(const Touch& touch) {
    const float dragged = draggedBy(touch);
    // A drag of -60 turns to the next page, 60 to the previous one, and 59 slides back.
    const int turn = std::abs(dragged) < kDragToTurnPage ? 0 : dragged < 0 ? 1 : -1;
    moveToPage(std::clamp(currentPage_ + turn, 0, pageCount_ - 1));
}

void PagedScrollLayer::onTouchCancelled(const Touch&) {
    moveToPage(currentPage_);
}

}  // namespace engine
