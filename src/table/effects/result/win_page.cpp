/*
 * Fills the page of a won round from the last result, then reacts to the notifications that
 * follow. Initialisation writes the winner, the totals and the score once and copies the fan list,
 * which the up and down buttons page through four rows at a time. Each doubling or continue
 * notification swaps the nested page held in currentPage_, and the buttons of the continue page
 * reach the parent dialog through this layer. A level change plays a short animation that does not
 * depend on those pages.
 */
#include "table/effects/result/win_page.h"

#include <algorithm>
#include <array>

#include "framework/audio/audio_manager.h"
#include "framework/bridge/shell_text.h"
#include "framework/config/config_files_manager.h"
#include "framework/runtime/format_text.h"
#include "framework/ui/actions.h"
#include "framework/ui/frame_animation.h"
#include "game/globals.h"
#include "table/effects/common/nodes.h"
#include "table/effects/result/game_result_dialog.h"
#include "table/effects/result/multiplier_text.h"
#include "table/tiles/player_view.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using namespace engine;
using Quillmere::formatText;

constexpr std::size_t kFanRows = 4;
constexpr float kFlagGap = 10;
constexpr float kRaysTurnTime = 14;
constexpr float kFullTurn = 360;
constexpr char kPointsFrame[] = "gamePlay/gameResult/zi_fen";

// By fan id.
constexpr std::array kSpecialFanFrames{
    "gamePlay/gameResult/special/dasixi",
    "gamePlay/gameResult/special/dasanyuan",
    "gamePlay/gameResult/special/jiulianbaodeng",
    "gamePlay/gameResult/special/shibaxueshi",
};

constexpr char kHighestLevelText[] = "满级";
constexpr float kLevelFlashDelay = 0.4f;
constexpr float kLevelFirstScale = 0.2f;
constexpr float kLevelPeakScale = 1.2f;
constexpr float kLevelGrowTime = 0.5f;
constexpr float kLevelSettleTime = 0.3f;
constexpr float kLevelHoldTime = 0.3f;
constexpr float kLevelFadeTime = 1.0f;

void popUpAndFade(Node& node) {
    node.setVisible(true);
    node.setScale(kLevelFirstScale);
    node.runAction(sequence(scaleTo(kLevelGrowTime, kLevelPeakScale), scaleTo(kLevelSettleTime, 1),
                            delay(kLevelHoldTime), fadeOut(kLevelFadeTime)));
}

}  // namespace

REGISTER_CLASS(GameResult_Winlayer);

bool GameResult_Winlayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!ObservingLayer::initWithConfiguration(configuration)) return false;
    const GameResultPtr result = lastResult();
    // The show methods below use the winner without testing it, so a result without one must stop
    // here.
    if (!result || !result->winner) return false;

    showWinner(result->winner);
    showFanTotals(*result);
    showScore(*result);
    showSpecialFan(*result);
    // refreshPage reads fans_, so the copy has to come first.
    fans_ = result->fans;
    refreshPage();

    using Self = GameResult_Winlayer;
    enlargeTouchArea(buttonOfTag("up"));
    enlargeTouchArea(buttonOfTag("down"));
    onButton("up", &Self::pageUp);
    onButton("down", &Self::pageDown);
    observe(NotificationType_NeedWinnerDouble, &Self::onNeedWinnerDouble);
    observe(NotificationType_WaitOtherConfirm, &Self::onWaitOtherConfirm);
    observe(NotificationType_NeedLosterDouble, &Self::onNeedLosterDouble);
    observe(NotificationType_NeedConfirmContinue, &Self::onNeedConfirmContinue);
    observe(NotificationType_LevelChange, &Self::onLevelChange);
    return true;
}

void GameResult_Winlayer::show() {
    runAction(Quillmere::ActionShow::actionWithDuration(GameResultDialog::kUnfoldTime));
}

void GameResult_Winlayer::handleButtonEvent(const std::string& tag) {
    if (auto* dialog = dynamic_cast<GameResultDialog*>(parent())) dialog->handleButtonEvent(tag);
}

