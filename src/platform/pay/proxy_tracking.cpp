// The platform client's questions about payments, which are made outside the game and credited later.

#include <algorithm>
#include <limits>
#include <utility>

#include "XKit/XyranProtocol/protocol/XyranPay.pb.h"
#include "engine/director.h"
#include "framework/runtime/async_call.h"
#include "framework/runtime/format_text.h"
#include "game/globals.h"
#include "kit/common/encoding.h"
#include "platform/pay/pay_channels.h"
#include "platform/proxy.h"
#include "platform/request_creator.h"

namespace {

// The states of an order that has ended unpaid. Any other but success is still pending.
constexpr int kOrderUnknown = -1;
constexpr int kOrderFailed = 2;

constexpr float kFirstPollDelay = 30;
constexpr float kLongestPollDelay = static_cast<float>(std::numeric_limits<std::int32_t>::max());

void announceCredit(const std::string& roleName, const XyranPayInfo& payment) {
    const char* pattern = payment.paytype() == Mahjong::payType::kJasko ? "充值成功，账号%1%充值金豆%2%。"
                                                                        : "充值成功，账号%1%充值金币%2%。";
    engine::showMessageBox(
        Quillmere::formatText(pattern, xyr::common::convertStringFromGB2312ToUTF8(roleName), payment.coins()), {});
}

}  // namespace

void CXyrProxy::xyranPayTrack(const std::string& statement) {
    Quillmere::callFunctionAsync([=] { getInst().send(XyrRequestCreator::xyranPayTrackRequest(statement)); });
}

void CXyrProxy::xyranPayTrackForUser(const std::string& roleName) {
    queryStatement();
    send(XyrRequestCreator::xyranPayTrack4UserRequest(roleName));
}

void CXyrProxy::startQueryCharge() {
    Quillmere::callFunctionAsync([] { getInst().startRequestTimer(kFirstPollDelay); });
}

void CXyrProxy::xyranPayTrackResponseReceiver(const Request&, const ACKXyranPayTrack& reply) {
    const int state = reply.ackresult();
    if (state == kAckSuccess || state == kOrderUnknown || state == kOrderFailed) {
        handler().handleRechargeResult(state == kAckSuccess);
    }
    if (reply.paytype() == kStore91PayType) {
        setOrderState(reply.statement(), reply.rolename(), reply.coins(), state);
    } else {
        setOrderStateByType(reply.statement(), reply.rolename(), reply.coins(), state, reply.paytype());
    }
}

void CXyrProxy::xyranPayTrackForUserResponseReceiver(const Request&, const ACKXyranPayTrack4User& reply) {
    if (reply.ackresult() != kAckSuccess) return handler().handleRechargeResult(false);

    if (!reply.xyranpayinfolist().empty()) handler().handleRechargeResult(true);
    for (const XyranPayInfo& payment : reply.xyranpayinfolist()) announceCredit(reply.rolename(), payment);
    if (reply.nexttime() > 0) scheduleNextPoll(reply.nexttime());
}

void CXyrProxy::scheduleNextPoll(int nextTime) {
    if (std::exchange(skipNextPoll_, false)) return;
    const auto step = static_cast<float>(pollStep_);
    startRequestTimer(std::min(step * step * static_cast<float>(nextTime), kLongestPollDelay));
    ++pollStep_;
}

void CXyrProxy::startRequestTimer(float delay) {
    // A second reason to poll while one is waiting starts the growing delays afresh.
    if (pollTimer_.isActive()) {
        const auto step = static_cast<float>(std::exchange(pollStep_, 1));
        delay /= step * step;
    }
    pollTimer_.once(delay, [this] { xyranPayTrackForUser(getRoleName()); });
}
