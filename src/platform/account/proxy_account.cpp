// The platform client's logins, registration and verify codes.

#include "XKit/XyranProtocol/protocol/XyranConn.pb.h"
#include "framework/runtime/async_call.h"
#include "framework/runtime/delayed_call.h"
#include "kit/common/device.h"
#include "kit/common/encoding.h"
#include "kit/text/string_buffer.h"
#include "platform/account/remembered_logins.h"
#include "platform/proxy.h"
#include "platform/request_creator.h"
#include "shell/settings.h"

namespace {

using Quillmere::ActionDelayCall;
using Quillmere::callFunctionAsync;
using LoginKind = XyrRequestCreator::EXyrLoginType;
using OpenIdType = XyrRequestCreator::EXyrOpenIDType;

constexpr float kLoginAfterRegistrationDelay = 1;
constexpr float kVerifyDelay = 0.5f;
constexpr std::size_t kLargestVerifyPicture = 256 * 1024;
constexpr int kAckNotSent = -1;

/// An automatic login may change the current kind while the form is open, and a password remembered under an open-id
/// kind would next be sent as an open id, in the clear. Only the store platform also logs in by password.
ELoginType kindOfPasswordLogin(ELoginType current) {
    return current == ELoginType::Special ? current : ELoginType::Veloran;
}

}  // namespace

bool CXyrProxy::guestLogin() {
    loginType_ = ELoginType::Guest;
    return sendGuestLoginRequest();
}

bool CXyrProxy::sendGuestLoginRequest() {
    return send(XyrRequestCreator::loginRequest({}, {}, LoginKind::Guest), LoginAttempt{ELoginType::Guest});
}

void CXyrProxy::openLoginDialog(ELoginType kind) {
    loginType_ = kind;
    showLoginDailog(kind);
}

ELoginType CXyrProxy::autoLogin() {
    if (isSpecialLogin_) {
        loginType_ = ELoginType::Special;
        specialAutoLogin();
        return ELoginType::Special;
    }
    const ELoginType kind = getLastLoginType();
    loginType_ = kind;
    const SUserInfo user = getLastUserInfo();
    const auto loginByOpenId = [&](OpenIdType type, const std::string& appId = {}) {
        sendOpenIDLoginRequest(user, static_cast<int>(type), appId);
    };
    switch (kind) {
    case ELoginType::Veloran: sendLoginRequest(user.userName, user.password); break;
    case ELoginType::Sina: loginByOpenId(OpenIdType::Sina); break;
    case ELoginType::Renren: loginByOpenId(OpenIdType::Renren, shell::setting(shell::settings::kRenrenAppId)); break;
    case ELoginType::Baidu: loginByOpenId(OpenIdType::Baidu); break;
    case ELoginType::Special: break;
    default: sendGuestLoginRequest();
    }
    return kind;
}

void CXyrProxy::getVerify() {
    ActionDelayCall::schedule(kVerifyDelay, sendVerifyRequest);
}

void CXyrProxy::java2GuestLogin() {
    callFunctionAsync([] { getInst().guestLogin(); });
}

void CXyrProxy::sendLoginRequest(const std::string& userName, const std::string& password) {
    const LoginAttempt attempt{kindOfPasswordLogin(getInst().loginType_), {userName, password}};
    callFunctionAsync([=] { getInst().sendLoginRequestImpl(attempt); });
}

void CXyrProxy::sendOpenIDLoginRequest(const SUserInfo& user, int openIdType, const std::string& appId) {
    const LoginAttempt attempt{getInst().loginType_, user};
    callFunctionAsync([=] { getInst().sendOpenIDLoginRequestImpl(attempt, openIdType, appId); });
}

void CXyrProxy::sendRegisterRequest(const std::string& userName, const std::string& password, int verifyId,
                                    const std::string& verifyText) {
    const LoginAttempt attempt{kindOfPasswordLogin(getInst().loginType_), {userName, password}};
    callFunctionAsync([=] { getInst().sendRegisterRequestImpl(attempt, verifyId, verifyText); });
}

void CXyrProxy::sendVerifyRequest() {
    callFunctionAsync([] { getInst().send(XyrRequestCreator::getNewVerifyRequest()); });
}

