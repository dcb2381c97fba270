/*
 * Runs the double-up as a round of offers. offerPick opens a time window that update counts down;
 * a pick stops the count until the scene hands the server's answer to settlePick, which goes on to
 * win or lose. A callback at the end of the win or loss animation makes the next offer, unless the
 * coins no longer cover a lost stake, which leads back to the reels. Collecting, waiting too long
 * or an eighth star leads to the prize. The stake, its multiple and the base coins determine the
 * displayed amounts together, so the order in which they change matters.
 */
#include "minigame/scene/select_layer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/audio/audio_manager.h"
#include "framework/runtime/format_text.h"
#include "game/model/coin_arithmetic.h"
#include "minigame/scene/zarlo_scene.h"
#include "minigame/scene/zarlo_sounds.h"
#include "table/effects/common/nodes.h"

namespace Mahjong {
namespace {

using Quillmere::formatText;

constexpr char kWindow[] = "gambleWindow";
constexpr char kHint[] = "hint";
constexpr char kDim[] = "gambleFrame1_dim";
constexpr char kRevealLight[] = "gamble1UpLight";
constexpr char kWinBanner[] = "win";
constexpr char kLoseBanner[] = "lose";

constexpr float kPickTime = 10;
constexpr int kMostStars = 8;
constexpr float kChoiceBlinkTime = 0.2f;

// A stamp takes 0.39 seconds: this delay of 0.1, and five steps that add up to 0.29.
constexpr float kStampDelay = 0.1f;
constexpr std::array kStampTimes{0.1f, 0.08f, 0.06f, 0.03f, 0.02f};

/// A star or a banner comes down large, and shivers to its size.
struct Stamp {
    float startScale;
    std::array<float, kStampTimes.size()> scales;

    engine::ActionRef action() const {
        std::vector steps{engine::delay(kStampDelay)};
        for (std::size_t step = 0; step < scales.size(); ++step) {
            steps.push_back(engine::scaleTo(kStampTimes[step], scales[step]));
        }
        return engine::sequence(steps);
    }

    // An object that the layout lacks is skipped. The large scale is set before the object is
    // shown, so it never appears at its old size.
    void pressOn(engine::Node* object) const {
        if (!object) return;
        object->setScale(startScale);
        object->setVisible(true);
        restart(*object, action());
    }
};

// The last scale is the one that stays: a star rests at 0.42 of its picture's size, a banner at
// full size.
constexpr Stamp kStarStamp{3, {0.22f, 0.62f, 0.32f, 0.52f, 0.42f}};
constexpr Stamp kBannerStamp{4, {0.8f, 1.2f, 0.9f, 1.1f, 1.0f}};

constexpr int kWingsZOrder = 2;
constexpr float kWingGap = 50;
constexpr float kWingBeatDegrees = 45;
constexpr float kWingBeatTime = 0.3f;
constexpr float kTakeOffDelay = 0.2f;
constexpr engine::Point kUpLeft{-25, 25};
constexpr engine::Point kUpRight{25, 25};

gambleKind otherZarlo(gambleKind zarlo) {
    return zarlo == gambleKind::GrayZarlo ? gambleKind::ColorfulZarlo : gambleKind::GrayZarlo;
}

// The right wing is the same picture mirrored, and it turns the opposite way, so that the pair
// beats symmetrically. A beat there and back takes 0.6 seconds.
engine::Ref<engine::Sprite> beatingWing(engine::Point place, bool onRight) {
    using namespace engine;
    const auto wing = make<Sprite>("zarloCoinsGame/frames/wing");
    const float degrees = onRight ? kWingBeatDegrees : -kWingBeatDegrees;
    wing->setPosition(place);
    wing->setFlipX(onRight);
    wing->runAction(forever(sequence(rotateBy(kWingBeatTime, degrees), rotateBy(kWingBeatTime, -degrees))));
    return wing;
}

// Takes 1.1 seconds, the delay of 0.2 and three moves of 0.3, and ends 25 to the left of the start
// and 75 above it. The wings and the digits share it, and so rise together.
engine::ActionRef flutterUp() {
    using namespace engine;
    return sequence(delay(kTakeOffDelay), moveBy(kWingBeatTime, kUpLeft), moveBy(kWingBeatTime, kUpRight),
                    moveBy(kWingBeatTime, kUpLeft));
}

}  // namespace

REGISTER_CLASS(ZarloCoinsGameSelectLayer);

bool ZarloCoinsGameSelectLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!ZarloLayer::initWithConfiguration(configuration)) return false;
    initScoreLabel(resultMoneyLabel_, "resultMoney", ScoreAlignmentType::Start);
    return true;
}

void ZarloCoinsGameSelectLayer::show() {
    effects().setFireworksEnabled(false);
    showAward();
    controls().enterDoubleUpPanel();
    // Multiples are subtracted from this base and not from the coins on display, so that switching
    // between them does not add up their costs.
    baseCoins_ = controls().coins();
    setObjectVisible(kWindow, true);
    setStarSlotsVisible(true);
    offerPick();
}

