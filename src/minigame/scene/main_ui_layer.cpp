/*
 * Runs the controls around the game screen: it shows coins, stake and play count, and sets buttons
 * and lamps to suit the current panel. The enter methods switch panels, while update() advances
 * the lamps by a frame and repeats a held stake button. Whether the stake may change, or a new
 * balance may appear, hangs on areReelsAtRest(), which reads the Go button itself and the
 * outstanding-stake flag. Code that shows, hides or disables Go therefore steers the logic as well
 * as the picture.
 */
#include "minigame/scene/main_ui_layer.h"

#include <algorithm>
#include <utility>

#include "framework/audio/audio_manager.h"
#include "framework/bridge/shell_text.h"
#include "framework/runtime/async_call.h"
#include "game/model/coin_arithmetic.h"
#include "game/model/game_context.h"
#include "minigame/scene/stake_ladder.h"
#include "minigame/scene/zarlo_scene.h"
#include "minigame/scene/zarlo_sounds.h"
#include "minigame/stage/zarlo_keys.h"
#include "table/tiles/player_view.h"

namespace Mahjong {
namespace {

constexpr char kGoLight[] = "goButtonLight";
constexpr char kPlayTimesIcon[] = "zarloCardNumFlag";
constexpr char kAutoMark[] = "select";
/// What a held stake button repeats.
constexpr char kButtonSound[] = "buttonEffect";

constexpr float kGoLightPulseTime = 0.4f;
constexpr float kAutoPlayPause = 0.3f;
// A stake button held down repeats first at frame 16, the first multiple of 4 above 14, then at
// 20, 24 and so on.
constexpr int kFramesBeforeRepeat = 14;
constexpr int kFramesPerRepeat = 4;

}  // namespace

using namespace zarloButton;

REGISTER_CLASS(ZarloCoinsGameMainUILayer);

bool ZarloCoinsGameMainUILayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Observing::initWithConfiguration(configuration)) return false;
    initScoreLabel(cardTotalNumLabel_, "cardTotal", ScoreAlignmentType::Center, false);
    initScoreLabel(coinsNumLabel_, "coins", ScoreAlignmentType::End);
    initScoreLabel(chipsNumLabel_, "chips", ScoreAlignmentType::End);
    // The lamps are named "1" to "39" in the layout but are counted from 0 here, so lamp "1" is
    // lights_[0].
    for (int number = 1; number <= kLightCount; ++number) lights_.push_back(objectByName(std::to_string(number)));
    showPlayer();
    // A missing lamp fails the whole set-up, because lightProc() uses the pointers without
    // checking them.
    return std::ranges::count(lights_, nullptr) == 0;
}

void ZarloCoinsGameMainUILayer::showPlayer() {
    const PlayerInfo& player = *localPlayer();
    setObjectVisible(player.sex == SexType::Female ? "womanHead" : "manHead", true);
    if (auto* name = objectByName<engine::Label>("roleName")) {
        fitNickName(*name, Quillmere::convertStringFromGB2312ToUTF8(player.roleName),
                    constants().get("maxHeadNameLength", 0.0f));
    }
}

void ZarloCoinsGameMainUILayer::onEnter() {
    Observing::onEnter();
    observe(NotificationType_PlayerInfoChanged, &ZarloCoinsGameMainUILayer::onPlayerCoinsChange);
    observe(NotificationType_ZarloLoginFinished, &ZarloCoinsGameMainUILayer::onPlayerLoginInFinished);
    observe(NotificationType_ZarloChipInResult, &ZarloCoinsGameMainUILayer::onPlayerChipInResult);
    startObject(kGoLight, engine::forever(blinkIn(kGoLightPulseTime)));
    // The panel comes before the first lightProc(), as it chooses the pattern and sets its frame
    // count to 0.
    enterReelsPanel();
    lightProc();
    scheduleUpdate();
}

void ZarloCoinsGameMainUILayer::onExit() {
    // Looping sounds do not end with the layer, so the roll is stopped here; going through the
    // setter also keeps its flag in step.
    setRollSoundPlaying(false);
    Quillmere::stopEffect(kButtonSound);
    Observing::onExit();
}