void CXyrProxy::userLogoutNotify() {
    callFunctionAsync([] { getInst().userLogoutNotifyImpl(); });
}

void CXyrProxy::setIsSpecialLogin(bool special) {
    callFunctionAsync([=] { getInst().isSpecialLogin_ = special; });
}

ELoginType CXyrProxy::getLastLoginType() const {
    return RememberedLogins::getLastLoginType();
}

SUserInfo CXyrProxy::getLastUserInfo() const {
    return RememberedLogins(loginType_).getUserInfo(0);
}

void CXyrProxy::sendLoginRequestImpl(const LoginAttempt& attempt) {
    setUserName(attempt.user.userName);
    if (const auto request =
            XyrRequestCreator::loginRequest(attempt.user.userName, attempt.user.password, LoginKind::OwnAccount)) {
        send(request, attempt);
    } else if (!xyr::common::hasNetwork()) {
        // Without a network this login would not be sent, so the key that it lacks is no reason to refuse it: it ends
        // as every login ends that cannot go out.
        reportError(Quillmere::Network::NetErrorCode_NoNetwork, XyrProxyProcessType::Login);
    } else {
        refuseLogin(xyr::localized("NoPasswordCipher"));
    }
}

void CXyrProxy::sendOpenIDLoginRequestImpl(const LoginAttempt& attempt, int openIdType, const std::string& appId) {
    if (!handler().doXyranLogin()) return;
    const auto request = XyrRequestCreator::openIDRequest(attempt.user, appId, static_cast<OpenIdType>(openIdType));
    if (send(request, attempt)) setUserName(attempt.user.userName);
}

void CXyrProxy::sendRegisterRequestImpl(const LoginAttempt& attempt, int verifyId, const std::string& verifyText) {
    const auto request =
        XyrRequestCreator::registerRequest(attempt.user.userName, attempt.user.password, verifyId, verifyText);
    if (send(request, attempt)) setUserName(attempt.user.userName);
}

void CXyrProxy::userLogoutNotifyImpl() {
    SLoginResult logout;
    logout.set_ackresult(kAckLoggedOut);
    handler().handleLoginResult(logout);
}

// In the form of the platform's own refusals, so that the screens end their wait and show the reason.
void CXyrProxy::refuseLogin(const std::string& reason) {
    SLoginResult refusal;
    refusal.set_ackresult(kAckNotSent);
    refusal.set_ifpreserve("n");
    refusal.set_preservemsg(xyr::common::convertStringFromUTF8ToGB2312(reason));
    handler().handleProcessBegin(XyrProxyProcessType::Login);
    handler().handleLoginResult(refusal);
}

void CXyrProxy::rememberLogin(const LoginAttempt& attempt) {
    RememberedLogins(attempt.kind).saveLastUserInfo(attempt.user);
    RememberedLogins::saveLastLoginType(attempt.kind);
    if (attempt.kind == ELoginType::Renren) showUmeng(kRenrenLoginEvent);
}

void CXyrProxy::loginResponseReceiver(const Request& request, const ACKQuickConn& reply) {
    if (reply.ackresult() == kAckSuccess) {
        rememberLogin(std::any_cast<LoginAttempt>(request.userData));
        skipNextPoll_ = true;
    } else {
        showDialogWithLoginErr();
    }
    handler().handleLoginResult(reply);
    setUserName(reply.username());
    setRoleName(reply.rolename());
}

void CXyrProxy::registerResponseReceiver(const Request& request, const ACKXyranReg& reply) {
    xyr::common::destoryWaitingIndicator();
    if (!handler().handleRegisterResult(reply)) return;
    // As the form would log in: after the delay the login waits for the next frame like any other from the shell.
    ActionDelayCall::schedule(kLoginAfterRegistrationDelay,
                              [user = std::any_cast<LoginAttempt>(request.userData).user] {
                                  sendLoginRequest(user.userName, user.password);
                              });
}

void CXyrProxy::verifyResponseReceiver(const Request&, const ACKXyranNewVerify& reply) {
    xyr::common::destoryWaitingIndicator();
    if (reply.ackresult() == kAckSuccess && reply.verify().size() <= kLargestVerifyPicture) {
        updateVerify(reply.verify(), reply.verifyid());
    }
}
