#include "minigame/scene/zarlo_scene.h"

#include "engine/director.h"
#include "framework/bridge/device.h"
#include "framework/bridge/progress.h"
#include "framework/runtime/async_call.h"
#include "frontend/common/motion.h"
#include "game/controller/parameter_keys.h"
#include "game/model/game_context.h"
#include "kit/text/string_buffer.h"
#include "minigame/scene/zarlo_sounds.h"
#include "minigame/stage/zarlo_keys.h"
#include "platform/login_steps.h"

namespace Mahjong {
namespace {

enum PreviousScene { kHomePage, kLobby };

constexpr char kChargeGuideDialog[] = "chargeGuide";
constexpr char kHelpDialog[] = "help";
constexpr char kRecordDialog[] = "record";

constexpr Coins kLeastCoinsToPlay = 1'000'000;

constexpr char kLoginTimer[] = "loginTimeOut";
/// Runs while a stake or a pick is unanswered.
constexpr char kAnswerTimer[] = "answerTimeOut";
constexpr float kServerTimeout = 40;
/// How long a stake's answer may follow a notice that could have been sent in its place.
constexpr float kRefusalTime = 3;
constexpr float kNoticeTime = 3;

constexpr engine::Point kBelowTheWindow{0, -2 * kWindowHeight};
constexpr float kSlideBackTime = 0.6f;

}  // namespace

using Quillmere::callFunctionAsync;

REGISTER_CLASS(ZarloCoinsGameScene);

bool ZarloCoinsGameScene::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!FrontEndScene::initWithConfiguration(configuration)) return false;
    mainUILayer_ = subLayerByName<ZarloCoinsGameMainUILayer>("zarloCoinsGameMainUILayer");
    startLayer_ = subLayerByName<ZarloCoinsGameStartLayer>("zarloCoinsGameStartLayer");
    selectLayer_ = subLayerByName<ZarloCoinsGameSelectLayer>("zarloCoinsGameSelectLayer");
    resultLayer_ = subLayerByName<ZarloCoinsGameResultLayer>("zarloCoinsGameResultLayer");
    effectLayer_ = subLayerByName<ZarloCoinsGameEffectLayer>("zarloCoinsGameEffectLayer");
    return mainUILayer_ && startLayer_ && selectLayer_ && resultLayer_ && effectLayer_;
}

void ZarloCoinsGameScene::onEnter() {
    FrontEndScene::onEnter();
    observe(NotificationType_ZarloLoginFinished, &ZarloCoinsGameScene::onPlayerLoginInFinished);
    observe(NotificationType_ZarloOpenZarlo, &ZarloCoinsGameScene::onZarloServerOpen);
    observe(NotificationType_ZarloChipInResult, &ZarloCoinsGameScene::onPlayerChipInResult);
    observe(NotificationType_ZarloBetResult, &ZarloCoinsGameScene::onPlayerBetResult);
    observe(NotificationType_ZarloTipMessage, &ZarloCoinsGameScene::onTipMessageResult);
    observe(NotificationType_ZarloLoseTooMuch, &ZarloCoinsGameScene::onZarloLoseTooMuch);
    observe(NotificationType_ZarloServerInMaintaining, &ZarloCoinsGameScene::onZarloServerInMaintaining);
    observe(NotificationType_ZarloCloseConnection, &ZarloCoinsGameScene::onZarloCloseConnection);
    observe(NotificationType_ZarloCloseZarlo, &ZarloCoinsGameScene::onZarloServerClose);
    selectLayer_->hide();
    resultLayer_->hide();
}

void ZarloCoinsGameScene::onTransitionFinished() {
    FrontEndScene::onTransitionFinished();
    bindControls();
    setBackKeyEnabled(true);
    if (!closing_) logIn(RequestType_ZarloLogin, "EnterZarloSuccess");
}

void ZarloCoinsGameScene::onExit() {
    zarloSound::stopAll();
    FrontEndScene::onExit();
}

void ZarloCoinsGameScene::bindControls() {
    using namespace zarloButton;
    const Completion toggleAuto = afterLogo([this] { onAutoSelectButtonDown(); });
    bindButtons(mainUILayer_, {{kCharge, afterLogo(dialogOpener(dialogName::kChargeCenter))},
                               {kHelp, afterLogo(dialogOpener(kHelpDialog))},
                               {kRecord, afterLogo(dialogOpener(kRecordDialog))},
                               {kBack, afterLogo([this] { onBackButtonDown(); })},
                               {kAdd, afterLogo([this] { mainUILayer_->addChips(); })},
                               {kSubtract, afterLogo([this] { mainUILayer_->subChips(); })},
                               {kAutoOn, toggleAuto},
                               {kAutoOff, toggleAuto},
                               {kGo, afterLogo([this] { onGoButtonDown(); })},
                               {kStop, afterLogo([this] { startLayer_->stopPlay(); })},
                               {kCollect, [this] { selectLayer_->collectMoney(); }}});
    for (const FoldPair& pair : kFolds) {
        const Completion toggleFold = [this, fold = pair.fold] { mainUILayer_->toggleFold(fold); };
        bindButtons(mainUILayer_, {{pair.plain, toggleFold}, {pair.chosen, toggleFold}});
    }
    for (const ZarloChoice& choice : kZarloChoices) {
        selectLayer_->onButton(choice.button, [this, zarlo = choice.zarlo] { pickZarlo(zarlo); });
    }
}