void ZarloCoinsGameMainUILayer::update(float) {
    ++frameCount_;
    lightProc();
    if (!isAuto_) repeatHeldStakeButton();
}

void ZarloCoinsGameMainUILayer::setButtonsVisible(Tags tags, bool visible) {
    for (const char* tag : tags) setButtonVisible(tag, visible);
}

void ZarloCoinsGameMainUILayer::setButtonsEnabled(Tags tags, bool enabled) {
    for (const char* tag : tags) setButtonEnabled(tag, enabled);
}

void ZarloCoinsGameMainUILayer::enterReelsPanel() {
    currentPanel_ = ZarloPanel::Reels;
    setLightAni(lightAniKind::SlowChase);
    // Each return to the reels puts the stake back to the least of the player's bracket, if there
    // is one.
    initStartChips();
    initAllStartButtons();
    setChargeButtonEnable(true);
    showBalance();
}

void ZarloCoinsGameMainUILayer::enterDoubleUpPanel() {
    currentPanel_ = ZarloPanel::DoubleUp;
    setLightAni(lightAniKind::FastChase);
    hideStartButtons();
    setObjectVisible(kAutoMark, false);
    // This must follow hideStartButtons() in neither sense of visibility but resets only the
    // buttons; unlike toggleFold(), it does not pass the choice on to the double-up layer.
    setDefaultFold();
    setButtonVisible(kCollect, true);
}

void ZarloCoinsGameMainUILayer::enterPrizePanel() {
    currentPanel_ = ZarloPanel::Prize;
    hideStartButtons();
    hideFoldButtons();
}

void ZarloCoinsGameMainUILayer::showCoins(Coins coins, bool animated) {
    coins_ = coins;
    showAmount(coinsNumLabel_, "coins", coins_, animated);
}

void ZarloCoinsGameMainUILayer::showBalance() {
    const Coins balance = localPlayer()->coins;
    // An unchanged balance is not drawn again. The check for glyphs lets a first balance of 0
    // through, which equals the initial coins_ and would otherwise leave the label blank.
    if (balance != coins_ || coinsNumLabel_.glyphs().empty()) showCoins(balance);
}

void ZarloCoinsGameMainUILayer::initStartChips() {
    const auto bracket = StakeLadder(constants()).bracketOf(localPlayer()->coins);
    // Without a bracket for this balance the old stake stays, but it is still redrawn.
    setChips(bracket ? bracket->minChips : chips_);
}

void ZarloCoinsGameMainUILayer::setChips(Coins chips) {
    chips_ = chips;
    chipsNumLabel_.setScoreEx(chips_);
    reels().refreshListItemNumValues();
}

// Between Go and the server's answer a new stake would be shown, priced in the pay table and taken off the coins on
// show, while the server plays the stake that it was sent.
bool ZarloCoinsGameMainUILayer::stepChips(int direction) {
    // The bracket follows the player's balance, not the coins on show, which may lag behind it.
    const auto bracket = StakeLadder(constants()).bracketOf(localPlayer()->coins);
    if (!bracket || !areReelsAtRest()) return false;
    const Coins wanted = chips_ + direction * bracket->step;
    // A step that would cross a bound stops on it and counts as failed. With a stake of 90, a step
    // of 20 and a maximum of 100, the stake becomes 100 and the answer is false, as 110 was
    // wanted.
    setChips(direction > 0 ? std::min(wanted, bracket->maxChips) : std::max(wanted, bracket->minChips));
    return chips_ == wanted;
}

void ZarloCoinsGameMainUILayer::repeatHeldStakeButton() {
    const auto isHeld = [this](const char* tag) { return buttonOfTag(tag) && buttonOfTag(tag)->isSelected(); };
    // Letting go of both buttons sets the count back to 0, so the next press has to wait the full
    // time again.
    holdFrames_ = isHeld(kAdd) || isHeld(kSubtract) ? holdFrames_ + 1 : 0;
    if (holdFrames_ <= kFramesBeforeRepeat || holdFrames_ % kFramesPerRepeat != 0) return;
    // If both are held, Add wins. The sound is played only for a full step, so it falls silent at
    // a bound.
    if (isHeld(kAdd) ? addChips() : subChips()) playButtonSound();
}

