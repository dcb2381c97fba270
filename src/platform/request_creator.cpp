#include "platform/request_creator.h"

#include "XKit/XyranProtocol/protocol/XyranConn.pb.h"
#include "XKit/XyranProtocol/protocol/XyranPay.pb.h"
#include "XKit/XyranProtocol/protocol/XyranProduct.pb.h"
#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "game/globals.h"
#include "kit/common/device.h"
#include "kit/common/encoding.h"
#include "platform/pay/pay_channels.h"
#include "platform/proxy.h"

namespace {

namespace Command = Mahjong::PlatformCommand;
using RequestPtr = XyrRequestCreator::RequestPtr;
using OpenIdType = XyrRequestCreator::EXyrOpenIDType;

// The platform's own numbers for the kinds of login.
constexpr int kGuestLogin = 0;
constexpr int kOwnAccountLogin = 1;
constexpr std::pair<OpenIdType, int> kOpenIdLogins[] = {
    {OpenIdType::Sina, 104}, {OpenIdType::Renren, 105}, {OpenIdType::Store, 260}, {OpenIdType::Baidu, 200}};

int loginTypeOf(OpenIdType kind) {
    for (const auto& [known, loginType] : kOpenIdLogins) {
        if (known == kind) return loginType;
    }
    return static_cast<int>(kind);
}

const SXyrProxyInitData& settings() {
    return CXyrProxy::getInst().proxyData();
}

std::string loginChannel() {
    return CXyrProxy::getMetaData("XYRAN_LOGIN");
}

std::string payChannel() {
    return CXyrProxy::getMetaData("XYRAN_PAY");
}

/// A checksum that the platform expects. No secret enters it, so it proves nothing.
std::string tokenOf(const std::string& identity, const std::string& channel) {
    return xyr::common::md5Crypt(identity + std::to_string(settings().gameId) + channel);
}

template <class Message>
RequestPtr requestOf(std::uint32_t id, Message message) {
    return Quillmere::Network::NetworkProbufRequest::RequestFromProbufMessage(
        id, std::make_shared<Message>(std::move(message)));
}

template <class Message>
Message messageFromThisDevice() {
    Message message;
    message.set_secureid(xyr::common::getIdentification());
    message.set_comefromid(xyr::common::getDeviceType());
    message.set_channelid(loginChannel());
    message.set_gameid(settings().gameId);
    return message;
}

REQQuickConn loginMessage(const std::string& userName, int loginType) {
    auto message = messageFromThisDevice<REQQuickConn>();
    message.set_username(userName);
    message.set_token(tokenOf(message.secureid(), message.channelid()));
    message.set_logintype(loginType);
    message.set_curversion(settings().clientVersion);
    message.set_smallversion(settings().smallVersion);
    message.set_resolutionid(settings().screenResolution);
    message.set_languageid("cn");
    message.set_screensize(settings().screenSize);
    return message;
}

template <class Message>
Message messageOfPayer(const std::string& roleName) {
    Message message;
    message.set_rolename(roleName);
    message.set_gameid(settings().gameId);
    message.set_channelid(payChannel());
    return message;
}

REQXyranPayConn payMessage(const std::string& userName, const std::string& roleName, const PayInfo& info) {
    auto message = messageOfPayer<REQXyranPayConn>(roleName);
    message.set_username(userName);
    message.set_payinfo1(info[0]);
    message.set_payinfo2(info[1]);
    message.set_payinfo3(info[2]);
    message.set_token(tokenOf(roleName, message.channelid()));
    return message;
}

REQProductConn productMessage(const std::string& productId, const std::string& payType) {
    auto message = messageOfPayer<REQProductConn>(CXyrProxy::getInst().getRoleName());
    message.set_paytype(payType);
    message.set_productid(productId);
    return message;
}

}  // namespace

RequestPtr XyrRequestCreator::loginRequest(const std::string& userName, const std::string& password,
                                           EXyrLoginType kind) {
    REQQuickConn message = loginMessage(userName, kind == EXyrLoginType::Guest ? kGuestLogin : kOwnAccountLogin);
    message.set_package(settings().packageName);
    if (!password.empty()) {
        message.set_pwd(xyr::common::encryptionString(password));
        if (message.pwd().empty()) return nullptr;
    }
    return requestOf(Command::kLogin, std::move(message));
}

