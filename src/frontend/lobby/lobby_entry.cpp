// The lobby's way from its login to a table.

#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "frontend/lobby/lobby_scene.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "kit/text/string_buffer.h"
#include "platform/login_steps.h"

namespace Mahjong {
namespace {

using xyr::localized;

void requestChannelsAndBox() {
    postGameRequest(RequestType_RefreshChannelList);
    postGameRequest(RequestType_RequestHelpBoxTimer);
}

}  // namespace

// Sorts the answer into three outcomes. Only a full login keeps pendingChannelId_, so that the
// channel list requested here can carry the player on into that channel. The completion is called
// first, which lets the later returns skip it.
void LobbyScene::onPlayerLoginFinished(const Parameters& parameters, const Completion& completion) {
    Quillmere::callFunctionAsync(completion);
    const int code = key::kErrorCode.in(parameters);
    // An interrupted game that an earlier answer found stays resumable: only the home page and the table forget it.
    const bool couldResume = g_canBreakPlay;
    recordLobbyLogin(code);
    g_canBreakPlay = g_canBreakPlay || couldResume;
    // A channel list asked for now would reach the home page, which takes it for a quick start.
    if (isLeaving()) return;

    if (g_lastLoginSuccess) {
        showWaiting("LoginSucceedRefreshChannel");
        requestChannelsAndBox();
    } else if (g_lastLoginSuccessOrInGame) {
        onLoggedInDuringGame(code);
    } else {
        const bool stale = code == lobbyLoginRefusal::kExpired || code == lobbyLoginRefusal::kUnknown;
        backHomepage(stale ? "LoginFailAgainLogin" : "LoginFail");
    }
}

void LobbyScene::onLoggedInDuringGame(int code) {
    // Takes the wish for a table and clears it in one step. Otherwise the channel list requested
    // below would try to enter that channel while the player is still in a game.
    const bool wantsTable = std::exchange(pendingChannelId_, std::nullopt).has_value();
    if (wantsTable && code == errorCode::kLoginCanResume && g_canBreakPlay) return enterBreakChannel();

    const bool mustWait = wantsTable && code == errorCode::kLoginStillInGame;
    Quillmere::progressDismissWithError(localized(mustWait ? "InGameWait" : "LoginSucceedInGame"));
    // The text just shown has to stay readable, so the next list arrives without its own success
    // message.
    announceChannelList_ = false;
    requestChannelsAndBox();
}

void LobbyScene::onGameChannelRefreshCompleted(const Parameters& parameters, const Completion& completion) {
    Quillmere::callFunctionAsync(completion);
    if (isLeaving()) return;
    if (!key::kIsSuccessful.in(parameters)) return backHomepage("NoRoomNoReason");

    // The exchange switches the message back on, so a request to stay silent covers a single list.
    if (std::exchange(announceChannelList_, true)) Quillmere::progressDismissWithSuccess(localized("GetRoom"));
    setChannelEnable(true);
    if (!pendingChannelId_) return;
    // The login may have found the coins gone, and then no other text would take the indicator's place.
    if (localPlayer()->coins <= 0) Quillmere::progressDismissWithDismiss();
    enterChannel(*pendingChannelId_);
    // enterChannel stores the id again, so it is cleared after the call and not before. Otherwise
    // a later list would enter the same channel once more.
    pendingChannelId_.reset();
}

void LobbyScene::onEnterQuickStartDown() {
    if (isLeaving()) return;
    const Coins coins = localPlayer()->coins;
    // The order matters: a player without coins is offered some first, and an interrupted game is
    // resumed before the balance is looked at for debt, so a negative balance does not bar the way
    // back to it.
    if (coins == 0) {
        offerCoins();
    } else if (g_canBreakPlay) {
        enterBreakChannel();
    } else if (coins < 0) {
        Quillmere::showMessageBoxWithCompletion(localized("Tip"), localized("NoGoldNoRoom"), localized("Charge"),
                                                localized("OK"), whileOnStage(dialogOpener(dialogName::kChargeCenter)),
                                                nullptr);
    } else if (const ChannelPtr channel = firstOpenChannel()) {
        // With no open channel the press does nothing.
        enterChannel(channel->id);
    }
}

void LobbyScene::enterChannel(int channelId) {
    if (isLeaving()) return;
    const Coins coins = localPlayer()->coins;
    // An empty purse in a free channel leads to the offer of coins. In other channels, or with a
    // negative balance, the player only gets a message.
    if (coins == 0 && isFreeChannel(channelId)) return offerCoins();
    if (coins <= 0) {
        return Quillmere::showMessageBoxWithCompletion(localized("NoGold"), localized("NoGoldNoRoom"),
                                                       localized("Tip"));
    }

    // Channels and back key stay locked until onChannelRefused or a successful channel list
    // unlocks them, so a second tap cannot send another request.
    setChannelEnable(false);
    // Stored before either request goes out. By the longer way the login is answered first, then
    // the channel list, and that list calls this method again with the id.
    pendingChannelId_ = channelId;
    if (g_lastLoginSuccess) {
        showWaiting("EnterRooming");
        postGameRequest(RequestType_EnterChannel, {key::kChannelId(channelId)});
    } else {
        showWaiting("Wait");
        // The waiting text is to stay up until the table is entered, so the list on the way there
        // is not announced.
        announceChannelList_ = false;
        postGameRequest(RequestType_ReLogin);
    }
}

void LobbyScene::onEnterChannelFinished(const Parameters& parameters, const Completion& completion) {
    Quillmere::callFunctionAsync(completion);
    // After a success the pending id is left as it is; onTransitionFinished clears it at the start
    // of a visit.
    if (const int code = key::kErrorCode.in(parameters); code != errorCode::kSuccess) return onChannelRefused(code);
    recordTableEntered();
    showWaiting("FindRival");
    leaveForNextScene(kTable);
}

void LobbyScene::onChannelRefused(int code) {
    // Cleared before the login that may follow below, whose channel list would otherwise try the
    // refused channel again.
    pendingChannelId_.reset();
    setChannelEnable(true);
    std::string text = enterChannelFailureText(code);
    switch (code) {
    case channelRefusal::kNotLoggedIn: forgetLobbyLogin(); break;
    case channelRefusal::kLoginExpired:
        postGameRequest(RequestType_ReLogin);
        // Replaces the text looked up above, because a new login is already under way.
        text = localized("IDExpiredAgainLogin");
        break;
    case channelRefusal::kNoSuchRoom:
    case channelRefusal::kCoinsDoNotSuit:
    // These leave the login as it is and need nothing but the text. The player stays in the lobby
    // and may pick another channel.
    case channelRefusal::kStillInGame: break;
    default: return backHomepage("EnterRoomFail");
    }
    Quillmere::progressDismissWithErrorAfterDelay(text, kChannelErrorTime);
}

void LobbyScene::enterBreakChannel() {
    // onBreakPlay ends the lock: it either leaves for the table or enables the channels again.
    setChannelEnable(false);
    requestResume();
}

void LobbyScene::onBreakPlay(const Parameters& parameters, const Completion& completion) {
    if (key::kErrorCode.in(parameters) == errorCode::kResumed) {
        recordGameResumed();
        leaveForNextScene(kTable);
    } else {
        setChannelEnable(true);
        Quillmere::progressDismissWithError(localized("GameResumeFail"));
    }
    Quillmere::callFunctionAsync(completion);
}

void LobbyScene::onLobbyGameResult(const Parameters&, const Completion& completion) {
    refreshWith(RequestType_Login, "LobbyResultAgainLogin");
    Quillmere::callFunctionAsync(completion);
}

void LobbyScene::onPlayerXyranRechargeResult(const Parameters& parameters, const Completion& completion) {
    if (key::kRechargeResult.in(parameters) != errorCode::kSuccess) {
        // The base class receives the completion as well, so it is not called here on this path.
        return FrontEndScene::onPlayerXyranRechargeResult(parameters, completion);
    }
    // The new balance comes with the login.
    refreshWith(RequestType_Login, "ChargeSuccessLogin");
    Quillmere::callFunctionAsync(completion);
}

/// Waits for the channel list that the request leads to, because other coins open other channels.
void LobbyScene::refreshWith(RequestType request, std::string_view waitingKey) {
    // Once a scene change has begun, nothing may be requested or shown for the lobby any more.
    if (isLeaving()) return;
    showWaiting(waitingKey);
    announceChannelList_ = true;
    // The coming list is only to refresh the page. An old wish for a channel would make it enter
    // one.
    pendingChannelId_.reset();
    postGameRequest(request);
}

void LobbyScene::onLostConnection(const Parameters& parameters, const Completion& completion) {
    if (key::kConnectionName.in(parameters) == connectionName::kLobby) {
        // Done before backHomepage, which returns at once when the lobby is already being left.
        // The login is forgotten in either case. Losses of other connections only have their
        // completion called.
        forgetLobbyLogin();
        backHomepage("ReturnHomePageLostLink");
    }
    Quillmere::callFunctionAsync(completion);
}

}  // namespace Mahjong
