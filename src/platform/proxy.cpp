#include "platform/proxy.h"

#include "XKit/XyranProtocol/protocol/XyranConn.pb.h"
#include "XKit/XyranProtocol/protocol/XyranPay.pb.h"
#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "engine/director.h"
#include "kit/common/device.h"
#include "kit/common/encoding.h"
#include "kit/text/string_buffer.h"

namespace {

using namespace Quillmere::Network;
namespace Command = Mahjong::PlatformCommand;

constexpr float kRequestTimeout = 35;

const char* textKeyOf(NetErrorCode error) {
    switch (error) {
    case NetErrorCode_NoNetwork: return "networknoopen";
    case NetErrorCode_Timeout: return "nettimeout";
    default: return "NetConnectError";
    }
}

// A missing result reads as 0, which means success; so a reply without one must not be believed.
bool isAnswer(const auto& reply) {
    return reply.has_ackresult();
}

bool isAnswer(const ACKProductConn& reply) {
    return reply.has_productid();
}

constexpr int kAckVersionUnknown = -1;

/// Null when nothing stands in the way.
const char* obstacleToPlay(const SCheckVersionResult& result) {
    if (result.ackresult() == kAckVersionUnknown) return "请求获取版本信息失败!";
    if (result.playenable() == "n") return "版本过低,不能联网游戏!";
    if (result.ifpreserve() == "y") return "服务器维护";
    return nullptr;
}

}  // namespace

// What every listener does unless it says otherwise. These live with the client, whose hook a refused registration
// calls, so that the listener's interface needs nothing of the client.

bool IXyrProxyHandler::handleRegisterResult(const SRegisterReslut& result) {
    if (result.ackresult() == kAckSuccess) return true;
    engine::showMessageBox(xyr::common::convertStringFromGB2312ToUTF8(result.errorstr()), {});
    CXyrProxy::getInst().showRegister();
    return false;
}

bool IXyrProxyHandler::handleCheckVersionResult(const SCheckVersionResult& result) {
    const char* obstacle = obstacleToPlay(result);
    if (obstacle) engine::showMessageBox(obstacle, {});
    return !obstacle;
}

XyrProxyProcessType NetRequestToProcessType(std::uint32_t requestId) {
    switch (requestId) {
    case Command::kLogin: return XyrProxyProcessType::Login;
    case Command::kRegister: return XyrProxyProcessType::Register;
    case Command::kVerify: return XyrProxyProcessType::Verify;
    case Command::kPay: return XyrProxyProcessType::Pay;
    case Command::kPayTrack: return XyrProxyProcessType::PayTrack;
    case Command::kPayTrackForUser: return XyrProxyProcessType::PayTrackForUser;
    case Command::kProductOrder: return XyrProxyProcessType::ProductOrder;
    default: return XyrProxyProcessType::Other;
    }
}

CXyrProxy& CXyrProxy::getInst() {
    static CXyrProxy proxy;
    return proxy;
}

void CXyrProxy::initProxyData(const SXyrProxyInitData& data) {
    data_ = data;
    checkRechargeState();
}

void CXyrProxy::sendCheckVersionRequest(int clientVersion, const std::string& language, int smallVersion,
                                        int reserved) {
    data_.clientVersion = clientVersion;
    data_.language = language;
    data_.smallVersion = smallVersion;
    data_.reserved = reserved;
    showLogin();
}

std::string CXyrProxy::getUserName() const {
    const std::scoped_lock lock(namesMutex_);
    return userName_;
}

std::string CXyrProxy::getRoleName() const {
    const std::scoped_lock lock(namesMutex_);
    return roleName_;
}

void CXyrProxy::setUserName(const std::string& userName) {
    const std::scoped_lock lock(namesMutex_);
    userName_ = userName;
}

void CXyrProxy::setRoleName(const std::string& roleName) {
    const std::scoped_lock lock(namesMutex_);
    roleName_ = roleName;
}

IXyrProxyHandler& CXyrProxy::handler() const {
    struct Nobody final : IXyrProxyHandler {
        bool handleRegisterResult(const SRegisterReslut&) override { return false; }
        bool doXyranLogin() override { return false; }
    };
    static Nobody nobody;
    return handler_ ? *handler_ : nobody;
}

bool CXyrProxy::send(const std::shared_ptr<Request>& request, std::any userData) {
    request->userData = std::move(userData);
    return request->send(data_.serverAddress, data_.serverPort, *this, kRequestTimeout);
}

void CXyrProxy::onRequestBegin(const Request& request) {
    handler().handleProcessBegin(NetRequestToProcessType(request.requestId()));
}

template <class Reply>
void CXyrProxy::dispatch(const Request& request, const Packet* answer,
                         void (CXyrProxy::*receiver)(const Request&, const Reply&)) {
    Reply reply;
    Request::parseMessage(answer, reply);
    if (isAnswer(reply)) {
        (this->*receiver)(request, reply);
    } else {
        onReequestError(NetErrorCode_ConnectFailed, request);
    }
}

void CXyrProxy::onRequestSuccess(const Request& request, const Packet* answer) {
    switch (request.requestId()) {
    case Command::kLogin: return dispatch(request, answer, &CXyrProxy::loginResponseReceiver);
    case Command::kRegister: return dispatch(request, answer, &CXyrProxy::registerResponseReceiver);
    case Command::kVerify: return dispatch(request, answer, &CXyrProxy::verifyResponseReceiver);
    case Command::kPay: return dispatch(request, answer, &CXyrProxy::xyranPayResponseReceiver);
    case Command::kPayTrack: return dispatch(request, answer, &CXyrProxy::xyranPayTrackResponseReceiver);
    case Command::kPayTrackForUser: return dispatch(request, answer, &CXyrProxy::xyranPayTrackForUserResponseReceiver);
    case Command::kProductOrder: return dispatch(request, answer, &CXyrProxy::xyranProductConnForKVResponseReceiver);
    }
}

void CXyrProxy::onReequestError(NetErrorCode error, const Request& request) {
    reportError(error, NetRequestToProcessType(request.requestId()));
}

void CXyrProxy::reportError(NetErrorCode error, XyrProxyProcessType process) {
    // A poll runs in the background: an indicator that is up belongs to something else.
    if (process != XyrProxyProcessType::PayTrackForUser) xyr::common::destoryWaitingIndicator();
    handler().handleProxyError(process, xyr::localized(textKeyOf(error)));
}
