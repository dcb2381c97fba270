/*
 * Opens and closes a dialog by scaling its box. show() starts the zoom and shows the buttons at
 * its end; close() hides them at once, then shrinks the box and hides it. Subclasses change the
 * movement through zoomIn() and zoomOut() and add buttons in showButtons().
 */
#include "minigame/dialogs/box_dialog.h"

#include "engine/actions.h"
#include "table/effects/common/nodes.h"

namespace Mahjong {
namespace {

constexpr float kSmallestScale = 0.3f;
constexpr float kLargestScale = 0.9f;
constexpr float kRestingScale = 0.8f;
constexpr float kZoomTime = 0.3f;
constexpr float kSettleTime = 0.06f;
constexpr float kCloseTime = 0.5f;

}  // namespace

using namespace engine;

bool ZarloBoxDialog::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Dialog::initWithConfiguration(configuration)) return false;
    box_ = objectByName("bgBox");
    // Hides a subclass's buttons too, so its showButtons() only has to show the right ones.
    hideButtons();
    return box_ != nullptr;
}

// Needs the box, so call it only after initWithConfiguration() has succeeded.
Sprite* ZarloBoxDialog::addPicture(const std::string& frameName, const std::string& positionKey) {
    const auto picture = make<Sprite>(frameName);
    picture->setPosition(constants().point(positionKey));
    box_->addChild(picture);
    return picture;
}

void ZarloBoxDialog::show(const Handler& handler) {
    Dialog::show(handler);
    restart(*box_, sequence(zoomIn(*box_), call([this] { showButtons(); })));
}

void ZarloBoxDialog::close() {
    Dialog::close();
    hideButtons();
    restart(*box_, sequence(zoomOut(), engine::hide()));
}

float ZarloBoxDialog::getDelayCloseTime() const {
    // Longer than zoomOut(), which takes 0.06 + 0.3 = 0.36.
    return kCloseTime;
}

ActionRef ZarloBoxDialog::zoomIn(Node& box) const {
    // Set at once rather than by the action, which starts from this scale.
    box.setScale(kSmallestScale);
    return sequence(easeExponentialOut(scaleTo(kZoomTime, kLargestScale)), scaleTo(kSettleTime, kRestingScale));
}

ActionRef ZarloBoxDialog::zoomOut() const {
    return sequence(scaleTo(kSettleTime, kLargestScale), easeExponentialIn(scaleTo(kZoomTime, kSmallestScale)));
}

void ZarloBoxDialog::showButtons() {
    setButtonVisible(Quillmere::kDelayCloseTag, true);
}

void ZarloBoxDialog::hideButtons() {
    for (const auto& [tag, button] : buttons()) button->setVisible(false);
}

}  // namespace Mahjong
