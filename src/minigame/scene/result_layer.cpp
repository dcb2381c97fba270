/*
 * Plays the prize scene: coins and money pockets rain into a heap, then fly off to be collected,
 * and the game returns to the reels. show() sizes the heap by the prize, and the last piece to
 * land starts the collecting, in which update() sends off the coin rows from the top down and then
 * the pockets. The last piece to fly calls collectOver(), which clears up and goes back after a
 * pause. phase_ ties this chain to the player's touches, each of which can shorten the stage in
 * progress.
 */
#include "minigame/scene/result_layer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "framework/audio/audio_manager.h"
#include "framework/runtime/format_text.h"
#include "minigame/scene/zarlo_scene.h"
#include "minigame/scene/zarlo_sounds.h"

namespace Mahjong {

using namespace engine;

/// The size of the show. Its places are the constants "<name>PrizeFirstRowCoinsStartPosition",
/// "<name>PrizeSecondRowCoinsStartPosition" and "<name>PrizeMoneyPocketsStartPosition".
struct ZarloCoinsGameResultLayer::Tier {
    Coins leastPrize;
    std::string_view name;
    int backStacks;
    int frontStacks;
    int pockets;
    /// In widths of a pocket.
    float pocketSpacing;

    static const Tier& of(Coins prize) {
        static constexpr Tier kTiers[] = {
            {100'000'000, "big", 5, 4, 4, 0.8f},
            {10'000'000, "middle", 5, 0, 2, 1.3f},
            {std::numeric_limits<Coins>::min(), "small", 3, 0, 0, 0},
        };
        // The first match wins, so the tiers must stay in falling order: 25,000,000 misses "big"
        // and takes "middle". The last tier starts at the lowest possible value, so a match is
        // always found and can be dereferenced.
        return *std::ranges::find_if(kTiers, [prize](const Tier& tier) { return prize >= tier.leastPrize; });
    }

    Point place(const Quillmere::ConfigTree& constants, std::string_view what) const {
        return constants.point(Quillmere::formatText("%1%Prize%2%StartPosition", name, what));
    }
};

namespace {

constexpr int kTouchPriority = -1000;
constexpr int kHeapZOrder = 1;

constexpr int kCoinRows = 15;
constexpr int kDefaultThickness = 15;
constexpr float kDropHeight = 1.2f * kDesignSize.height;
/// The big prize's front stacks stand one coin lower, and set out a little higher than that.
constexpr float kFrontStackHeadStart = 10;
constexpr float kCoinDropGap = 0.05f;
constexpr float kCoinFallTime = 0.3f;
constexpr float kWobbleDegrees = 20;
constexpr float kWobbleTime = 0.05f;
constexpr int kWobbles = 2;
constexpr float kPocketDropGap = 0.052f;
constexpr float kPocketFallTime = 0.2f;

constexpr int kFramesPerRow = 4;
constexpr float kFlightGap = 0.08f;
constexpr float kFlightTime = 0.8f;
constexpr float kFlightScale = 0.2f;
constexpr float kCoinSpinTime = 1.5f;
constexpr float kCoinSpinDegrees = 900;
/// The pockets wait for so many flight gaps, until the widest row of coins has left.
constexpr int kFirstPocketFlight = 9;
constexpr float kReturnDelay = 1.5f;

/// The words' number for five, six, seven and eight doubles in a row.
constexpr std::array kExtraRewardWords{1, 2, 3, 5};
constexpr int kLeastRewardedDoubles = 5;
constexpr int kWordsZOrder = 10;
constexpr float kWordsScale = 3;
constexpr float kWordsDelay = 0.5f;
constexpr float kWordsShrinkTime = 2;

ActionRef wobble() {
    // The turns of 20, -40 and 20 degrees add up to 0, so a coin ends upright. One wobble takes
    // 0.2 seconds and the two together 0.4.
    return repeat(sequence(rotateBy(kWobbleTime, kWobbleDegrees), rotateBy(2 * kWobbleTime, -2 * kWobbleDegrees),
                           rotateBy(kWobbleTime, kWobbleDegrees)),
                  kWobbles);
}

ActionRef squashAndStretch() {
    struct Squash {
        float seconds;
        float amount;
    };
    constexpr Squash kSquashes[] = {{0.15f, 0.5f}, {0.12f, 0.3f}, {0.1f, 0.1f}};
    std::vector<ActionRef> steps;
    for (const auto [seconds, amount] : kSquashes) {
        // Width grows as height shrinks, then both return to 1: the first squash goes to 1.5 by
        // 0.5. The three take 0.74 seconds in all and leave the scale at 1.
        steps.push_back(sequence(scaleTo(seconds, 1 + amount, 1 - amount), scaleTo(seconds, 1)));
    }
    return sequence(steps);
}

void playPocketsSound() {
    // The coin sound loops until the first pocket lands; in a prize without pockets,
    // collectCoinsAni() ends it.
    Quillmere::stopEffect(zarloSound::kCoinFall);
    Quillmere::playEffect(zarloSound::kPocketFall);
}

}  // namespace

REGISTER_CLASS(ZarloCoinsGameResultLayer);

bool ZarloCoinsGameResultLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    // Not swallowing, so that the machine's buttons keep working.
    setTouchPriority(kTouchPriority, false);
    return ZarloLayer::initWithConfiguration(configuration);
}