Completion ZarloCoinsGameScene::afterLogo(Completion press) const {
    return [this, press = std::move(press)] {
        if (!effectLayer_->isLogoShowing()) press();
    };
}

void ZarloCoinsGameScene::onAutoSelectButtonDown() {
    mainUILayer_->setIsAuto(!mainUILayer_->isAuto());
    if (mainUILayer_->isAuto()) mainUILayer_->setChargeButtonEnable(false);
}

void ZarloCoinsGameScene::onGoButtonDown() {
    // Go stays up until the server has answered the stake: a second press then would send the server a second stake
    // before the first has been answered.
    if (closing_ || !mainUILayer_->areReelsAtRest()) return;
    mainUILayer_->setStakeOutstanding(true);
    postGameRequest(RequestType_ZarloChipIn, {zarloKey::kAnte(mainUILayer_->chips()), zarloKey::kUseDouble(false)});
    awaitAnswer();
}

void ZarloCoinsGameScene::pickZarlo(gambleKind zarlo) {
    if (closing_) return;
    selectLayer_->setUserGambleKindSelect(zarlo);
    mainUILayer_->setFoldButtonsEnable(false);
    postGameRequest(RequestType_ZarloBet, {zarloKey::kBetMultiple(multipleOf(mainUILayer_->fold()))});
    awaitAnswer();
}

void ZarloCoinsGameScene::onBackButtonDown() {
    if (closing_) return;
    stopPlaying();
    postGameRequest(RequestType_ZarloClose);
}

void ZarloCoinsGameScene::stopPlaying() {
    closing_ = true;
    unscheduleUpdate();
    unschedule(kLoginTimer);
    unschedule(kAnswerTimer);
}

void ZarloCoinsGameScene::update(float elapsed) {
    if (reLoginWanted_ && mainUILayer_->areReelsAtRest()) return reLogIn();
    if (mainUILayer_->currentPanel() != ZarloPanel::Reels || isDialogShowing()) return;
    if (effectLayer_->isLogoShowing()) return;
    if (const auto reason = reasonToStop()) {
        showDialog(kChargeGuideDialog, static_cast<int>(*reason), Quillmere::isShowTapjoyAD(), 0);
    } else if (mainUILayer_->isGoButtonActive() && mainUILayer_->isAuto() &&
               mainUILayer_->isAutoRunningTimeUp(elapsed)) {
        onGoButtonDown();
    }
}

std::optional<ChargeGuideMode> ZarloCoinsGameScene::reasonToStop() const {
    if (localPlayer()->coins < kLeastCoinsToPlay) return ChargeGuideMode::TooFewCoins;
    if (loseTooMuch_) return ChargeGuideMode::LostTooMuch;
    if (serverUnavailable_ || !hasNetwork()) return ChargeGuideMode::Unavailable;
    return std::nullopt;
}

void ZarloCoinsGameScene::willShowDialog() {
    if (currentDialogName() != dialogName::kChargeCenter) return;
    for (const auto& [name, layer] : subLayers()) slideTo(layer, kBelowTheWindow);
}

void ZarloCoinsGameScene::willCloseDialog() {
    if (currentDialogName() != dialogName::kChargeCenter) return;
    for (const auto& [name, layer] : subLayers()) slideTo(layer, {}, kSlideBackTime);
}

void ZarloCoinsGameScene::logIn(RequestType request, std::string_view waitingTextKey) {
    // Auto play must not stake without a session.
    unscheduleUpdate();
    postGameRequest(request);
    // A login or an opening that is never answered would leave the player under the indicator for good.
    scheduleOnce(kLoginTimer, kServerTimeout, [this] { loginTimeOut(); });
    showWaiting(waitingTextKey);
}

// A purchase's new session waits for the reels to rest. Asked for between Go and the answer, it closes the connection
// that the answer is coming on: the stake is taken, the spin never shows, and 40 seconds later the player is sent
// away. Asked for while the reels turn on a win, it leaves the win to the old session: the new one does not answer the
// double-up's pick, and again the player is sent away.
void ZarloCoinsGameScene::reLogIn() {
    reLoginWanted_ = !mainUILayer_->areReelsAtRest();
    if (!reLoginWanted_) logIn(RequestType_ZarloReLogin, "LoginZarlo");
}

