/*
 * Three panels that keep themselves up to date through notifications: the player's coins, the box
 * of free coins and the bar of shortcuts. The box holds the most state. A timer update sets
 * _seconds, a scheduled tick takes it down, and onTimeOut unlocks the button. _seconds and the
 * time of leaving are static and so outlive the layer, and the first login of the next visit takes
 * off the time spent elsewhere.
 */
#include "frontend/lobby/lobby_panels.h"

#include <utility>

#include "engine/actions.h"
#include "engine/clock.h"
#include "framework/runtime/format_text.h"
#include "frontend/common/local_player_view.h"
#include "frontend/common/mini_game_entry.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "platform/xyran_server.h"

namespace Mahjong {
namespace {

using Quillmere::formatText;

constexpr float kTopPanelLift = kWindowHeight / 4;
constexpr float kShortcutBarAway = -kWindowHeight / 3;
constexpr float kGlintPause = 10;
constexpr int kMiniGameButtonZOrder = 2;

constexpr char kCountDown[] = "countDown";
constexpr char kLeftFreeCount[] = "leftFreeCount";
constexpr int kLeftFreeCountZOrder = 1000;
constexpr float kShortestWait = 0.01f;
constexpr float kResumeDelay = 0.3f;
/// Under a second, so that no second is skipped.
constexpr float kTickInterval = 0.9f;
constexpr int kSecondsPerMinute = 60;

/// Makes a button with an animated picture play it only now and then.
void glintOccasionally(const engine::MenuItem* button) {
    engine::Node* image = button ? button->normalImage() : nullptr;
    // Fetched before the stop, after which the tag would no longer find it.
    const engine::ActionRef glint = image ? image->actionByTag(Quillmere::ButtonAnimationTag) : nullptr;
    if (!glint) return;
    image->stopActionByTag(Quillmere::ButtonAnimationTag);
    // The pause comes first in each round, so the button rests before its first glint as well.
    image->runAction(engine::forever(engine::sequence(engine::delay(kGlintPause), glint)));
}

}  // namespace

REGISTER_CLASS(LobbyPlayerInfoLayer);
REGISTER_CLASS(BuyActionLayer);
REGISTER_CLASS(LobbyNoticeLayer);

engine::Point LobbyTopPanel::awayFrom(engine::Point home) const {
    return {home.x, home.y + kTopPanelLift};
}

bool LobbyPlayerInfoLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!LobbyTopPanel::initWithConfiguration(configuration)) return false;
    scoreLabel_ = objectByName<Quillmere::NumberLabel>("scorelabel");
    glintOccasionally(buttonOfTag(kGetMoneyButton));
    if (appPayType != payType::kAlipay) setButtonVisible(kMobileButton, false);
    return true;
}

void LobbyPlayerInfoLayer::onEnter() {
    LobbyTopPanel::onEnter();
    observe(NotificationType_PlayerInfoChanged, &LobbyPlayerInfoLayer::onPlayerInfoChangedFunc);
    observe(NotificationType_LoginFinished, &LobbyPlayerInfoLayer::onLoginFinished);
    if (const auto frame = avatarFrame(*this)) setButtonFrame(kAvatarButton, frame->name());
    showNickName(*this, "nickName");
    // The notifications only report later changes, so the current balance is filled in here.
    showCoins();
}

void LobbyPlayerInfoLayer::onPlayerInfoChangedFunc(const Parameters&, const Completion& completion) {
    showCoins();
    // Only a change of the player's data animates the number; a login just sets it.
    if (scoreLabel_) scoreLabel_->showAnimated();
    Quillmere::callFunctionAsync(completion);
}

void LobbyPlayerInfoLayer::onLoginFinished(const Parameters&, const Completion& completion) {
    showCoins();
    Quillmere::callFunctionAsync(completion);
}

void LobbyPlayerInfoLayer::showCoins() {
    // Set before the buttons are placed, because their position follows from the label.
    if (scoreLabel_) scoreLabel_->setNumber(localPlayer()->coins);
    placeAfterScore(buttonOfTag(kGetMoneyButton), scoreLabel_);
    placeAfterScore(buttonOfTag(kMobileButton), scoreLabel_);
}

bool BuyActionLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!LobbyTopPanel::initWithConfiguration(configuration)) return false;
    // The box stays locked until onTimeOut, which needs either a timer update or a login that
    // finds the remaining time used up.
    setButtonEnabled(kBoxButton, false);
    setObjectVisible(kCountDown, false);
    if (engine::Node* count = objectByName(kLeftFreeCount)) count->setZOrder(kLeftFreeCountZOrder);
    return true;
}

void BuyActionLayer::onTransitionFinished() {
    LobbyTopPanel::onTransitionFinished();
    observe(NotificationType_HelpBoxTimerUpdated, &BuyActionLayer::onHelpBoxTimerUpdatedFunc);
    observe(NotificationType_LoginFinished, &BuyActionLayer::onPlayerLoginFinished);
    // Shows a count of 0 until the first timer update brings the real one.
    updateLeftFreeCount(0);
}

