#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/scheduler.h"
#include "kit/network/probuf_request.h"
#include "platform/proxy_handler.h"
#include "platform/shell_calls.h"
#include "platform/types.h"

class ACKProductConn;
class ACKXyranNewVerify;
class ACKXyranPayConn;
class ACKXyranPayTrack;
class ACKXyranPayTrack4User;

/// The one client of the account and payment platform. Each operation is a request on a connection of its own, and
/// its result goes to the handler or to the shell.
///
/// The shell may call the static operations, which start their work in the next frame, and the getters of names and
/// remembered logins from any thread. Everything else belongs to the engine's thread.
class CXyrProxy final : public XyrShellCalls, private Quillmere::Network::NetworkProbufRequestDelegate {
public:
    static CXyrProxy& getInst();

    void initProxyData(const SXyrProxyInitData& data);
    const SXyrProxyInitData& proxyData() const { return data_; }
    const std::string& getXyrServerAddr() const { return data_.serverAddress; }
    std::uint16_t getXyrServerPort() const { return data_.serverPort; }
    /// Only records the versions: the platform judges them with each login.
    void sendCheckVersionRequest(int clientVersion, const std::string& language, int smallVersion, int reserved);

    /// Null silences every report.
    void setProxyHandler(IXyrProxyHandler* handler) { handler_ = handler; }

    /// Of the last login that was sent, and then of its answer.
    std::string getUserName() const;
    /// GB2312.
    std::string getRoleName() const;

    // Logging in and registering (account/proxy_account.cpp).

    bool guestLogin();
    bool sendGuestLoginRequest();
    void veloranLogin() { openLoginDialog(ELoginType::Veloran); }
    void sinaLogin() { openLoginDialog(ELoginType::Sina); }
    void renrenLogin() { openLoginDialog(ELoginType::Renren); }
    void baiduLogin() { openLoginDialog(ELoginType::Baidu); }
    void showSpecialLogin() { openLoginDialog(ELoginType::Special); }
    /// Logs in as last time, and answers the kind.
    ELoginType autoLogin();
    /// Asks for a verify code in a moment.
    void getVerify();

    static void java2GuestLogin();
    static void sendLoginRequest(const std::string& userName, const std::string& password);
    static void sendOpenIDLoginRequest(const SUserInfo& user, int openIdType, const std::string& appId);
    static void sendRegisterRequest(const std::string& userName, const std::string& password, int verifyId,
                                    const std::string& verifyText);
    static void sendVerifyRequest();
    static void userLogoutNotify();
    /// While it is set, `autoLogin` leaves the login to the store platform.
    static void setIsSpecialLogin(bool special);

    /// The kind of the last login that succeeded.
    ELoginType getLastLoginType() const;
    /// The newest remembered account of the current kind.
    SUserInfo getLastUserInfo() const;

    // Buying coins (pay/proxy_orders.cpp). An index or pay type without a product does nothing.

    void productBuyByType(int chargeIndex, const std::string& payType);
    /// For the carrier that bills by subscriber.
    void productBuyByType(int chargeIndex, const std::string& payType, const std::string& mobile,
                          const std::string& imsi);
    /// For the channels that want to know the player's balance.
    void productBuyByCoin(int chargeIndex, const std::string& payType, std::int64_t coins);
    /// From the 91 store.
    void productBuy(int index);
    void ND91AsynBuy(const std::string& productId, const std::string& productName, float price);

    void xyranProductConn(const std::string& productId, const std::string& payType);
    void xyranProductForKV(const std::string& productId);
    void xyranProductForKVCoins(const std::string& productId, const std::string& payType, std::int64_t coins);
    void xyranProductForEPayc(const std::string& productId, const std::string& payType, const std::string& mobile,
                              const std::string& imsi);
    /// The game sells from its own tables, so nothing asks for this list and its answer is not dispatched.
    void getXyranProductList();
    void xyranProductListResponseReceiver(const ACKProductList& reply);

    /// `payType` is a channel's number (see pay/pay_channels.h); `userData` travels with the request.
    static void sendXyranPayRequest(int payType, const PayInfo& info, std::any userData = {});
    static void sendXyranPayRequestAll(const std::string& userName, const std::string& roleName,
                                       const std::string& payType, const PayInfo& info);

    // Learning whether the money has arrived (pay/proxy_tracking.cpp).

    static void xyranPayTrack(const std::string& statement);
    /// Asks for the role's recent payments, and again later for as long as the platform wants that.
    void xyranPayTrackForUser(const std::string& roleName);
    static void startQueryCharge();

    // Hooks for a platform whose own screens do these jobs. Here the shell has the screens.

    void showLogin() {}
    void showRegister() {}
    void showRecharge() {}
    void showDialogWithLoginErr() {}
    void checkRechargeState() {}

private:
    using Request = Quillmere::Network::NetworkProbufRequest;
    using Packet = Quillmere::Network::PacketHeader;

    /// Travels with its request, so that of two overlapping logins each is remembered only by its own success.
    struct LoginAttempt {
        ELoginType kind;
        SUserInfo user;
    };

    bool send(const std::shared_ptr<Request>& request, std::any userData = {});
    void onRequestBegin(const Request& request) override;
    void onRequestSuccess(const Request& request, const Packet* answer) override;
    void onReequestError(Quillmere::Network::NetErrorCode error, const Request& request) override;
    void reportError(Quillmere::Network::NetErrorCode error, XyrProxyProcessType process);
    template <class Reply>
    void dispatch(const Request& request, const Packet* answer,
                  void (CXyrProxy::*receiver)(const Request&, const Reply&));
    IXyrProxyHandler& handler() const;

    void setUserName(const std::string& userName);
    void setRoleName(const std::string& roleName);

    void openLoginDialog(ELoginType kind);
    void sendLoginRequestImpl(const LoginAttempt& attempt);
    void sendOpenIDLoginRequestImpl(const LoginAttempt& attempt, int openIdType, const std::string& appId);
    void sendRegisterRequestImpl(const LoginAttempt& attempt, int verifyId, const std::string& verifyText);
    void userLogoutNotifyImpl();
    void refuseLogin(const std::string& reason);
    void rememberLogin(const LoginAttempt& attempt);
    void loginResponseReceiver(const Request& request, const ACKQuickConn& reply);
    void registerResponseReceiver(const Request& request, const ACKXyranReg& reply);
    void verifyResponseReceiver(const Request& request, const ACKXyranNewVerify& reply);

    void xyranProductConnForKVResponseReceiver(const Request& request, const ACKProductConn& reply);
    void xyranPayResponseReceiver(const Request& request, const ACKXyranPayConn& reply);

    void xyranPayTrackResponseReceiver(const Request& request, const ACKXyranPayTrack& reply);
    void xyranPayTrackForUserResponseReceiver(const Request& request, const ACKXyranPayTrack4User& reply);
    void scheduleNextPoll(int nextTime);
    void startRequestTimer(float delay);

    SXyrProxyInitData data_;
    IXyrProxyHandler* handler_ = nullptr;

    std::atomic<ELoginType> loginType_ = ELoginType::Guest;
    bool isSpecialLogin_ = false;
    mutable std::mutex namesMutex_;
    std::string userName_;
    std::string roleName_;

    engine::Timer pollTimer_;
    /// The screens poll once after every login; that poll starts no series.
    bool skipNextPoll_ = false;
    int pollStep_ = 1;
};