void GameResult_Winlayer::showWinner(const PlayerPtr& winner) {
    if (auto* name = objectByName<Label>("nickNameLabel")) {
        fitNickName(*name, Quillmere::convertStringFromGB2312ToUTF8(winner->roleName),
                    constants().get("maxNickNameLength", 0.0f));
    }
    // An offline winner gets no level badge. Online, an empty frame name leaves the sprite as
    // configured.
    if (!isOnlineMode()) return setObjectVisible("levelSprite", false);
    if (const std::string badge = levelBadgeFrame(winner->level); !badge.empty()) setSpriteFrame("levelSprite", badge);
}

void GameResult_Winlayer::showFanTotals(const GameResultInfo& result) {
    // The sum covers the points of the fan list alone. The total shown after the multipliers is
    // winnerFans as it stands, not a product worked out here.
    std::int64_t sum = 0;
    for (const auto& [title, points] : result.fans) sum += points;
    showNumber(fanLabel_, "fan", sum, {.alignment = ScoreAlignmentType::End, .plainFamily = false});
    if (const auto multipliers = multiplierText(multipliersOf(result.winner), constants())) {
        setLabelText("doubleInfoLabel", *multipliers);
        setObjectVisible("doubleInfoLabel", true);
    }
    showNumber(totalFanLabel_, "totalFan", result.winnerFans,
               {.alignment = ScoreAlignmentType::Center, .plainFamily = false});
}

void GameResult_Winlayer::showScore(const GameResultInfo& result) {
    const bool won = result.winner->isLocalPlayer;
    // The label shows no sign: the flag beside it tells a loss from a gain.
    showNumber(scoreLabel_, "score", won ? result.winnerScore : result.loserScore,
               {.alignment = ScoreAlignmentType::End, .plainFamily = won});
    if (!isOnlineMode()) setSpriteFrame("coinTypeSprite", kPointsFrame);

    const std::string outcome = won ? "win" : "lose";
    setSpriteFrame("headlineSprite", constants().text("headline." + outcome));
    if (auto* flag = objectByName<Sprite>("winOrLoseSprite")) {
        flag->setFrame(constants().text("winOrLoseFlag." + outcome));
        // The score must be set and shrunk before this, because the flag is placed by the label's
        // width: with a width of 80 it goes 80 + 10 = 90 to the left of the label's point.
        flag->setPosition(scoreLabel_.point() - Point{scoreLabel_.size().width + kFlagGap, 0});
        if (won) celebrateAround(*flag);
    }
}

// One sprite serves all special fans, so with several of them the highest id stays: ids 0 and 3
// first set frame 0, then frame 3.
void GameResult_Winlayer::showSpecialFan(const GameResultInfo& result) {
    for (int fanId = 0; const char* frame : kSpecialFanFrames) {
        if (std::ranges::count(result.fanIds, fanId++) == 0) continue;
        setSpriteFrame("specialSprite", frame);
        setObjectVisible("specialSprite", true);
    }
}

void GameResult_Winlayer::showNumber(ScoreLabel& label, const std::string& name, std::int64_t value,
                                     ScoreLabel::Settings settings) {
    settings.point = constants().point(name + "Position");
    settings.scale = constants().get(name + "Scale", 1.0f);
    // Shrinking has to come after this line, since the figure decides how wide the label is.
    label.initWithLayer(this, settings).setScore(value, true);
    // A long figure would run over its neighbours (the flag, the fan list, the frame of the sum).
    label.shrinkToWidth(constants().get(name + "AreaLength", 0.0f));
}

// Needs the flag in its final place, as the rays are centred on its box once and do not follow it
// later.
void GameResult_Winlayer::celebrateAround(const Node& flag) {
    auto* rays = objectByName("raysSprite");
    if (!rays) return;
    rays->setPosition(flag.boundingBox().center());
    rays->setVisible(true);
    rays->runAction(forever(rotateBy(kRaysTurnTime, kFullTurn)));
}

