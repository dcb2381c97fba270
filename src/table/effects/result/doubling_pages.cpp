/*
 * Runs the steps between a won round and the next: the winner's choice to double, the wait for an
 * answer, the loser's consent, and the score with its way onward. The choices leave as game
 * requests, while button events go to the winner's page, which the pages find as their parent.
 * That page also carries continueChosen_ from the choice page to the continue page.
 */
#include "table/effects/result/doubling_pages.h"

#include "engine/sprite.h"
#include "framework/runtime/format_text.h"
#include "framework/ui/button_item_sprite.h"
#include "game/globals.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using ChoicePage = GameResult_Winlayer::waitingDoubleLayer;
using WaitingPage = GameResult_Winlayer::waitingForSelectDoubleLayer;
using ConfirmPage = GameResult_Winlayer::confirmForDoubleLayer;
using ContinuePage = GameResult_Winlayer::waitingContinueLayer;

constexpr char kAutoContinueTimer[] = "autoContinue";
constexpr float kAutoContinueTime = 6.0f;
constexpr float kEnableContinueTime = 1.2f;
constexpr char kDefaultDoubleButtonFrame[] = "gamePlay/gameResult/button/2beikaishi";

GameResult_Winlayer* winPageOf(const engine::Node& page) {
    // Null when the page hangs elsewhere or has no parent, so callers check before use.
    return dynamic_cast<GameResult_Winlayer*>(page.parent());
}

void hideButtons(const Quillmere::Layer& page) {
    // Called once an answer is given, so that a second press cannot send another.
    if (engine::Menu* buttons = page.buttonGroupOfIndex(0)) buttons->setVisible(false);
}

bool localPlayerWon(const GameResultInfo& result) {
    // A result without a winner counts as not won.
    return result.winner && result.winner->isLocalPlayer;
}

}  // namespace

REGISTER_CLASS_AS(ChoicePage, "waitingDoubleLayer");
REGISTER_CLASS_AS(WaitingPage, "waitingForSelectDoubleLayer");
REGISTER_CLASS_AS(ConfirmPage, "confirmForDoubleLayer");
REGISTER_CLASS_AS(ContinuePage, "waitingContinueLayer");

void ChoicePage::onTransitionFinished() {
    Layer::onTransitionFinished();
    onButton("double", &ChoicePage::onDouble);
    onButton("continue", &ChoicePage::onContinue);
    // Widened before multiplying, so the product is formed in 64 bits. A round multiple of 4 gives
    // 8 and looks up "doubleButtonSpriteNames.8"; a multiple without an entry gets the default
    // frame.
    const std::int64_t multiple = std::int64_t{2} * localPlayer()->gameData->roundMultiple;
    const std::string constant = Quillmere::formatText("doubleButtonSpriteNames.%d", multiple);
    showMultipleOnDouble(constants().text(constant, kDefaultDoubleButtonFrame));
    // Runs the button's own handler, so silence also sets continueChosen_.
    scheduleOnce(kAutoContinueTimer, kAutoContinueTime, [this] { onContinue(); });
}

void ChoicePage::showMultipleOnDouble(const std::string& frameName) {
    auto* button = buttonOfTag("double");
    const auto frame = engine::findFrame(frameName);
    // Without the button or the frame, the configured picture stays.
    if (!button || !frame) return;
    // Held down, the button keeps its colours.
    button->setNormalImage(engine::make<engine::Sprite>(frame));
    button->setSelectedImage(engine::make<engine::Sprite>(frame));
}

void ChoicePage::onDouble() {
    answer(true);
}

void ChoicePage::onContinue() {
    // Set before the request goes out, since the continue page reads it to decide whether to offer
    // its button again.
    if (auto* winPage = winPageOf(*this)) winPage->continueChosen_ = true;
    answer(false);
}

void ChoicePage::answer(bool doubles) {
    // Otherwise the timer would send a refusal after the player had already pressed a button.
    unschedule(kAutoContinueTimer);
    hideButtons(*this);
    postGameRequest(RequestType_Double,
                    {key::kDoubleRequestType(DoubleRequestType::NextRound), key::kIsAgree(doubles)});
}

void WaitingPage::onTransitionFinished() {
    Layer::onTransitionFinished();
    const GameResultPtr result = lastResult();
    // Only the winner's text changes, as the winner here waits for the loser's consent; the loser
    // keeps the configured one.
    if (result && localPlayerWon(*result)) setLabelText("waitingDoubleLabel", constants().text("waitingforagree"));
}

void ConfirmPage::onTransitionFinished() {
    Layer::onTransitionFinished();
    // Connected before the check for a game, so the question can be answered even if there is no
    // multiple to picture.
    onButton("yes", [this] { onYesOrNo(true); });
    onButton("no", [this] { onYesOrNo(false); });

    const GameInfoPtr game = currentGame();
    if (!game) return;
    const std::string frame = constants().text(Quillmere::formatText("doubleSprites.%1%", game->currentDoubleAmount()));
    // An amount without a known frame leaves the sprite as configured.
    if (engine::findFrame(frame)) setSpriteFrame("doubleSprite", frame);
}

void ConfirmPage::onYesOrNo(bool agrees) {
    postGameRequest(RequestType_AnswerDouble, {key::kIsAgree(agrees)});
    hideButtons(*this);
}

void ContinuePage::onTransitionFinished() {
    Layer::onTransitionFinished();
    const GameResultPtr result = lastResult();
    if (!result) return;

    showScore(*result);
    setButtonVisible("continue", false);
    const auto* winPage = winPageOf(*this);
    // A player who has already chosen to continue is not asked again: the button stays hidden, and
    // the check for trust mode, which sits in the same callback, does not run either. Without a
    // winner's page the choice counts as not made.
    if (!winPage || !winPage->continueChosen_) afterDelay(kEnableContinueTime, [this] { onNeedEnableContinue(); });
    // Counts from the page's start and not from the button's appearance, which leaves 6.0 - 1.2 =
    // 4.8 seconds to press it.
    if (isOnlineMode()) afterDelay(kAutoContinueTime, [this] { onAutoContinue(); });
}

void ContinuePage::showScore(const GameResultInfo& result) {
    const bool won = localPlayerWon(result);
    scoreLabel_.initWithLayer(this, {.point = constants().point("scorePosition"),
                                     .alignment = ScoreAlignmentType::End,
                                     .showSign = true,
                                     .plainFamily = won});
    scoreLabel_.setScore(won ? result.winnerScore : result.loserScore, true);
    // A long figure would run out of its panel into the buttons.
    scoreLabel_.shrinkToWidth(constants().get("scoreAreaLength", 0.0f));
}

void ContinuePage::onNeedEnableContinue() {
    if (localPlayer()->gameData->inTrustMode) {
        // A player in trust mode does not go on but leaves the table, the way the result's "exitGame" does.
        if (auto* winPage = winPageOf(*this)) winPage->handleButtonEvent("exitGame");
        return;
    }
    setButtonVisible("continue", true);
    // Offline there is no timer to go on by itself, and this second button is offered beside
    // "continue".
    if (!isOnlineMode()) setButtonVisible("lianwang", true);
}

void ContinuePage::onAutoContinue() {
    if (auto* winPage = winPageOf(*this)) winPage->handleButtonEvent("continue");
}

}  // namespace Mahjong
