/*
 * Hands the shell's account and payment calls on to CXyrProxy, regrouping arguments where the
 * proxy wants them in another shape. Requests go through its static functions, while the getters
 * for names and the last account ask the instance from getInst(). Nothing is stored or checked
 * here, so empty texts pass through as they are.
 */
#include "app/account_natives.h"

#include "kit/common/encoding.h"
#include "platform/account/third_party_keys.h"
#include "platform/proxy.h"

namespace natives {

void guestLogin() {
    CXyrProxy::java2GuestLogin();
}

void sendLoginRequest(const std::string& userName, const std::string& password) {
    CXyrProxy::sendLoginRequest(userName, password);
}

void sendOpenIDLoginRequest(const std::string& userName, const std::string& password, int openIdType,
                            const std::string& sessionKey, const std::string& appId) {
    // The session key joins the name and password in one braced value, filled by position, and the
    // app id moves behind the type.
    CXyrProxy::sendOpenIDLoginRequest({userName, password, sessionKey}, openIdType, appId);
}

void sendRegisterRequest(const std::string& userName, const std::string& password, const std::string& verifyText,
                         int verifyId) {
    // The proxy takes the id before the text, the reverse of the order here.
    CXyrProxy::sendRegisterRequest(userName, password, verifyId, verifyText);
}

void sendVerifyRequest() {
    CXyrProxy::sendVerifyRequest();
}

void userLogoutNotify() {
    CXyrProxy::userLogoutNotify();
}

void setIsSpecialLogin(bool special) {
    CXyrProxy::setIsSpecialLogin(special);
}

std::string getUserName() {
    return CXyrProxy::getInst().getUserName();
}

std::string getRoleName(int convert) {
    const std::string name = CXyrProxy::getInst().getRoleName();
    // Only a number above 0 converts: 1 gives UTF-8, while 0 and -1 give the name as the proxy
    // holds it.
    return convert > 0 ? xyr::common::convertStringFromGB2312ToUTF8(name) : name;
}

std::string getLastUser() {
    return CXyrProxy::getInst().getLastUserInfo().userName;
}

std::string getLastPass() {
    // Asks for the last account anew instead of keeping the one getLastUser read.
    return CXyrProxy::getInst().getLastUserInfo().password;
}

std::string getThirdKey(const std::string& selector) {
    return thirdPartyKey(selector);
}

void sendXyranPayRequest(int payType, const std::string& info1, const std::string& info2, const std::string& info3) {
    // The three texts become one braced value, so their order must stay.
    CXyrProxy::sendXyranPayRequest(payType, {info1, info2, info3});
}

void sendXyranPayRequestAll(const std::string& userName, const std::string& roleName, const std::string& payType,
                            const std::string& info1, const std::string& info2, const std::string& info3) {
    // Unlike sendXyranPayRequest, this names the user and role outright.
    CXyrProxy::sendXyranPayRequestAll(userName, roleName, payType, {info1, info2, info3});
}

void xyranPayTrack(const std::string& statement) {
    CXyrProxy::xyranPayTrack(statement);
}

void startQueryCharge() {
    CXyrProxy::startQueryCharge();
}

}  // namespace natives
