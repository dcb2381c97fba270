/*
 * Builds the guide as a scroll layer of configured pages and marks the current page by the size of
 * its marker. The scroll layer reports each page change to the dialog, which shrinks the old
 * marker, moves currentPage_ on and grows the new one, in that order. The pages themselves start
 * their animations when their transition has finished.
 */
#include "frontend/dialogs/game_guide_dialog.h"

#include "engine/actions.h"
#include "engine/paged_scroll_layer.h"
#include "framework/runtime/format_text.h"
#include "framework/ui/frame_animation.h"

namespace Mahjong {
namespace {

// Has to match the "page1", "page2" and further markers of the layout, since show shrinks only
// this many.
constexpr int kMarkerCount = 3;
constexpr float kSmallMarker = 0.5f;
constexpr float kMarkerTime = 0.3f;
constexpr float kFirstMarkerDelay = 0.5f;
constexpr float kBobTime = 0.2f;
/// Of the hint's height.
constexpr float kBobShare = 0.25f;

void resize(engine::Node* marker, float scale, float delay = 0) {
    if (!marker) return;
    // A quick drag can pass a page while its marker is still growing; without the stop, that
    // growth would run against the shrinking.
    marker->stopAllActions();
    marker->runAction(engine::sequence(engine::delay(delay), engine::scaleTo(kMarkerTime, scale)));
}

}  // namespace

REGISTER_CLASS(GameGuideDialog);
REGISTER_CLASS(GameGuideLayer);

bool GameGuideDialog::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!DropDownDialog::initWithConfiguration(configuration)) return false;

    std::vector<engine::Ref<engine::Node>> pages;
    for (const Quillmere::ConfigTree& entry : constants().child("guideLayer")) {
        const engine::Ref<Layer> page = layerWithConfiguration(entry.value());
        // An entry that yields no layer is passed over, so page numbers count the pages built, not
        // the configured entries.
        if (!page) continue;
        addHandlerForAllButton(page);
        pages.push_back(page);
    }
    const auto scroll = engine::make<engine::PagedScrollLayer>(pages, constants().rect("touchArea"));
    scroll->setPageHandler([this](int page) { scrollLayerScrolledToPageNumber(page); });
    // Behind the close button, which overlaps the pages' corner.
    addChild(scroll, -1);
    return true;
}

void GameGuideDialog::show(const Handler& handler) {
    DropDownDialog::show(handler);
    for (int page = 0; page < kMarkerCount; ++page) {
        if (engine::Node* node = marker(page)) node->setScale(kSmallMarker);
    }
    // currentPage_ is not reset on show, so this is the page last looked at and not necessarily
    // the first.
    resize(marker(currentPage_), 1, kFirstMarkerDelay);
}

void GameGuideDialog::scrollLayerScrolledToPageNumber(int page) {
    // Also leaves the delayed first growth from show undisturbed when the page already shown is
    // reported again.
    if (page == currentPage_) return;
    resize(marker(currentPage_), kSmallMarker);
    currentPage_ = page;
    resize(marker(currentPage_), 1);
}

engine::Node* GameGuideDialog::marker(int page) const {
    // Pages count from 0 and the layout's names from 1, so page 0 has the marker "page1".
    return objectByName(Quillmere::formatText("page%1%", page + 1));
}

void GameGuideLayer::onTransitionFinished() {
    Layer::onTransitionFinished();
    playButtonEffect();
    bobHint();
}

void GameGuideLayer::playButtonEffect() {
    const auto* shimmer = objectByName<Quillmere::IFrameAnimation>("buttonEffect");
    const auto sprite = shimmer ? shimmer->spriteOfFrame(0) : nullptr;
    if (!sprite) return;
    sprite->runAction(engine::forever(shimmer->animateAction()));
    // Only the start button shows it.
    engine::Node* button = buttonOfTag("guideStart");
    if (!button) return;
    sprite->setAnchorPoint(engine::kAnchorCenter);
    sprite->setPosition(button->contentSize().center());
    button->addChild(sprite);
}

void GameGuideLayer::bobHint() {
    engine::Node* hint = objectByName("smillSprite");
    if (!hint) return;
    // Both ends are worked out now, from the resting place, so the hint swings about it without
    // drifting. One that is 40 high and rests at y 100 moves between 110 and 90.
    const engine::Point lift{0, hint->contentSize().height * kBobShare};
    hint->runAction(engine::forever(engine::sequence(engine::moveTo(kBobTime, hint->position() + lift),
                                                     engine::moveTo(kBobTime, hint->position() - lift))));
}

}  // namespace Mahjong
