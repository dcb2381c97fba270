#include "platform/proxy_handler.h"

#include "XKit/XyranProtocol/protocol/XyranConn.pb.h"
#include "engine/director.h"
#include "kit/common/encoding.h"
#include "platform/proxy.h"

namespace {

constexpr int kAckVersionUnknown = -1;

/// Null when nothing stands in the way.
const char* obstacleToPlay(const SCheckVersionResult& result) {
    if (result.ackresult() == kAckVersionUnknown) return "请求获取版本信息失败!";
    if (result.playenable() == "n") return "版本过低,不能联网游戏!";
    if (result.ifpreserve() == "y") return "服务器维护";
    return nullptr;
}

}  // namespace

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
