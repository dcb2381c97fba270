/*
 * Takes a running offline table online in steps, each begun by the notification that ends the one
 * before: platform login, lobby login, channel list, entered channel. A handler either asks for
 * the next step or calls failWith(), which shows a text and later falls back to offline play or
 * leaves the table. switching_ lets the handlers act, and attempt_ numbers the flows so that
 * delayed steps of an ended one are dropped. The follow-ups go through later(), which does that
 * check.
 */
#include "table/scene/single_to_link_flow.h"

#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "framework/bridge/shell_views.h"
#include "game/controller/director.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "kit/text/string_buffer.h"
#include "platform/login_steps.h"
#include "platform/xyran_doc.h"

namespace Mahjong {
namespace {

using xyr::localized;

constexpr float kStartDelay = 0.1f;

}  // namespace

void SingleToLinkFlow::observe() {
    using Self = SingleToLinkFlow;
    constexpr std::pair<NotificationType, void (Self::*)(const Parameters&)> kHandlers[] = {
        {NotificationType_SingleToLink, &Self::onSingleToLink},
        {NotificationType_LoginXyranBegin, &Self::onPlayerLoginXyranBeign},
        {NotificationType_LoginXyranFinished, &Self::onPlayerLoginXyranFinished},
        {NotificationType_LoginFinished, &Self::onPlayerLoginFinished},
        {NotificationType_ChannelListUpdated, &Self::onGameChannelRefreshCompleted},
        {NotificationType_EnterChannelFinished, &Self::onEnterChannelFinished},
        {NotificationType_BreakPlay, &Self::onBreakPlay},
    };
    for (const auto& row : kHandlers) {
        // row is captured by copy, because the loop and its local table are gone by the time a
        // handler runs.
        scene_.addFuncNotificationHandler(row.first, [this, row](const Parameters& parameters, const Completion& done) {
            // BreakPlay is acted on even when start() has not been called; the other notifications
            // are ignored outside a switch.
            if (switching_ || row.first == NotificationType_BreakPlay) (this->*row.second)(parameters);
            // The notification is released in either case, without waiting for the outcome of a
            // request that the handler has sent.
            Quillmere::callFunctionAsync(done);
        });
    }
}

void SingleToLinkFlow::start() {
    // The new number also drops what an earlier attempt left behind, such as a startGame() still
    // waiting out its delay after a failure.
    ++attempt_;
    switching_ = true;
    table_.setLinkButtonVisible(false);
    Quillmere::progressShowWithStatusmaskType(localized("xyrandoc_waitingIndicator_login"));
    postGameRequest(RequestType_SingleToLink);
}

void SingleToLinkFlow::abandon() {
    // Without a lobby login the way out leads to the offline lobby, and only an offline stage knows it.
    if (switching_ && !g_lastLoginSuccessOrInGame) return returnToOfflinePlay();
    // With no switch running this still moves attempt_ on, which cancels a startGame() that is
    // pending.
    finish();
}

void SingleToLinkFlow::onSingleToLink(const Parameters&) {
    // A player already logged in to the platform goes straight to the lobby. Otherwise the flow
    // resumes in onPlayerLoginXyranFinished().
    if (isPlatformLoggedIn()) return requestLobbyLogin();
    CXyrXyranDoc::autoLogin();
}

void SingleToLinkFlow::onPlayerLoginXyranBeign(const Parameters&) {
    forgetLobbyLogin();
}

void SingleToLinkFlow::onPlayerLoginXyranFinished(const Parameters& parameters) {
    const LoginResultType result = key::kLoginResult.in(parameters);
    if (result != LoginResultType::Success) return onPlatformLoginFailed(result);
    setCurrentGameModeType(GameModeType_Online);
    Quillmere::setTapjoyUserID(platformRoleName());
    requestLobbyLogin();
}

void SingleToLinkFlow::onPlatformLoginFailed(LoginResultType result) {
    // Bound to the present attempt, so a dialog closed after the flow has ended changes nothing.
    const auto fallBack = later(&SingleToLinkFlow::onSingleToLinkFail);
    Quillmere::progressDismissWithDismiss();
    // Maintenance and a required update have dialogs of their own, failures with a known text show
    // it for a set time, and the rest get a general connection message. Each way is given the same
    // return to offline play.
    if (result == LoginResultType::Maintenance) {
        showLoginRefusal(fallBack);
    } else if (result == LoginResultType::UpdateRequired) {
        showRequiredUpdate(fallBack);
    } else if (const auto text = platformFailureText(result)) {
        failWith(*text, &SingleToLinkFlow::onSingleToLinkFail);
    } else {
        Quillmere::showMessageBoxWithCompletion(localized("LoginFail"), localized("ConnectError"), localized("Close"),
                                                fallBack);
    }
}

void SingleToLinkFlow::onPlayerLoginFinished(const Parameters& parameters) {
    const int code = key::kErrorCode.in(parameters);
    recordLobbyLogin(code);
    if (!g_lastLoginSuccessOrInGame)
        return failWith(lobbyLoginFailureText(code), &SingleToLinkFlow::onSingleToLinkFail);

    // Set here as well, because a player who was already logged in to the platform has not passed
    // through onPlayerLoginXyranFinished().
    setCurrentGameModeType(GameModeType_Online);
    // Going on takes one of the two flags and a positive balance: with 0 coins even a successful
    // login leads off the table.
    if (!(g_lastLoginSuccess || g_canBreakPlay) || localPlayer()->coins <= 0) return leaveTable();
    Quillmere::progressShowWithStatusmaskType(localized("GetRooming"));
    postGameRequest(RequestType_RefreshChannelList);
}

void SingleToLinkFlow::onGameChannelRefreshCompleted(const Parameters& parameters) {
    // A table is requested only if the list was refreshed. Failure of either ends in the same
    // message and in leaving.
    if (key::kIsSuccessful.in(parameters) && requestQuickTable()) return;
    failWith(localized("NoRoomNoReason"), &SingleToLinkFlow::leaveTable);
}

void SingleToLinkFlow::onEnterChannelFinished(const Parameters& parameters) {
    const int code = key::kErrorCode.in(parameters);
    if (code != errorCode::kSuccess) return failWith(enterChannelFailureText(code), &SingleToLinkFlow::leaveTable);
    // A success code alone is not enough; without an online table the flow leaves too.
    if (!isAtOnlineTable()) return leaveTable();
    recordTableEntered();
    succeed();
}

void SingleToLinkFlow::onBreakPlay(const Parameters& parameters) {
    // The code expected here is kResumed, not the kSuccess of entering a channel.
    if (key::kErrorCode.in(parameters) != errorCode::kResumed) {
        return failWith(localized("GameResumeFail"), &SingleToLinkFlow::leaveTable);
    }
    recordGameResumed();
    succeed();
}

void SingleToLinkFlow::failWith(const std::string& text, Step followUp) {
    Quillmere::progressDismissWithErrorAfterDelay(text, kLoginErrorTime);
    // The flow is not finished yet: switching_ stays set until the follow-up ends it.
    scene_.afterDelay(kLoginErrorTime, later(followUp));
}

Completion SingleToLinkFlow::later(Step step) {
    // The number is copied at scheduling time. A step scheduled under attempt 3 does nothing once
    // finish() or start() has made it 4.
    return scene_.whileOnStage([this, step, attempt = attempt_] {
        if (attempt == attempt_) (this->*step)();
    });
}

void SingleToLinkFlow::finish() {
    switching_ = false;
    ++attempt_;
}

void SingleToLinkFlow::succeed() {
    // This must precede later() below: a startGame() scheduled under the old number would be
    // dropped as soon as finish() raised it.
    finish();
    Quillmere::progressDismissWithDismiss();
    postNotification(NotificationType_SingleToLinkSuc);
    scene_.afterDelay(kStartDelay, later(&SingleToLinkFlow::startGame));
}

void SingleToLinkFlow::onSingleToLinkFail() {
    // Ends the flow first, so the restart is scheduled under the new number. abandon() uses the
    // same return but starts no game.
    returnToOfflinePlay();
    scene_.afterDelay(kStartDelay, later(&SingleToLinkFlow::startGame));
}

void SingleToLinkFlow::returnToOfflinePlay() {
    finish();
    table_.setLinkButtonVisible(true);
    forgetLobbyLogin();
    setCurrentGameModeType(GameModeType_SinglePlayer);
    postGameRequest(RequestType_SingleToLinkFail);
}

void SingleToLinkFlow::leaveTable() {
    table_.leave();
}

void SingleToLinkFlow::startGame() {
    postGameRequest(RequestType_StartGame, {key::kStartReady(false)});
}

}  // namespace Mahjong