void ZarloCoinsGameMainUILayer::setStakeOutstanding(bool outstanding) {
    stakeOutstanding_ = outstanding;
}

void ZarloCoinsGameMainUILayer::startPlay() {
    // Go is hidden before the outstanding flag is cleared. The other way round, areReelsAtRest()
    // could be true for a moment between the two.
    setButtonVisible(kGo, false);
    setButtonVisible(kStop, true);
    setButtonsEnabled({kAdd, kSubtract}, false);
    setStakeOutstanding(false);
    // This arms auto play for the spin after this one.
    autoGoFired_ = false;
    // Only the number on show drops by the stake; the player's own balance is not written here.
    showCoins(saturatedDifference(coins_, chips_), false);
}

void ZarloCoinsGameMainUILayer::initAllStartButtons() {
    setButtonsVisible({kGo, kAdd, kSubtract}, true);
    setButtonVisible(kStop, false);
    // Go needs to be both visible and enabled to count as active, so this call and the one for
    // visibility belong together. Both auto buttons are enabled, and showAutoButtons() picks which
    // of them is seen.
    setButtonsEnabled({kGo, kAdd, kSubtract, kAutoOn, kAutoOff}, true);
    setObjectVisible(kGoLight, true);
    setObjectVisible(kPlayTimesIcon, true);
    // hideStartButtons() hid these digits, and the count may have changed since, so it is set
    // afresh.
    cardTotalNumLabel_.setScoreEx(playTimes_);
    showAutoButtons();
    hideFoldButtons();
}

void ZarloCoinsGameMainUILayer::unableAllStartButtons() {
    // Go stays in sight but is disabled below, so the reels do not count as being at rest.
    setButtonVisible(kGo, true);
    setButtonVisible(kStop, false);
    setButtonsEnabled({kGo, kAdd, kSubtract, kAutoOn, kAutoOff}, false);
    setObjectVisible(kGoLight, false);
    hideFoldButtons();
}

void ZarloCoinsGameMainUILayer::hideStartButtons() {
    setButtonsVisible({kGo, kStop, kAdd, kSubtract, kAutoOn, kAutoOff}, false);
    for (const char* name : {kGoLight, kPlayTimesIcon}) setObjectVisible(name, false);
    cardTotalNumLabel_.hideNumbers();
}

void ZarloCoinsGameMainUILayer::setChargeButtonEnable(bool enable) {
    // setIsAuto() does not call this, so a change of auto play reaches the button with the next
    // call.
    setButtonEnabled(kCharge, enable && !isAuto_);
}

bool ZarloCoinsGameMainUILayer::isGoButtonActive() const {
    const engine::MenuItem* go = buttonOfTag(kGo);
    return go && go->isEnabled() && go->isVisible();
}

void ZarloCoinsGameMainUILayer::toggleFold(foldKind fold) {
    // Choosing Three twice gives Three, then None; choosing Five after Three goes straight to
    // Five.
    showFold(fold == fold_ ? foldKind::None : fold);
    doubleUp().setFoldKind(fold_);
}

void ZarloCoinsGameMainUILayer::showFold(foldKind fold) {
    fold_ = fold;
    // Each multiple shows exactly one of its two buttons. None matches no pair, so all three then
    // appear plain.
    for (const FoldPair& pair : kFolds) {
        setButtonVisible(pair.plain, pair.fold != fold_);
        setButtonVisible(pair.chosen, pair.fold == fold_);
    }
}

void ZarloCoinsGameMainUILayer::hideFoldButtons() {
    for (const FoldPair& pair : kFolds) setButtonsVisible({pair.plain, pair.chosen}, false);
    setButtonVisible(kCollect, false);
}

