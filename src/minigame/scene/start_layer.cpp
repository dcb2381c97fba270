/*
 * Plays a spin whose result the scene already holds. startPlay blurs the reels and starts a clock,
 * and update stops them when it runs out, on the won symbol or on a random losing line. A loss
 * gives the controls back at once. A win locks them and flashes the lights, and the end of the
 * flash hands the screen to the double-up, or straight to the prize for the special symbol. The
 * symbol won is kept in between, because the hand-over and the double-up's pictures both read it.
 */
#include "minigame/scene/start_layer.h"

#include "framework/audio/audio_manager.h"
#include "framework/runtime/format_text.h"
#include "game/chance.h"
#include "game/model/coin_arithmetic.h"
#include "minigame/scene/zarlo_scene.h"
#include "minigame/scene/zarlo_sounds.h"
#include "table/effects/common/nodes.h"

namespace Mahjong {
namespace {

using Quillmere::formatText;

constexpr float kSpinTime = 1;
constexpr float kRowBlinkTime = 0.2f;

/// The constants that say how many stakes a line pays, by symbol.
constexpr std::array<const char*, kPayRowCount> kMultipleKeys = {
    "silverCoinMultiple", "goldMultiple",       "pearlMultiple",        "jewelMultiple",   "treasureChestsMultiple",
    "b_girlMultiple",     "grey_jokerMultiple", "flower_jokerMultiple", "bibcockMultiple",
};

// The layout's objects. Reels and rows count from 0 here and from 1 there.
std::string dimName(int reel) {
    return formatText("gambleFrame%1%_dim", reel + 1);
}

std::string lightName(int reel) {
    return formatText("gamble%1%UpLight", reel + 1);
}

std::string rowName(int row) {
    return formatText("listItem%1%", row + 1);
}

gambleKind randomSymbol() {
    // Relies on the symbols being numbered from 0 without gaps.
    return static_cast<gambleKind>(lrand48() % kSymbolCount);
}

}  // namespace

REGISTER_CLASS(ZarloCoinsGameStartLayer);

bool ZarloCoinsGameStartLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!ZarloLayer::initWithConfiguration(configuration)) return false;
    for (int row = 0; row < kPayRowCount; ++row) {
        initScoreLabel(listItemLabels_[row], rowName(row), ScoreAlignmentType::End);
    }
    return true;
}

void ZarloCoinsGameStartLayer::onEnter() {
    ZarloLayer::onEnter();
    // Puts a losing line on the reels, so that they are not blank before the first spin.
    showGambleKind(gambleKind::None);
}

void ZarloCoinsGameStartLayer::show() {
    doubleUp().hide();
    ZarloLayer::show();
    controls().enterReelsPanel();
}

void ZarloCoinsGameStartLayer::refreshListItemNumValues() {
    for (int row = 0; row < kPayRowCount; ++row) {
        // A stake of 10,000 on a line with a multiple of 5 shows 50,000.
        showAmount(listItemLabels_[row], rowName(row),
                   saturatedProduct(controls().chips(), constants().get(kMultipleKeys[row], 0)));
    }
}

void ZarloCoinsGameStartLayer::startPlay() {
    controls().setChargeButtonEnable(false);
    controls().setLightAni(lightAniKind::RunningHalfRing);
    controls().setRollSoundPlaying(true);
    showLine({gambleKind::None, gambleKind::None, gambleKind::None});
    for (int reel = 0; reel < kReelCount; ++reel) startDim(dimName(reel));
    // The last spin left the clock at its end; without this the reels would stop in their first
    // frame.
    spinTime_ = 0;
    scheduleUpdate();
}

// Only moves the clock on, so an early stop takes the same path through update as a full spin.
// With the reels at rest no update is running, and nothing happens.
void ZarloCoinsGameStartLayer::stopPlay() {
    spinTime_ = kSpinTime;
}