void ZarloCoinsGameResultLayer::show() {
    setVisible(true);
    setTouchEnabled(true);
    controls().enterPrizePanel();
    effects().show();
    // The phase and the heap are set before anything falls, because drop() hangs each sprite on
    // the heap and touches act on the phase.
    phase_ = Phase::Raining;
    heap_ = make<Node>();
    addChild(heap_, kHeapZOrder);

    showExtraRewardsWords(doubleUp().starCount());
    Quillmere::playEffect(zarloSound::kCoinFall, true);
    // The prize is read while it still stands, since collectOver() sets it to 0.
    const Tier& tier = Tier::of(doubleUp().resultMoney());
    rainCoins(tier);
    rainPockets(tier);
}

void ZarloCoinsGameResultLayer::showExtraRewardsWords(int doublesWon) {
    const int index = doublesWon - kLeastRewardedDoubles;
    // Five doubles give index 0 and words 1, and eight give index 3 and words 5. Four or fewer, or
    // nine or more, show no words.
    if (index < 0 || index >= std::ssize(kExtraRewardWords)) return;
    const auto words =
        make<Sprite>("zarloCoinsGame/frames/extra_rewards_words_" + std::to_string(kExtraRewardWords[index]));
    words->setPosition(kDesignSize.center());
    words->setScale(kWordsScale);
    words->runAction(sequence(delay(kWordsDelay), scaleTo(kWordsShrinkTime, 0), removeSelf()));
    addChild(words, kWordsZOrder);
}

void ZarloCoinsGameResultLayer::rainCoins(const Tier& tier) {
    const Point back = tier.place(constants(), "FirstRowCoins");
    const Point front = tier.place(constants(), "SecondRowCoins");
    const int thickness = constants().get("thickness", kDefaultThickness);
    const int stacks = tier.backStacks + tier.frontStacks;

    coinRows_.assign(kCoinRows, {});
    for (int number = 0; number < kCoinRows * stacks; ++number) {
        // Coins are numbered along a row before going up, so each row lands before the one above
        // it. With the big prize's 9 stacks, coin 20 lies in row 2, stack 2.
        const int row = number / stacks;
        const int stack = number % stacks;
        const auto coin = make<Sprite>("zarloCoinsGame/frames/coin");
        const auto [width, height] = coin->contentSize();
        const bool isFront = stack >= tier.backStacks;
        const Point foot =
            isFront ? front + Point{(stack - tier.backStacks) * width, -height} : back + Point{stack * width, 0};
        // The lift is part of both the start and the target, so the coins of one stack all fall
        // equally far in the same time.
        const auto lift = static_cast<float>(row * thickness);
        const Treasure& treasure = coinRows_[row].emplace_back(coin, foot + Point{0, lift});
        drop(treasure, kDropHeight + lift + (isFront ? kFrontStackHeadStart - height : 0),
             sequence(delay(number * kCoinDropGap), moveTo(kCoinFallTime, treasure.target), wobble()),
             tier.pockets == 0 && number + 1 == kCoinRows * stacks);
    }
}

void ZarloCoinsGameResultLayer::rainPockets(const Tier& tier) {
    const Point first = tier.place(constants(), "MoneyPockets");
    const int coinCount = kCoinRows * (tier.backStacks + tier.frontStacks);
    for (int number = 0; number < tier.pockets; ++number) {
        const auto pocket = make<Sprite>("zarloCoinsGame/frames/moneyPocket");
        // Anchored at the foot, a pocket stays on the ground while it is squashed.
        pocket->setAnchorPoint({0.5f, 0});
        const Point target = first + Point{number * pocket->contentSize().width * tier.pocketSpacing, 0};
        drop(pockets_.emplace_back(pocket, target), kDropHeight,
             sequence(delay((coinCount + number) * kPocketDropGap), moveTo(kPocketFallTime, target),
                      call(playPocketsSound), squashAndStretch()),
             number + 1 == tier.pockets);
    }
}

void ZarloCoinsGameResultLayer::drop(const Treasure& treasure, float fromHeight, const ActionRef& fall, bool isLast) {
    treasure.sprite->setPosition(treasure.target.x, fromHeight);
    // The callback is part of the sprite's own action, so stopping that action, as skipRain()
    // does, also cancels it.
    treasure.sprite->runAction(sequence(fall, isLast ? call([this] { collectCoinsAni(); }) : nullptr));
    heap_->addChild(treasure.sprite);
}

