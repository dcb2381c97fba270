#include "platform/login_steps.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/XyranConn.pb.h"
#include "framework/bridge/device.h"
#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "framework/bridge/shell_text.h"
#include "framework/bridge/shell_views.h"
#include "game/controller/controller.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "kit/common/device.h"
#include "kit/text/string_buffer.h"
#include "platform/xyran_server.h"

namespace Mahjong {
namespace {

using xyr::localized;

constexpr int kErrorWrongPassword = 1;
/// The other platforms update through their stores.
constexpr bool kDownloadsUpdates = Quillmere::getDeviceType() >= Quillmere::kDeviceAndroid;

const ACKQuickConn& reply() {
    return XyranServer::getMe().loginReply();
}

std::string serverTextOr(const std::string& gb2312, std::string_view fallbackKey) {
    std::string text = Quillmere::convertStringFromGB2312ToUTF8(gb2312);
    return text.empty() ? localized(fallbackKey) : text;
}

bool canDownloadUpdate() {
    return kDownloadsUpdates && !reply().downloadurl().empty();
}

void offerDownload(const std::string& message, std::string_view declineKey, const Completion& onAnswered) {
    const auto download = [address = reply().downloadurl(), onAnswered] {
        Quillmere::showDownLoadView(address);
        if (onAnswered) onAnswered();
    };
    Quillmere::showMessageBoxWithCompletion(localized("Tip"), message, localized("updatebt"), localized(declineKey),
                                            download, onAnswered);
}

}  // namespace

bool isPlatformLoggedIn() {
    return XyranServer::getMe().loginResult() == LoginResultType::Success;
}

std::string platformRoleName() {
    return Quillmere::convertStringFromGB2312ToUTF8(reply().rolename());
}

void showLoginRefusal(const Completion& onAnswered) {
    Quillmere::showMessageBoxWithCompletion(localized("LoginFail"), serverTextOr(reply().preservemsg(), "LoginRefused"),
                                            localized("OK"), onAnswered);
}

std::optional<std::string> platformFailureText(LoginResultType result) {
    if (result == LoginResultType::NoRoomServer) return localized("NoServerAddress");
    const bool answered = result == LoginResultType::WrongPassword;
    if (answered && reply().errorcode() == kErrorWrongPassword) return localized("PassWordError");
    if (answered || result == LoginResultType::Failed || hasNetwork()) return localized("logintimeout");
    return std::nullopt;
}

void showRequiredUpdate(const Completion& onAnswered) {
    const std::string message = serverTextOr(reply().versioninfo(), "VersionDown");
    if (canDownloadUpdate()) {
        offerDownload(message, "cancel", onAnswered);
    } else {
        Quillmere::showMessageBoxWithCompletion(localized("Tip"), message, localized("OK"), onAnswered);
    }
}

void showOfferedUpdate() {
    const std::string message = serverTextOr(reply().versioninfo(), "downloadstr");
    if (canDownloadUpdate()) {
        offerDownload(message, "goon", {});
    } else if (!kDownloadsUpdates) {
        Quillmere::showMessageBoxWithCompletion(localized("Tip"), message, localized("know"));
    }
}

void requestLobbyLogin() {
    LocalPlayerInfo::restoreInformationFromXyran();
    postGameRequest(RequestType_ReLogin);
}

void recordLobbyLogin(int code) {
    g_lastLoginSuccess = code == errorCode::kSuccess;
    g_lastLoginSuccessOrInGame =
        g_lastLoginSuccess || code == errorCode::kLoginStillInGame || code == errorCode::kLoginCanResume;
    g_canBreakPlay = code == errorCode::kLoginCanResume && !g_forceBackToLobby;
}

void forgetLobbyLogin() {
    g_lastLoginSuccess = false;
    g_lastLoginSuccessOrInGame = false;
}

const std::string& lobbyLoginFailureText(int code) {
    return localized(code == lobbyLoginRefusal::kExpired ? "LoginFailAgainLogin" : "logintimeout");
}

ChannelPtr firstOpenChannel() {
    const Channels& channels = gameContext().channels();
    const auto open = std::ranges::find_if(channels, &ChannelInfo::isOpen);
    return open == channels.end() ? nullptr : *open;
}

bool requestResume() {
    // Modal, so that no touch reaches the screen while the round is fetched: the stage that fetches it takes a request
    // for offline play or the mini-game as one for the online lobby, which leaves the screen waiting for good and the
    // round not resumed.
    Quillmere::progressShowWithStatusmaskType(localized("GameResume"));
    return postGameRequest(RequestType_BreakPlay);
}

bool requestQuickTable() {
    if (g_canBreakPlay) return requestResume();
    const ChannelPtr channel = firstOpenChannel();
    return channel && postGameRequest(RequestType_EnterChannel, {key::kChannelId(channel->id)});
}

const std::string& enterChannelFailureText(int code) {
    switch (code) {
    case channelRefusal::kLoginExpired: return localized("IDExpired");
    case channelRefusal::kNoSuchRoom: return localized("NoExistRoom");
    case channelRefusal::kCoinsDoNotSuit: return localized("NoConformRoom");
    case channelRefusal::kStillInGame: return localized("InGameWait");
    default: return localized("EnterRoomFail");
    }
}

bool isAtOnlineTable() {
    const GameInfoPtr game = currentGame();
    return game && game->channel()->id >= linkRoomIDBase;
}

void recordTableEntered() {
    g_forceBackToLobby = false;
    g_canBreakPlay = false;
}

void recordGameResumed() {
    recordTableEntered();
    g_lastLoginSuccess = true;
}

}  // namespace Mahjong