RequestPtr XyrRequestCreator::openIDRequest(const SUserInfo& user, const std::string& appId, EXyrOpenIDType kind) {
    REQQuickConn message = loginMessage(user.userName, loginTypeOf(kind));
    message.set_thirddigitalname(user.password);
    message.set_thirdkey(user.sessionKey);
    message.set_thirdappid(appId);
    return requestOf(Command::kLogin, std::move(message));
}

RequestPtr XyrRequestCreator::registerRequest(const std::string& userName, const std::string& password, int verifyId,
                                              const std::string& verifyText) {
    auto message = messageFromThisDevice<REQXyranReg>();
    message.set_username(userName);
    message.set_pwd(password);
    message.set_verifyid(verifyId);
    if (verifyId != 0) message.set_verifystr(verifyText);
    message.set_token(tokenOf(message.secureid(), message.channelid()));
    message.set_usernameapl(userName);
    message.set_roomadapte(0);
    return requestOf(Command::kRegister, std::move(message));
}

RequestPtr XyrRequestCreator::getNewVerifyRequest() {
    return requestOf(Command::kVerify, messageFromThisDevice<REQXyranNewVerify>());
}

RequestPtr XyrRequestCreator::xyranPayRequest(int payType, const PayInfo& info) {
    const CXyrProxy& proxy = CXyrProxy::getInst();
    REQXyranPayConn message = payMessage(proxy.getUserName(), proxy.getRoleName(), info);
    if (const PayChannel* channel = payChannelNumbered(payType)) message.set_paytype(std::string(channel->payType));
    return requestOf(Command::kPay, std::move(message));
}

RequestPtr XyrRequestCreator::xyranPayRequestAll(const std::string& userName, const std::string& roleName,
                                                 const std::string& payType, const PayInfo& info) {
    REQXyranPayConn message = payMessage(userName, roleName, info);
    message.set_paytype(payType);
    return requestOf(Command::kPay, std::move(message));
}

RequestPtr XyrRequestCreator::xyranPayTrackRequest(const std::string& statement) {
    REQXyranPayTrack message;
    message.set_statement(statement);
    return requestOf(Command::kPayTrack, std::move(message));
}

RequestPtr XyrRequestCreator::xyranPayTrack4UserRequest(const std::string& roleName) {
    return requestOf(Command::kPayTrackForUser, messageOfPayer<REQXyranPayTrack4User>(roleName));
}

RequestPtr XyrRequestCreator::xyranProductListRequest() {
    REQProductList message;
    message.set_gameid(settings().gameId);
    message.set_comefromid(xyr::common::getDeviceType());
    message.set_channelid(payChannel());
    message.set_curversion(settings().clientVersion);
    message.set_smallversion(settings().smallVersion);
    return requestOf(Command::kProductList, std::move(message));
}

RequestPtr XyrRequestCreator::xyranProductConnRequest(const std::string& productId, const std::string& payType) {
    return requestOf(Command::kProductOrder, productMessage(productId, payType));
}

RequestPtr XyrRequestCreator::xyranProductForKVRequest(const std::string& productId) {
    return xyranProductConnRequest(productId, Mahjong::payType::kKavo);
}

RequestPtr XyrRequestCreator::xyranProductForKVCoinsRequest(const std::string& productId, const std::string& payType,
                                                            std::int64_t coins) {
    REQProductConn message = productMessage(productId, payType);
    message.set_coins(coins);
    return requestOf(Command::kProductOrder, std::move(message));
}

RequestPtr XyrRequestCreator::xyranProductForEpaycRequest(const std::string& productId, const std::string& payType,
                                                          const std::string& mobile, const std::string& imsi) {
    REQProductConn message = productMessage(productId, payType);
    message.set_mobile(mobile);
    message.set_imsi(imsi);
    return requestOf(Command::kProductOrder, std::move(message));
}