void BuyActionLayer::onExit() {
    // Read from the wall clock, so that the next instance of this layer can work out how long the
    // player was away.
    _timeOfLeft = engine::Clock::wall();
    LobbyTopPanel::onExit();
}

void BuyActionLayer::updateLeftFreeCount(int count) {
    const std::string frame =
        formatText(constants().text("leftFreeCountFormat", "lobby/button/leftFreeCount/leftFreeCount%1%"), count);
    // For a count of 3 the default name ends in "leftFreeCount3". A count without a picture leaves
    // the previous one in place.
    if (engine::findFrame(frame)) setSpriteFrame(kLeftFreeCount, frame);
}

void BuyActionLayer::onHelpBoxTimerUpdatedFunc(const Parameters& parameters, const Completion& completion) {
    _seconds = static_cast<float>(key::kHelpBoxTimer.in(parameters));
    updateLeftFreeCount(key::kHelpBoxLeftCount.in(parameters));
    // A remainder of a hundredth of a second or less counts as run out.
    _seconds > kShortestWait ? onTimeUpdated() : onTimeOut();
    Quillmere::callFunctionAsync(completion);
}

void BuyActionLayer::onPlayerLoginFinished(const Parameters&, const Completion& completion) {
    Quillmere::callFunctionAsync(completion);
    // A later login in the same visit, after a round's result or a purchase, would take the time away off again.
    if (std::exchange(timeAwayCounted_, true)) return;
    const double away = engine::Clock::wall() - _timeOfLeft;
    // With 30 seconds left and 50 away the count-down is over, and the server is asked for the new
    // state while the box stays locked. On the first visit both statics are 0, so the whole clock
    // reading counts as time away and leads here too.
    if (away > _seconds) {
        postGameRequest(RequestType_RequestHelpBoxTimer);
        return;
    }
    // With 300 seconds left and 120 away, the count-down goes on from 180.
    _seconds -= static_cast<float>(away);
    _seconds > kShortestWait ? afterDelay(kResumeDelay, [this] { onTimeUpdated(); }) : onTimeOut();
}

void BuyActionLayer::onTimeUpdated() {
    setButtonEnabled(kBoxButton, false);
    setObjectVisible(kCountDown, true);
    // The name of the label also names the schedule, and onTimeOut uses it to stop the ticks.
    schedule(kCountDown, kTickInterval, [this](float elapsed) { onTimer(elapsed); });
    // Writes the text now instead of after the first interval.
    onTimer(0);
}

void BuyActionLayer::onTimer(float elapsed) {
    // Subtracts the time that really passed, so the ticks need not be a second apart.
    _seconds -= elapsed;
    if (_seconds <= 0) return onTimeOut();

    // 125.7 seconds are cut to 125 and read 2 minutes and 5 seconds. A part that is zero is left
    // out, so 120 shows only the minutes, and less than a whole second shows no text.
    const auto whole = static_cast<std::int64_t>(_seconds);
    const std::int64_t minutes = whole / kSecondsPerMinute;
    const std::int64_t seconds = whole % kSecondsPerMinute;
    std::string text;
    if (minutes > 0) text += formatText(constants().text("minute", "%1%分"), minutes);
    if (seconds > 0) text += formatText(constants().text("second", "%1%秒"), seconds);
    setLabelText(kCountDown, text);
}

void BuyActionLayer::onTimeOut() {
    unschedule(kCountDown);
    // With nothing left, any time away exceeds it, so the next visit asks the server again.
    _seconds = 0;
    setButtonEnabled(kBoxButton, true);
    setObjectVisible(kCountDown, false);
}

bool LobbyNoticeLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Sliding::initWithConfiguration(configuration)) return false;
    // Quick start picks from the channel list, so the button waits for the first list of the
    // visit.
    setButtonEnabled(kQuickGameButton, false);
    setButtonVisible("adv", XyranServer::getMe().hasActivity());
    setUpMiniGameEntry(*this, kMiniGameButtonZOrder);
    return true;
}

void LobbyNoticeLayer::onEnter() {
    Sliding::onEnter();
    observe(NotificationType_ChannelListUpdated, &LobbyNoticeLayer::onGameChannelRefreshCompleted);
}

void LobbyNoticeLayer::show() {
    Sliding::show();
    // hide switches the entry off, so each show asks anew whether the mini game is offered.
    setMiniGameEntryVisible(*this, isMiniGameOffered());
}

void LobbyNoticeLayer::hide() {
    setMiniGameEntryVisible(*this, false);
    Sliding::hide();
}

engine::Point LobbyNoticeLayer::awayFrom(engine::Point home) const {
    // A fixed height below the bottom edge, not an offset from home as in LobbyTopPanel.
    return {home.x, kShortcutBarAway};
}

void LobbyNoticeLayer::onGameChannelRefreshCompleted(const Parameters&, const Completion& completion) {
    setButtonEnabled(kQuickGameButton, true);
    Quillmere::callFunctionAsync(completion);
}

}  // namespace Mahjong
