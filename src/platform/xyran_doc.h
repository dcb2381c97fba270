#pragma once

#include "platform/proxy.h"

/// The short way to the platform client's start-up and logins. A login reports through the notifications
/// `LoginXyranBegin` and `LoginXyranFinished`.
class CXyrXyranDoc {
public:
    static void initProxyData(const SXyrProxyInitData& data) { CXyrProxy::getInst().initProxyData(data); }
    static void setProxyHandler(IXyrProxyHandler* handler) { CXyrProxy::getInst().setProxyHandler(handler); }
    static void checkVersion(int clientVersion, const std::string& language, int smallVersion, int reserved) {
        CXyrProxy::getInst().sendCheckVersionRequest(clientVersion, language, smallVersion, reserved);
    }

    static bool guestLogin() { return CXyrProxy::getInst().guestLogin(); }
    static ELoginType autoLogin() { return CXyrProxy::getInst().autoLogin(); }

    // Each opens the shell's dialog of its kind; nothing is reported until that sends a login.
    static void veloranLogin() { CXyrProxy::getInst().veloranLogin(); }
    static void weiboLogin() { CXyrProxy::getInst().sinaLogin(); }
    static void renrenLogin() { CXyrProxy::getInst().renrenLogin(); }
    static void baiduLogin() { CXyrProxy::getInst().baiduLogin(); }
    static void specialLogin() { CXyrProxy::getInst().showSpecialLogin(); }

    static void userLogin() { CXyrProxy::getInst().showLogin(); }
    static void userRegister() { CXyrProxy::getInst().showRegister(); }
    static void recharge() { CXyrProxy::getInst().showRecharge(); }
};
