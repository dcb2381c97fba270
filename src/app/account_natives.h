#pragma once

#include <string>

/// What the shell calls to log in, register and pay, from any thread. The getters answer at once; the others start
/// their work in the next frame.
namespace natives {

void guestLogin();
void sendLoginRequest(const std::string& userName, const std::string& password);
void sendOpenIDLoginRequest(const std::string& userName, const std::string& password, int openIdType,
                            const std::string& sessionKey, const std::string& appId);
/// When the platform accepts it, the new account logs in by itself.
void sendRegisterRequest(const std::string& userName, const std::string& password, const std::string& verifyText,
                         int verifyId);
/// Answered through the shell's "updateVerify".
void sendVerifyRequest();
void userLogoutNotify();
void setIsSpecialLogin(bool special);

std::string getUserName();
/// GB2312, or UTF-8 when `convert` is above 0.
std::string getRoleName(int convert);
// The newest remembered account of the kind whose dialog was opened last.
std::string getLastUser();
std::string getLastPass();
std::string getThirdKey(const std::string& selector);

void sendXyranPayRequest(int payType, const std::string& info1, const std::string& info2, const std::string& info3);
void sendXyranPayRequestAll(const std::string& userName, const std::string& roleName, const std::string& payType,
                            const std::string& info1, const std::string& info2, const std::string& info3);
void xyranPayTrack(const std::string& statement);
void startQueryCharge();

}  // namespace natives
