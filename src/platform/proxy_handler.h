#pragma once

#include <string>

#include "platform/types.h"

class ACKProductList;
class ACKQuickConn;
class ACKXyranGameVersion;
class ACKXyranReg;

using SLoginResult = ACKQuickConn;
using SOpenIDLoginResult = ACKQuickConn;
using SRegisterReslut = ACKXyranReg;
using SCheckVersionResult = ACKXyranGameVersion;

/// The `AckResult` of every reply that reports success.
inline constexpr int kAckSuccess = 0;
/// The `AckResult` of the login result that stands for a logout.
inline constexpr int kAckLoggedOut = 101;

/// The listener through which every result leaves the platform client. Its default answers are defined in proxy.cpp.
class IXyrProxyHandler {
public:
    virtual ~IXyrProxyHandler() = default;

    /// A request has got no usable answer; the text is for the player.
    virtual void handleProxyError(XyrProxyProcessType /*process*/, const std::string& /*text*/) {}
    virtual void handleProcessBegin(XyrProxyProcessType /*process*/) {}

    /// Whether to log in with the new account. By default a refusal is shown to the player.
    virtual bool handleRegisterResult(const SRegisterReslut& result);
    /// Whether this version may play online. By default the reason why not is shown to the player.
    virtual bool handleCheckVersionResult(const SCheckVersionResult& result);

    /// The answer to a login of any kind, or a logout.
    virtual void handleLoginResult(const SLoginResult& /*result*/) {}
    /// For a platform that answers open-id logins apart from the others; ours does not.
    virtual void handleOpenIDLoginResult(const SOpenIDLoginResult& /*result*/) {}
    virtual void handleRechargeResult(bool /*succeeded*/) {}
    virtual void handleReceivedProductListResult(const ACKProductList& /*result*/) {}

    /// Asked before an open-id login is sent; false calls it off.
    virtual bool doXyranLogin() { return true; }
};