void ZarloCoinsGameSelectLayer::showAsBackdrop() {
    showAward();
    setObjectVisible(kWindow, false);
    setStarSlotsVisible(false);
    hideZarloButtonAndLights();
    hideOutcome();
    stopObject(kDim);
}

// Nothing of an earlier double-up may remain.
void ZarloCoinsGameSelectLayer::showAward() {
    setVisible(true);
    starCount_ = 0;
    for (int star = 1; star <= kMostStars; ++star) stopObject(formatText("goldStar%1%", star));
    // The reels keep the won symbol after they stop, so it can still be read here once they have
    // handed over.
    for (int number = 1; number <= kSymbolCount; ++number) {
        for (int place = 1; place <= kReelCount; ++place) {
            setObjectVisible(formatText("gamblePic%1%_%2%", number, place),
                             number == layoutNumberOf(reels().currentGambleKind()));
        }
    }
    setResultMoneyNum(scene().awardMoney());
}

// The stake itself comes from the winnings, so only the rest is paid from the player's coins: at a
// multiple of 2, a stake of 1,000 costs 1,000 more and makes a whole stake of 2,000.
Coins ZarloCoinsGameSelectLayer::extraStakeOf(foldKind fold) const {
    return saturatedProduct(resultMoney_, multipleOf(fold) - 1);
}

Coins ZarloCoinsGameSelectLayer::wholeStake() const {
    return saturatedProduct(resultMoney_, multipleOf(foldKind_));
}

// Leaves the coins on display and their base alone, so a multiple that was really staked must be
// taken off the base before this clears it.
void ZarloCoinsGameSelectLayer::setResultMoneyNum(Coins money) {
    resultMoney_ = money;
    foldKind_ = foldKind::None;
    resultMoneyLabel_.setScoreEx(money);
}

void ZarloCoinsGameSelectLayer::setFoldKind(foldKind fold) {
    foldKind_ = fold;
    controls().showCoins(saturatedDifference(baseCoins_, extraStakeOf(fold)));
    resultMoneyLabel_.setScoreEx(wholeStake());
}

void ZarloCoinsGameSelectLayer::offerPick() {
    controls().setRollSoundPlaying(true);
    controls().setFoldButtonsEnable(true);
    hideOutcome();
    startDim(kDim);
    showZarloButtonAndLights();
    // Must go back to 0 before the updates start: collecting leaves the clock at its end, and the
    // new offer would close in its first frame.
    pickTime_ = 0;
    scheduleUpdate();
}

void ZarloCoinsGameSelectLayer::update(float elapsed) {
    pickTime_ += elapsed;
    if (pickTime_ >= kPickTime) return gotoResultLayer();
    // Eight stars are the most: the pick goes again at once, and the next frame collects.
    if (starCount_ == kMostStars) {
        // Without the buttons no pick can slip into the frame that remains, stop the timer and
        // stake the winnings once more.
        hideZarloButtonAndLights();
        collectMoney();
    }
}

// Only moves the clock to its end; update does the rest. While a pick is out the updates are off,
// and the next offer starts the clock anew, so a call then has no effect.
void ZarloCoinsGameSelectLayer::collectMoney() {
    pickTime_ = kPickTime;
}

// The pick waits for the server's answer: ten seconds on, the timer would reveal the last answer in its place.
void ZarloCoinsGameSelectLayer::setUserGambleKindSelect(gambleKind zarlo) {
    unscheduleUpdate();
    // From here the pick counts as pending, and the scene passes on a bet result only while it
    // does.
    userGambleKind_ = zarlo;
    for (const ZarloChoice& choice : kZarloChoices) {
        setButtonEnabled(choice.button, false);
        setChoiceVisible(choice, choice.zarlo == zarlo);
    }
}

// The server does not know the pick: it says won or lost, and the lion is chosen to agree.
void ZarloCoinsGameSelectLayer::settlePick(Coins award) {
    // Clearing the pick as it is read makes the scene ignore a second answer to it.
    const gambleKind picked = std::exchange(userGambleKind_, gambleKind::None);
    showDownGamblePic(award != 0 ? picked : otherZarlo(picked));
    if (award == 0) return lose();
    win(award);
}

void ZarloCoinsGameSelectLayer::showDownGamblePic(gambleKind zarlo) {
    sysGambleKind_ = zarlo;
    controls().setRollSoundPlaying(false);
    stopObject(kDim);
    showRevealFrame(zarlo);
}