void ZarloCoinsGameMainUILayer::setFoldButtonsEnable(bool enable) {
    for (const FoldPair& pair : kFolds) {
        // The chosen twin is switched along with the plain one, whichever of them is visible.
        // Collect, below, does not depend on what the player can afford.
        setButtonsEnabled({pair.plain, pair.chosen}, enable && doubleUp().canAfford(pair.fold));
    }
    setButtonEnabled(kCollect, enable);
}

void ZarloCoinsGameMainUILayer::setIsAuto(bool on) {
    isAuto_ = on;
    autoRunningTime_ = 0;
    // A stake that the server refused has left the last shot spent: without this, auto play switched on again would
    // never stake.
    autoGoFired_ = false;
    showAutoButtons();
}

void ZarloCoinsGameMainUILayer::showAutoButtons() {
    setObjectVisible(kAutoMark, isAuto_);
    setButtonVisible(kAutoOn, isAuto_);
    setButtonVisible(kAutoOff, !isAuto_);
}

bool ZarloCoinsGameMainUILayer::isAutoRunningTimeUp(float elapsed) {
    autoRunningTime_ += elapsed;
    // Once it has fired, the answer stays false until startPlay(), a successful login or
    // setIsAuto() arms it again, so calling this every frame cannot stake twice for one spin.
    if (autoRunningTime_ < kAutoPlayPause || autoGoFired_) return false;
    autoRunningTime_ = 0;
    autoGoFired_ = true;
    return true;
}

void ZarloCoinsGameMainUILayer::setLightAni(lightAniKind kind) {
    lightKind_ = kind;
    // isLightOn() counts from the start of a pattern, so a new one begins at its first step.
    frameCount_ = 0;
}

void ZarloCoinsGameMainUILayer::lightProc() {
    for (int light = 0; light < kLightCount; ++light) {
        lights_[light]->setVisible(isLightOn(lightKind_, light, frameCount_));
    }
}

void ZarloCoinsGameMainUILayer::setRollSoundPlaying(bool playing) {
    // A repeated request returns here, so a loop already running is not cut off and begun again.
    if (std::exchange(isRollSoundPlaying_, playing) == playing) return;
    Quillmere::stopEffect(zarloSound::kRoll);
    if (playing) Quillmere::playEffect(zarloSound::kRoll, true);
}

bool ZarloCoinsGameMainUILayer::isOnMenuButton(engine::Point worldPoint) const {
    return std::ranges::any_of(Tags{kHelp, kRecord, kBack}, [&](const char* tag) {
        const engine::Node* button = buttonOfTag(tag);
        return button && button->containsWorldPoint(worldPoint);
    });
}

void ZarloCoinsGameMainUILayer::showPlayTimes(const Parameters& parameters) {
    playTimes_ = zarloKey::kPlayTimes.in(parameters);
    // On the other panels the digits are hidden and setting them would interfere; the count is
    // kept, and initAllStartButtons() draws it on the way back.
    if (currentPanel_ == ZarloPanel::Reels) cardTotalNumLabel_.setScoreEx(playTimes_);
}

// During a game the new balance would give the outcome away. At rest it is a prize that the server paid late, which
// would otherwise stay off the screen until the next spin, the balance there short of it.
void ZarloCoinsGameMainUILayer::onPlayerCoinsChange(const Parameters&, const Completion& completion) {
    if (areReelsAtRest()) showBalance();
    // The completion is passed on even when the balance is held back, so its owner is not left
    // waiting.
    Quillmere::callFunctionAsync(completion);
}

void ZarloCoinsGameMainUILayer::onPlayerLoginInFinished(const Parameters& parameters, const Completion& completion) {
    if (zarloKey::kLoginSuccess.in(parameters)) {
        // A stake left unanswered before the login would otherwise keep auto play from firing
        // again.
        autoGoFired_ = false;
        showPlayTimes(parameters);
        showBalance();
        initStartChips();
    }
    Quillmere::callFunctionAsync(completion);
}

void ZarloCoinsGameMainUILayer::onPlayerChipInResult(const Parameters& parameters, const Completion& completion) {
    showPlayTimes(parameters);
    Quillmere::callFunctionAsync(completion);
}

}  // namespace Mahjong
