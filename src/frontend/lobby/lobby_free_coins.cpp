// The lobby's free coins, and its notice that coins are short.

#include <algorithm>

#include "framework/bridge/device.h"
#include "framework/bridge/progress.h"
#include "framework/bridge/shell_views.h"
#include "frontend/common/purchases.h"
#include "frontend/lobby/lobby_scene.h"
#include "game/globals.h"
#include "game/model/coin_arithmetic.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

using Mode = FreeGetNoticeMode;

constexpr float kNoticeRemovalDelay = 0.6f;

/// The lobby server's codes for a claim that it turns down.
constexpr std::pair<int, Mode> kRefusals[] = {
    {1, Mode::ClaimFailed},
    {2, Mode::ClaimRefused},
    {3, Mode::ClaimNotDue},
    {4, Mode::ClaimRefused},
};

/// A player with no more coins than this is offered some unasked.
Coins gold_lowest_limit_num() {
    constexpr Coins kUsualLimit = 10'000;
    constexpr Coins kPartnerLimit = 100;
    // The limit itself still counts: on a usual channel 10'000 coins bring the offer and 10'001 do
    // not.
    return isPartnerChannel() ? kPartnerLimit : kUsualLimit;
}

}  // namespace

void LobbyScene::isTouchedHigherChannel(Coins required) {
    if (isDialogShowing()) return;
    // Stored before the notice opens, because the notice reads it through GetQuickIndex to choose
    // the picture of its charge button.
    requiredCoins_ = required;
    // Without a wall and with 0 claims, the usual layout is left with the charge button alone, in
    // the middle.
    showFreeGetNotice(Mode::ChannelTooHigh, false, 0);
}

void LobbyScene::isMoneyNotEnoughChannel(Coins required) {
    if (!isDialogShowing()) offerCoins(required);
}

void LobbyScene::offerCoins(Coins required) {
    requiredCoins_ = required;
    // Closing resets freeGetNoticeMode_ to None, so it has to come before the new notice, which
    // sets the mode again.
    closeFreeGetNotice();
    showFreeGetNotice(Mode::ShortOfCoins, Quillmere::isShowTapjoyAD(), helpBoxLeftCount_);
}

void LobbyScene::showFreeGetNotice(Mode mode, bool offerWall, int claimsLeft) {
    showDialog(dialogName::kFreeGetNotice, static_cast<int>(mode), offerWall, claimsLeft);
    // Remembered so that a refused claim can tell whether its own notice is already showing.
    freeGetNoticeMode_ = mode;
}

void LobbyScene::closeFreeGetNotice() {
    closeCurrentDialogWithDuration(kNoticeRemovalDelay);
    freeGetNoticeMode_ = Mode::None;
}

void LobbyScene::freeCoin() {
    if (isLeaving()) return;
    showWaiting("Waiting");
    postGameRequest(RequestType_RequestHelpBox);
}

void LobbyScene::onHelpBoxRequestFinished(const Parameters& parameters, const Completion& completion) {
    const int code = key::kErrorCode.in(parameters);
    code == errorCode::kSuccess ? onFreeCoinsClaimed() : onFreeCoinsRefused(code);
    Quillmere::callFunctionAsync(completion);
}

void LobbyScene::onFreeCoinsClaimed() {
    postGameRequest(RequestType_RequestHelpBoxTimer);
    // Locks the box at once, without waiting for the timer requested above, so the claim cannot be
    // repeated in the meantime.
    if (buyActionLayer_) buyActionLayer_->setButtonEnabled(BuyActionLayer::kBoxButton, false);
    refreshWith(RequestType_RefreshChannelList, "BoxSuccessRefreshChannel");
    closeFreeGetNotice();
}

void LobbyScene::onFreeCoinsRefused(int code) {
    // Takes down the waiting indicator that freeCoin put up.
    Quillmere::progressDismissWithDismiss();
    const auto* refusal = std::ranges::find(kRefusals, code, &std::pair<int, Mode>::first);
    // A code outside the table, such as 9, gets a plain message and leaves the current notice
    // alone.
    if (refusal == std::end(kRefusals)) return showPlainMessage("GetFreeCoinsFail");
    // A refusal concerns no particular channel, so the quick purchase is no longer measured
    // against one.
    requiredCoins_ = 0;
    // A notice of the same mode is not opened a second time. The count of 0 keeps the claim button
    // away after a refusal.
    if (refusal->second != freeGetNoticeMode_) showFreeGetNotice(refusal->second, Quillmere::isShowTapjoyAD(), 0);
}

void LobbyScene::onGetFreeCountFinished(const Parameters& parameters, const Completion& completion) {
    // Stored first, because offerCoins passes the count on to the notice. A player with 8'000
    // coins on a usual channel gets the offer with every such update.
    helpBoxLeftCount_ = key::kHelpBoxLeftCount.in(parameters);
    if (localPlayer()->coins <= gold_lowest_limit_num()) offerCoins();
    Quillmere::callFunctionAsync(completion);
}

void LobbyScene::onFreeGetNoticeButton(const std::string& button) {
    if (button == Quillmere::kDelayCloseTag || button == "yes") {
        closeFreeGetNotice();
    } else if (button == FreeGetNoticeDialog::kChargeButton || button == "quick_2") {
        onFreeGetNoticeChargeButtonDown();
    } else if (button == FreeGetNoticeDialog::kGetFreeButton) {
        freeCoin();
    } else if (button == FreeGetNoticeDialog::kMoreButton) {
        onFreeGetNoticeMoreButtonDown();
    }
    // The KAVO tags match none of the branches above. "chargekavo2", for example, buys product 2,
    // and the notice is not closed here.
    for (const auto& [tag, product] : FreeGetNoticeDialog::kKavoButtons) {
        if (button == tag) onEnterChoseChargeIndex(product);
    }
}

std::optional<int> LobbyScene::GetQuickIndex() const {
    const std::optional<Carrier> carrier = simCarrier();
    if (!carrier) return std::nullopt;
    // The shortfall: 50'000 required and 12'000 owned ask for a product worth 38'000. The
    // difference saturates, so extreme balances do not wrap around.
    return quickChargeIndex(*carrier, saturatedDifference(requiredCoins_, localPlayer()->coins));
}

void LobbyScene::onFreeGetNoticeChargeButtonDown() {
    closeFreeGetNotice();
    // Closing the notice keeps requiredCoins_, so the index is worked out from the same
    // requirement as the button's picture. Without a carrier or an index the charge centre opens.
    const std::optional<int> index = GetQuickIndex();
    if (const std::optional<Carrier> carrier = simCarrier(); carrier && index) {
        buyThroughCarrier(*carrier, *index);
    } else {
        showDialog(dialogName::kChargeCenter);
    }
}

void LobbyScene::onFreeGetNoticeMoreButtonDown() {
    closeFreeGetNotice();
    // Asked again, since the notice was laid out with the answer from when it opened.
    Quillmere::isShowTapjoyAD() ? Quillmere::showTapjoyAD() : showPlainMessage("NoOpen");
}

}  // namespace Mahjong