void ZarloCoinsGameStartLayer::update(float elapsed) {
    spinTime_ += elapsed;
    if (spinTime_ < kSpinTime) return;

    unscheduleUpdate();
    controls().setRollSoundPlaying(false);
    // The amount decides between a win and a loss; the index only names the symbol, and is not
    // looked at when nothing was won.
    const gambleKind won = scene().awardMoney() == 0 ? gambleKind::None : symbolOfAward(scene().awardIndex());
    showGambleKind(won);
    if (won == gambleKind::None) return stopOnLoss();
    stopOnWin(won);
}

void ZarloCoinsGameStartLayer::stopOnLoss() {
    controls().setLightAni(lightAniKind::SlowChase);
    controls().initAllStartButtons();
    controls().setChargeButtonEnable(true);
    controls().showBalance();
    Quillmere::playEffect(zarloSound::kRollLose);
}

void ZarloCoinsGameStartLayer::stopOnWin(gambleKind kind) {
    controls().setLightAni(lightAniKind::Flash);
    controls().unableAllStartButtons();
    showGambleLight();
    // The special symbol pays no fixed multiple and has no row in the pay table to light.
    if (kind != gambleKind::Special) showListLight(kind);
    Quillmere::playEffect(kind == gambleKind::Special ? zarloSound::kRollSpecialWin : zarloSound::kRollWin);
}

// Three equal symbols would look like a win, so the middle one is drawn again until it differs: 4,
// 4, 4 may become 4, 2, 4. Two equal symbols may stay.
ZarloCoinsGameStartLayer::Line ZarloCoinsGameStartLayer::randomLosingLine() {
    seedFromClock();
    Line line{randomSymbol(), randomSymbol(), randomSymbol()};
    while (line[0] == line[1] && line[1] == line[2]) line[1] = randomSymbol();
    return line;
}

void ZarloCoinsGameStartLayer::showGambleKind(gambleKind kind) {
    currentGambleKind_ = kind;
    for (int reel = 0; reel < kReelCount; ++reel) stopObject(dimName(reel));
    showLine(kind == gambleKind::None ? randomLosingLine() : Line{kind, kind, kind});
}

void ZarloCoinsGameStartLayer::showLine(const Line& line) {
    for (int reel = 0; reel < kReelCount; ++reel) {
        for (int number = 1; number <= kSymbolCount; ++number) {
            setObjectVisible(formatText("gambleFrame%1%_%2%", reel + 1, number), number == layoutNumberOf(line[reel]));
        }
    }
}

void ZarloCoinsGameStartLayer::showGambleLight() {
    // Only the first reel's light carries the callback, so the hand-over happens once, after 1.2
    // seconds of flashing.
    startObject(lightName(0), engine::sequence(winFlash(), engine::call([this] { handOver(); })));
    for (int reel = 1; reel < kReelCount; ++reel) startObject(lightName(reel), winFlash());
}

void ZarloCoinsGameStartLayer::showListLight(gambleKind kind) {
    // The symbol's number serves as its row, so the pay table's keys and labels must keep the
    // order of the symbols.
    const int row = static_cast<int>(kind);
    startObject(rowName(row), engine::forever(blinkOut(kRowBlinkTime)));
    for (const auto& glyph : listItemLabels_[row].glyphs()) restart(*glyph, engine::forever(blinkOut(kRowBlinkTime)));
}

// The amount's glyphs stop blinking when the pay table is next drawn, as it is before this layer shows again.
void ZarloCoinsGameStartLayer::hideLights() {
    for (int reel = 0; reel < kReelCount; ++reel) stopObject(lightName(reel));
    // A row must stay visible, so it is not stopped like the lights: an instant fade-in replaces
    // the endless blinking and restores full opacity.
    for (int row = 0; row < kPayRowCount; ++row) startObject(rowName(row), engine::fadeIn(0));
}

void ZarloCoinsGameStartLayer::handOver() {
    hide();
    hideLights();
    // The special symbol skips the double-up, whose layer then only shows the award behind the
    // prize.
    if (currentGambleKind_ != gambleKind::Special) return doubleUp().show();
    doubleUp().showAsBackdrop();
    prize().show();
}

}  // namespace Mahjong
