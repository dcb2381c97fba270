#include "platform/xyran_server.h"

#include <limits>

#include "XKit/XyranProtocol/protocol/XyranConn.pb.h"
#include "XKit/XyranProtocol/protocol/XyranProduct.pb.h"
#include "framework/bridge/device.h"
#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "framework/config/config_files_manager.h"
#include "game/controller/controller.h"
#include "game/globals.h"
#include "kit/common/device.h"
#include "kit/sockets/address.h"
#include "kit/text/string_buffer.h"
#include "platform/xyran_doc.h"
#include "shell/settings.h"
#include "shell/web_address.h"

namespace Mahjong {
namespace {

constexpr std::uint16_t kDefaultPlatformPort = 22101;
constexpr int kClientVersion = 10;
constexpr int kAckWrongPassword = 1;
constexpr int kActivityOn = 1;

struct DeviceKind {
    int detailType;
    const char* name;
    const char* platform;
};

constexpr DeviceKind kDeviceKinds[] = {{1, "androidPhone", "android"}, {2, "iPhone", "iOS"}, {3, "iPad", "iOS"}};

DeviceKind thisDevice() {
    for (const DeviceKind& kind : kDeviceKinds) {
        if (kind.detailType == xyr::common::getDeviceDetailType()) return kind;
    }
    return {.name = "unKonw", .platform = "unKonw"};
}

bool isNo(const std::string& flag) {
    return flag == "n" || flag == "N";
}

bool isReachable(const VLRoomInfo& room) {
    return xyr::net::isServerAddress(room.roomip(), shell::parsePort(room.roomport()).value_or(0));
}

std::optional<RoomInfo_rule> ruleOf(const VLRoomInfo& room) {
    const auto minCoins = Quillmere::parseNumber<std::int64_t>(room.roommingold());
    const auto maxCoins = Quillmere::parseNumber<std::int64_t>(room.roommaxgold());
    if (!minCoins || !maxCoins || !isReachable(room)) return std::nullopt;
    return RoomInfo_rule{.roomId = room.roomid(),
                         .rank = room.roomrank(),
                         .address = room.roomip(),
                         .port = room.roomport(),
                         .status = room.roomstatus(),
                         .minCoins = *minCoins,
                         .maxCoins = *maxCoins < *minCoins ? std::numeric_limits<std::int64_t>::max() : *maxCoins};
}

/// These end up in web views, download views and HTTP requests.
void dropForeignAddresses(ACKQuickConn& reply) {
    if (!shell::isHttpAddress(reply.downloadurl())) reply.clear_downloadurl();
    if (!shell::isHttpAddress(reply.msgurl())) reply.clear_msgurl();
    if (!shell::isHttpAddress(reply.activeurl())) reply.clear_activeurl();
}

void showIndicator(const char* textKey) {
    Quillmere::progressShowWithStatusmaskType(xyr::localized(textKey));
}

void postLoginFinished(LoginResultType result) {
    postGameRequest(RequestType_LoginXyranFinished, {key::kLoginResult(result)});
}

}  // namespace

XyranServer& XyranServer::getMe() {
    static XyranServer me;
    return me;
}

XyranServer::XyranServer() : reply_(std::make_unique<ACKQuickConn>()) {}
XyranServer::~XyranServer() = default;

void XyranServer::Init() {
    const Quillmere::ConfigTree& screen = Quillmere::configFile("loginAdapter").child("screen");
    CXyrXyranDoc::initProxyData({
        .serverAddress = shell::setting(shell::settings::kPlatformAddress),
        .serverPort = shell::parsePort(shell::setting(shell::settings::kPlatformPort)).value_or(kDefaultPlatformPort),
        .channelName = channelName(),
        .gameId = kGameId,
        .screenResolution = screen.text("resolution"),
        .screenSize = screen.text("size"),
        .clientVersion = kClientVersion,
        .language = "cn",
        .packageName = Quillmere::getPackageName(),
    });
    CXyrXyranDoc::setProxyHandler(this);
    setSharedAccount(this);
}

std::string XyranServer::deviceName() const {
    return thisDevice().name;
}

std::string XyranServer::platForm() const {
    return thisDevice().platform;
}

std::string XyranServer::channelName() const {
    return Quillmere::getChannelName();
}

AccountLogin XyranServer::lastLogin() const {
    return {.userName = reply_->username(),
            .roleName = reply_->rolename(),
            .certificate = reply_->cert(),
            .sex = reply_->sex(),
            .coins = isPartnerChannel() ? reply_->dremlincoin() : reply_->coincnt(),
            .noticeUrl = messageUrl_,
            .lobbyRules = lobbyRules_,
            .roomServers = roomServers_};
}

void XyranServer::setPlayerLastCoin(std::int64_t coins) {
    isPartnerChannel() ? reply_->set_dremlincoin(coins) : reply_->set_coincnt(coins);
}

void XyranServer::reportUsage(UsageEvent event) {
    CXyrProxy::showUmeng(static_cast<int>(event));
}

void XyranServer::handleProxyError(XyrProxyProcessType process, const std::string& text) {
    if (process == XyrProxyProcessType::Login) {
        postLoginFinished(LoginResultType::Failed);
    } else {
        Quillmere::showMessageBoxWithCompletion({}, text, xyr::localized("OK"));
    }
}

void XyranServer::handleProcessBegin(XyrProxyProcessType process) {
    switch (process) {
    case XyrProxyProcessType::Login: return beginLogin();
    case XyrProxyProcessType::Register: return showIndicator("xyrandoc_waitingIndicator_regist");
    case XyrProxyProcessType::Verify: return showIndicator("homePage_playerHeadLayer_getVerify");
    case XyrProxyProcessType::Other: return showIndicator("homePage_playerHeadLayer_default");
    // Whoever starts a payment looks after its indicator.
    default: return;
    }
}

void XyranServer::handleLoginResult(const SLoginResult& result) {
    *reply_ = result;
    dropForeignAddresses(*reply_);
    loginResult_ = judgeReply();
    takeNotices();
    postLoginFinished(loginResult_);
}

void XyranServer::handleRechargeResult(bool succeeded) {
    postGameRequest(RequestType_XyranRechargeResult,
                    {key::kRechargeResult(succeeded ? errorCode::kSuccess : errorCode::kFailed)});
}

void XyranServer::handleReceivedProductListResult(const ACKProductList& result) {
    if (result.ackresult() != kAckSuccess)
        Quillmere::progressDismissWithError(xyr::localized("Lobby_getProductListError"));
}

void XyranServer::beginLogin() {
    loginResult_ = LoginResultType::None;
    reply_->Clear();
    versionState_ = VersionState::NoVerdict;
    postGameRequest(RequestType_LoginXyranBegin);
}

LoginResultType XyranServer::judgeReply() {
    if (isNo(reply_->ifpreserve())) return LoginResultType::Maintenance;
    if (reply_->has_curversion() && CXyrProxy::getInst().proxyData().clientVersion < reply_->curversion()) {
        versionState_ = isNo(reply_->playenable()) ? VersionState::UpdateRequired : VersionState::UpdateOffered;
        if (versionState_ == VersionState::UpdateRequired) return LoginResultType::UpdateRequired;
    }
    if (reply_->ackresult() == kAckWrongPassword) return LoginResultType::WrongPassword;
    if (reply_->ackresult() != kAckSuccess) return LoginResultType::Failed;
    return takeRoomServers() ? LoginResultType::Success : LoginResultType::NoRoomServer;
}

bool XyranServer::takeRoomServers() {
    std::vector<RoomServer> servers;
    for (const VLRoomInfo& room : reply_->roomlist()) {
        if (isReachable(room)) servers.push_back({room.roomip(), room.roomport()});
    }
    if (servers.empty()) return false;

    roomServers_ = std::move(servers);
    lobbyRules_.clear();
    for (const VLRoomInfo& room : reply_->roomsvrlist()) {
        if (const auto rule = ruleOf(room)) lobbyRules_.push_back(*rule);
    }
    return true;
}

void XyranServer::takeNotices() {
    if (!reply_->bulletinlist().empty()) {
        bulletinTitle_ = reply_->bulletinlist(0).title();
        bulletinContent_ = reply_->bulletinlist(0).content();
    }
    hasActivity_ = reply_->mahjongactive() == kActivityOn;
    activityUrl_ = reply_->activeurl();
    messageUrl_ = reply_->msgurl();
}

}  // namespace Mahjong