void ZarloCoinsGameResultLayer::skipRain() {
    const auto land = [](const Treasure& treasure) {
        // Stopping the last piece drops its pending call to collectCoinsAni(), which is why that
        // is called by hand below and does not run twice.
        treasure.sprite->stopAllActions();
        // A piece may be stopped in the middle of a wobble or a squash, so its turn and scale are
        // reset as well as its place.
        treasure.sprite->setRotation(0);
        treasure.sprite->setScale(1);
        treasure.sprite->setPosition(treasure.target);
    };
    for (const auto& row : coinRows_) std::ranges::for_each(row, land);
    std::ranges::for_each(pockets_, land);
    collectCoinsAni();
}

void ZarloCoinsGameResultLayer::collectCoinsAni() {
    phase_ = Phase::Collecting;
    // Starting at 0 sends the first row off at the first update, and the others every fourth frame
    // after it.
    collectFrameCount_ = 0;
    scheduleUpdate();
    Quillmere::stopEffect(zarloSound::kCoinFall);
    Quillmere::playEffect(zarloSound::kGainCoins, true);
}

void ZarloCoinsGameResultLayer::update(float) {
    // After a touch has set Hurrying, the frame count is passed over and a row leaves on every
    // update.
    if (phase_ == Phase::Collecting && collectFrameCount_++ % kFramesPerRow != 0) return;
    collectRow();
    if (!coinRows_.empty()) return;
    // Updates must end with the last row, as collectRow() takes the back of coinRows_ and needs
    // one to be there.
    unscheduleUpdate();
    collectPockets();
}

void ZarloCoinsGameResultLayer::collectRow() {
    const std::vector<Treasure> row = std::move(coinRows_.back());
    // The row is taken off before the test for the last coin below, so an empty coinRows_ there
    // means that this was the bottom row.
    coinRows_.pop_back();
    // The coins travel for 0.8 seconds but spin and shrink for 1.5, so they go on doing so after
    // they arrive.
    const ActionRef flight = spawn(moveTo(kFlightTime, constants().point("collectCoinsPosition")),
                                   rotateBy(kCoinSpinTime, kCoinSpinDegrees), scaleBy(kCoinSpinTime, kFlightScale));
    for (int stack = 0; stack < std::ssize(row); ++stack) {
        const bool isLast = coinRows_.empty() && pockets_.empty() && stack + 1 == std::ssize(row);
        row[stack].sprite->runAction(sequence(delay(stack * kFlightGap), flight, engine::hide(),
                                              isLast ? call([this] { collectOver(); }) : nullptr));
    }
}

void ZarloCoinsGameResultLayer::collectPockets() {
    const ActionRef flight =
        spawn(moveTo(kFlightTime, constants().point("collectPocketsPosition")), scaleBy(kFlightTime, kFlightScale));
    // Without pockets this does nothing, and the last coin of the bottom row calls collectOver()
    // instead.
    for (int number = 0; number < std::ssize(pockets_); ++number) {
        const bool isLast = number + 1 == std::ssize(pockets_);
        pockets_[number].sprite->runAction(sequence(delay((kFirstPocketFlight + number) * kFlightGap),
                                                    squashAndStretch(), flight, engine::hide(),
                                                    isLast ? call([this] { collectOver(); }) : nullptr));
    }
}

void ZarloCoinsGameResultLayer::collectOver() {
    // Both the last flight and a touch while hurrying lead here; the exchange lets only the first
    // of them through, so the heap is not removed twice.
    if (std::exchange(phase_, Phase::Over) == Phase::Over) return;
    unscheduleUpdate();
    // Removing the heap takes all coins and pockets off the screen at once, including those still
    // in flight after a touch.
    std::exchange(heap_, nullptr)->removeFromParent();
    coinRows_.clear();
    pockets_.clear();
    for (const char* sound : {zarloSound::kCoinFall, zarloSound::kPocketFall, zarloSound::kGainCoins}) {
        Quillmere::stopEffect(sound);
    }
    // The coins on show have lagged behind during the game, and catch up with the player's balance
    // here.
    controls().showBalance();
    doubleUp().setResultMoneyNum(0);
    afterDelay(kReturnDelay, [this] { gotoStartLayer(); });
}

void ZarloCoinsGameResultLayer::gotoStartLayer() {
    // This is the layer's own hide(), not the engine action of that name used in the flights
    // above.
    hide();
    setTouchEnabled(false);
    effects().hide();
    reels().show();
}

void ZarloCoinsGameResultLayer::onTouchEnded(const Touch& touch) {
    // Touches are not swallowed, so one on a menu button reaches this layer too and must not hurry
    // the show as well.
    if (scene().isDialogShowing() || controls().isOnMenuButton(touch.location)) return;
    switch (phase_) {
    // Three touches take the show from rain to end: the first lands everything, the second speeds
    // up the rows, and the third finishes. Touches during the closing pause do nothing.
    case Phase::Raining: skipRain(); break;
    case Phase::Collecting: phase_ = Phase::Hurrying; break;
    case Phase::Hurrying: collectOver(); break;
    case Phase::Over: break;
    }
}

}  // namespace Mahjong