// Rewrites all four rows from fanPageStart_, blanking those past the end so that nothing of the
// previous page remains. With six fans the second page starts at 4: rows 0 and 1 show fans 4 and
// 5, rows 2 and 3 are empty, and "down" is disabled because 4 + 4 is not below 6.
void GameResult_Winlayer::refreshPage() {
    const std::string pointsFormat = constants().text("fanFormat", "%1%");
    for (std::size_t row = 0; row < kFanRows; ++row) {
        const std::size_t index = fanPageStart_ + row;
        const bool used = index < fans_.size();
        setLabelText(formatText("fanDescription%1%", row), used ? fans_[index].first : "");
        setLabelText(formatText("fan%1%", row), used ? formatText(pointsFormat, fans_[index].second) : "");
    }
    for (const char* tag : {"up", "down"}) setButtonVisible(tag, fans_.size() > kFanRows);
    setButtonEnabled("up", fanPageStart_ > 0);
    setButtonEnabled("down", fanPageStart_ + kFanRows < fans_.size());
}

void GameResult_Winlayer::pageDown() {
    // The start moves only while a fan lies beyond the page, so it stays a multiple of four and
    // inside the list.
    if (fanPageStart_ + kFanRows < fans_.size()) fanPageStart_ += kFanRows;
    refreshPage();
}

void GameResult_Winlayer::pageUp() {
    // The start is unsigned: subtracting no more than the start itself keeps it from wrapping
    // below zero.
    fanPageStart_ -= std::min(fanPageStart_, kFanRows);
    refreshPage();
}

void GameResult_Winlayer::onNeedWinnerDouble(const Parameters&, const Completion& completion) {
    switchPage("pages.waitingForRequestDouble", completion);
}

void GameResult_Winlayer::onWaitOtherConfirm(const Parameters&, const Completion& completion) {
    switchPage("pages.waitingForConfirmDouble", completion);
}

void GameResult_Winlayer::onNeedLosterDouble(const Parameters&, const Completion& completion) {
    switchPage("pages.confirmDouble", completion);
}

void GameResult_Winlayer::onNeedConfirmContinue(const Parameters&, const Completion& completion) {
    switchPage("pages.waitingForContinue", completion);
    if (currentPage_) {
        for (const char* tag : {"continue", "lianwang"}) {
            // The tags are string literals, so the captured pointers stay valid for as long as the
            // handler does.
            currentPage_->onButton(tag, [this, tag] { handleButtonEvent(tag); });
        }
    }
    Quillmere::playEffect("result_waitingContinue");
}

// Keeps at most one nested page: the old one leaves the tree before the reference to it is
// replaced. The completion is sent on from here and does not wait for the player's choice.
void GameResult_Winlayer::switchPage(const std::string& constant, const Completion& completion) {
    if (currentPage_) currentPage_->removeFromParent();
    currentPage_ = layerWithConfiguration(constants().text(constant));
    addChild(currentPage_);
    Quillmere::callFunctionAsync(completion);
}

void GameResult_Winlayer::onLevelChange(const Parameters&, const Completion& completion) {
    announceLevel(localPlayer()->level);
    Quillmere::playEffect("mission_complete");
    Quillmere::callFunctionAsync(completion);
}

void GameResult_Winlayer::announceLevel(int level) {
    auto* flashAnimation = objectByName<Quillmere::IFrameAnimation>("commonFlushAnimation");
    auto* label = objectByName<Label>("changeLevel");
    if (!flashAnimation || !label) return;

    const bool isHighest = level == Quillmere::configFile("singlePlayer/levels").get("maxLevel", 0);
    // The label's own text serves as the format for the level; the highest level has a fixed
    // wording instead.
    label->setText(isHighest ? kHighestLevelText : formatText(label->text(), level));
    popUpAndFade(*label);
    if (auto* plaque = objectByName("changeLevelPlaque")) popUpAndFade(*plaque);

    if (const Ref<Sprite> flash = flashAnimation->spriteOfFrame(0)) {
        flash->setAnchorPoint(kAnchorCenter);
        // The flash becomes a child of the label, so its position is in the label's coordinates.
        // It is worked out after the text is set, as the text decides the size.
        flash->setPosition(label->contentSize().center());
        flash->runAction(sequence(delay(kLevelFlashDelay), flashAnimation->animateAction(), engine::hide()));
        label->addChild(flash);
    }
}

}  // namespace Mahjong