void ZarloCoinsGameScene::loginTimeOut() {
    Quillmere::progressDismissWithErrorAfterDelay(xyr::localized("logintimeout"), kNoticeTime);
    onBackButtonDown();
}

// A stake or a pick that the server never answers would otherwise keep the machine waiting for good.
void ZarloCoinsGameScene::awaitAnswer() {
    scheduleOnce(kAnswerTimer, kServerTimeout, [this] { loseConnection(); });
}

// The protocol has no refusal of a stake, so a server that will not take one can only send a notice instead.
void ZarloCoinsGameScene::suspectRefusal() {
    if (closing_ || !mainUILayer_->isStakeOutstanding()) return;
    scheduleOnce(kAnswerTimer, kRefusalTime, [this] { mainUILayer_->setStakeOutstanding(false); });
}

void ZarloCoinsGameScene::loseConnection() {
    serverUnavailable_ = true;
    leaveWithMessage(xyr::localized("NetConnectError"));
}

void ZarloCoinsGameScene::leaveWithMessage(const std::string& message) {
    if (closing_) return;
    Quillmere::progressDismissWithDismiss();
    engine::showMessageBox(message, {});
    onBackButtonDown();
}

// The new login's answer carries the new balance.
void ZarloCoinsGameScene::onPlayerXyranRechargeResult(const Parameters&, const Completion& completion) {
    if (!closing_ && mainUILayer_->currentPanel() == ZarloPanel::Reels) reLogIn();
    callFunctionAsync(completion);
}

void ZarloCoinsGameScene::onPlayerLoginInFinished(const Parameters& parameters, const Completion& completion) {
    callFunctionAsync(completion);
    if (!zarloKey::kLoginSuccess.in(parameters)) {
        const std::string reason = zarloKey::kLoginFailReason.in(parameters);
        leaveWithMessage(reason.empty() ? xyr::localized("LoginZarloError") : reason);
    } else if (!closing_) {
        postGameRequest(RequestType_ZarloOpen);
        scheduleUpdate();
    }
}

void ZarloCoinsGameScene::onZarloServerOpen(const Parameters&, const Completion& completion) {
    callFunctionAsync(completion);
    unschedule(kLoginTimer);
    Quillmere::progressDismissWithSuccessAfterDelay(xyr::localized("LoginZarloSuccess"), kNoticeTime);
}

void ZarloCoinsGameScene::onPlayerChipInResult(const Parameters& parameters, const Completion& completion) {
    callFunctionAsync(completion);
    // A result that nobody staked on must not start the reels over a game in progress.
    if (!mainUILayer_->isGoButtonActive()) return;
    unschedule(kAnswerTimer);
    awardMoney_ = zarloKey::kAwardMoney.in(parameters);
    awardIndex_ = zarloKey::kAwardIndex.in(parameters);
    mainUILayer_->startPlay();
    startLayer_->startPlay();
}

void ZarloCoinsGameScene::onPlayerBetResult(const Parameters& parameters, const Completion& completion) {
    callFunctionAsync(completion);
    if (!selectLayer_->isPickPending()) return;
    unschedule(kAnswerTimer);
    selectLayer_->settlePick(zarloKey::kAwardMoney.in(parameters));
}

void ZarloCoinsGameScene::onTipMessageResult(const Parameters&, const Completion& completion) {
    suspectRefusal();
    callFunctionAsync(completion);
}

void ZarloCoinsGameScene::onZarloLoseTooMuch(const Parameters&, const Completion& completion) {
    loseTooMuch_ = true;
    suspectRefusal();
    callFunctionAsync(completion);
}

void ZarloCoinsGameScene::onZarloServerInMaintaining(const Parameters&, const Completion& completion) {
    serverUnavailable_ = true;
    suspectRefusal();
    callFunctionAsync(completion);
}

void ZarloCoinsGameScene::onZarloCloseConnection(const Parameters&, const Completion& completion) {
    callFunctionAsync(completion);
    loseConnection();
}

void ZarloCoinsGameScene::onZarloServerClose(const Parameters&, const Completion& completion) {
    // The server may close the game while the player is still waiting for it to open.
    if (isScheduled(kLoginTimer)) Quillmere::progressDismissWithDismiss();
    stopPlaying();
    const bool toLobby = previousSceneName() == sceneName::kLobby;
    leaveForPreviousScene(toLobby ? kLobby : kHomePage);
    if (toLobby) showWaiting("ReturnLobby");
    callFunctionAsync(completion);
}

}  // namespace Mahjong
