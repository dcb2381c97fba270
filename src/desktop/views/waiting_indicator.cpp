/*
 * Shows one notice that either waits with a spinning icon or reports an outcome and takes itself
 * away. Both modes reuse the same backdrop, ground, icon and label. Each passes through present(),
 * which resets what the other left behind and opens the view if needed, and then sets its own
 * scale, position and action.
 */
#include "desktop/views/waiting_indicator.h"

#include <algorithm>

#include "engine/actions.h"

namespace desktop {
namespace {

using namespace engine;

constexpr std::uint8_t kBackdropOpacity = 90;
constexpr float kFontSize = 20;
constexpr Size kTextRoom{300, 72};
constexpr float kIconRoom = 56;
constexpr float kSecondsPerTurn = 1.1f;
constexpr float kFullTurn = 360;
/// The player goes on while an outcome shows, so it keeps to the top, clear of the buttons.
constexpr float kOutcomeTop = kDesignSize.height - 2;
constexpr float kOutcomeScale = 0.75f;

}  // namespace

WaitingIndicator::WaitingIndicator()
    : View(Depth::Indicator), backdrop_(make<ColorLayer>(withOpacity(kBlack, kBackdropOpacity))) {
    setName("waitingIndicator");
    addChild(backdrop_);
    ground_ = addSprite("shell/toast", kWindowCenter);
    icon_ = addSprite("shell/spinner", kWindowCenter);
    label_ = addLabel(make<Label>("", kFontSize, Size{kTextRoom.width, 0}), kWindowCenter, kIvory);
    label_->setAnchorPoint({0, 0.5f});
}

void WaitingIndicator::showWaiting(const std::string& text, bool modal) {
    present("shell/spinner", text, modal);
    showsOutcome_ = false;
    setPosition({});
    setScale(1);
    icon_->runAction(forever(rotateBy(kSecondsPerTurn, kFullTurn)));
}

void WaitingIndicator::showOutcome(Outcome outcome, const std::string& text, double seconds) {
    present(outcome == Outcome::Success ? "shell/success" : "shell/notice", text, false);
    showsOutcome_ = true;
    setScale(kOutcomeScale);
    // The ground keeps its top edge at kOutcomeTop after scaling: one 80 high is drawn 60 high, so
    // its centre goes 30 below that edge. This has to follow present(), because setText() may have
    // stretched the ground.
    setPositionY(kOutcomeTop - kWindowCenter.y - kOutcomeScale * ground_->boundingBox().size.height / 2);
    runAction(sequence(delay(static_cast<float>(seconds)), removeSelf()));
}

void WaitingIndicator::setText(const std::string& text) {
    label_->setText(text);
    const Size size = label_->textSize();
    // Icon and text are centred as one block: with text 144 wide the block is 200, so it starts
    // 100 left of the centre and the text 44 left of it.
    const float left = kWindowCenter.x - (kIconRoom + size.width) / 2;
    icon_->setPositionX(left + icon_->contentSize().width / 2);
    label_->setPositionX(left + kIconRoom);
    // A long text makes the ground grow, because a smaller font could not be read at an outcome's scale.
    ground_->setScaleY(std::max(1.f, size.height / kTextRoom.height));
}

void WaitingIndicator::closeOutcome() {
    if (showsOutcome_) close();
}

void WaitingIndicator::present(std::string_view iconFrame, const std::string& text, bool modal) {
    cleanup();
    icon_->setFrame(iconFrame);
    icon_->setRotation(0);
    setText(text);
    // The backdrop's visibility is also what onTouchBegan() answers, so hiding it lets touches
    // through.
    backdrop_->setVisible(modal);
    setCapturesKeyboard(modal);
    if (!parent()) open();
}

}  // namespace desktop