void ZarloCoinsGameSelectLayer::win(Coins award) {
    if (foldKind_ != foldKind::None) effects().setFireworksEnabled(true);
    // Uses the old stake and multiple, both of which the next line replaces. With a base of 5,000,
    // a stake of 1,000 and a multiple of 2, the base drops to 4,000.
    baseCoins_ = saturatedDifference(baseCoins_, extraStakeOf(foldKind_));
    setResultMoneyNum(award);
    controls().setDefaultFold();

    starCount_ = std::min(starCount_ + 1, kMostStars);
    kStarStamp.pressOn(objectByName(formatText("goldStar%1%", starCount_)));
    kBannerStamp.pressOn(objectByName(kWinBanner));
    // The first star plays the first sound; once the stars outnumber the sounds, the last one
    // repeats.
    Quillmere::playEffect(zarloSound::kBetWins[std::min<std::size_t>(starCount_, zarloSound::kBetWins.size()) - 1]);
    startObject(kRevealLight, engine::sequence(winFlash(), engine::call([this] { offerPick(); })));
}

// The stake and its multiple are kept, as wingsFlyOver needs both to tell whether the player can
// put them up again.
void ZarloCoinsGameSelectLayer::lose() {
    effects().setFireworksEnabled(false);
    kBannerStamp.pressOn(objectByName(kLoseBanner));
    showWings();
    Quillmere::playEffect(zarloSound::kBetLose);
}

void ZarloCoinsGameSelectLayer::showWings() {
    using namespace engine;
    const Point left = constants().point("wingPosition");
    wingNode_ = make<Node>();
    wingNode_->addChild(beatingWing(left, false));
    wingNode_->addChild(beatingWing(left + Point{resultMoneyLabel_.size().width + kWingGap, 0}, true));
    addChild(wingNode_, kWingsZOrder);
    // The wings vanish after 1.1 seconds, and the further 0.3 lets the digits finish fading before
    // the stake is put up again.
    wingNode_->runAction(sequence(flutterUp(), engine::hide(), delay(kWingBeatTime), call([this] { wingsFlyOver(); })));
    for (const auto& glyph : resultMoneyLabel_.glyphs()) {
        restart(*glyph, sequence(flutterUp(), spawn(moveBy(kWingBeatTime, kUpRight), fadeTo(kWingBeatTime, 0))));
    }
}

void ZarloCoinsGameSelectLayer::wingsFlyOver() {
    std::exchange(wingNode_, nullptr)->removeFromParent();
    // The lost stake no longer comes from winnings, so the coins must cover all of it. With 5,000
    // coins, a stake of 1,000 and a multiple of 2, the 2,000 are covered: the base becomes 4,000
    // and the display shows 3,000.
    if (controls().coins() < wholeStake()) return reels().show();

    // The same stake goes up again under the same multiple, whose cost is taken off once more for the display.
    baseCoins_ = saturatedDifference(controls().coins(), resultMoney_);
    setFoldKind(foldKind_);
    offerPick();
}

void ZarloCoinsGameSelectLayer::gotoResultLayer() {
    // The clock stays past its end, so another update would send the charge request again.
    unscheduleUpdate();
    postGameRequest(RequestType_ZarloCharge);
    // Collecting brings no new answer, so the lion revealed last is shown again.
    showDownGamblePic(sysGambleKind_);
    hideZarloButtonAndLights();
    prize().show();
}

// None matches neither lion, and so hides both frames.
void ZarloCoinsGameSelectLayer::showRevealFrame(gambleKind zarlo) {
    for (const ZarloChoice& choice : kZarloChoices) {
        setObjectVisible(formatText("gambleFrame1_%1%", layoutNumberOf(choice.zarlo)), choice.zarlo == zarlo);
    }
}

void ZarloCoinsGameSelectLayer::setChoiceVisible(const ZarloChoice& choice, bool visible) {
    setButtonVisible(choice.button, visible);
    setObjectVisible(choice.light, visible);
}

void ZarloCoinsGameSelectLayer::showZarloButtonAndLights() {
    setObjectVisible(kHint, true);
    for (const ZarloChoice& choice : kZarloChoices) {
        // The two lights blink in opposite phase, one fading in while the other fades out.
        const auto blink = choice.zarlo == gambleKind::GrayZarlo ? blinkIn : blinkOut;
        setChoiceVisible(choice, true);
        setButtonEnabled(choice.button, true);
        startObject(choice.light, engine::forever(blink(kChoiceBlinkTime)));
    }
}

void ZarloCoinsGameSelectLayer::hideZarloButtonAndLights() {
    setObjectVisible(kHint, false);
    for (const ZarloChoice& choice : kZarloChoices) setChoiceVisible(choice, false);
}

void ZarloCoinsGameSelectLayer::hideOutcome() {
    showRevealFrame(gambleKind::None);
    for (const char* name : {kRevealLight, kWinBanner, kLoseBanner}) stopObject(name);
}

void ZarloCoinsGameSelectLayer::setStarSlotsVisible(bool visible) {
    for (int star = 1; star <= kMostStars; ++star) setObjectVisible(formatText("blackStar%1%", star), visible);
}

}  // namespace Mahjong
