#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/account.h"
#include "game/controller/parameter_keys.h"
#include "platform/proxy_handler.h"

namespace Mahjong {

/// The platform's number for this game.
inline constexpr int kGameId = 23081;

enum class VersionState { NoVerdict, UpdateRequired, UpdateOffered };

/// The game's side of the platform client: it sets the client up, turns its results into requests to the game
/// controller, and keeps what the last login brought.
class XyranServer final : public IXyrProxyHandler, public IAccount {
public:
    static XyranServer& getMe();

    /// Becomes the platform client's handler and the game's account.
    void Init();

    LoginResultType loginResult() const { return loginResult_; }
    void setLoginFail() { loginResult_ = LoginResultType::None; }

    /// Empty while a login is under way. Its web addresses are http, https or absent. (XyranConn.pb.h)
    const ACKQuickConn& loginReply() const { return *reply_; }
    VersionState versionState() const { return versionState_; }

    // These last from one answer to the next.
    bool hasActivity() const { return hasActivity_; }
    const std::string& activityUrl() const { return activityUrl_; }
    const std::string& messageUrl() const { return messageUrl_; }
    /// Of the last answer that had a bulletin; GB2312.
    const std::string& bulletinTitle() const { return bulletinTitle_; }
    const std::string& bulletinContent() const { return bulletinContent_; }

    std::string gameName() const { return "DulpGame"; }
    std::string deviceName() const;
    std::string platForm() const;
    std::string channelName() const;

    AccountLogin lastLogin() const override;
    void setPlayerLastCoin(std::int64_t coins) override;
    void reportUsage(UsageEvent event) override;

    void handleProxyError(XyrProxyProcessType process, const std::string& text) override;
    void handleProcessBegin(XyrProxyProcessType process) override;
    void handleLoginResult(const SLoginResult& result) override;
    void handleRechargeResult(bool succeeded) override;
    void handleReceivedProductListResult(const ACKProductList& result) override;

private:
    XyranServer();
    ~XyranServer() override;

    void beginLogin();
    LoginResultType judgeReply();
    /// False, changing nothing, when the reply names no server that could be reached.
    bool takeRoomServers();
    void takeNotices();

    LoginResultType loginResult_ = LoginResultType::None;
    std::unique_ptr<ACKQuickConn> reply_;
    VersionState versionState_ = VersionState::NoVerdict;
    bool hasActivity_ = false;
    std::string activityUrl_;
    std::string messageUrl_;
    std::string bulletinTitle_;
    std::string bulletinContent_;
    std::vector<RoomServer> roomServers_;
    std::vector<RoomInfo_rule> lobbyRules_;
};

}  // namespace Mahjong
