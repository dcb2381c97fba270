// The platform client's purchases, up to where the shell takes them over.

#include <cmath>
#include <optional>

#include "XKit/XyranProtocol/protocol/XyranPay.pb.h"
#include "engine/director.h"
#include "framework/bridge/progress.h"
#include "framework/runtime/async_call.h"
#include "framework/runtime/format_text.h"
#include "game/globals.h"
#include "kit/common/encoding.h"
#include "platform/pay/pay_channels.h"
#include "platform/proxy.h"
#include "platform/request_creator.h"
#include "shell/settings.h"

namespace {

using Quillmere::formatText;
using Quillmere::Network::NetworkProbufRequest;
using xyr::common::convertStringFromGB2312ToUTF8;

constexpr int kAckWrongCard = 1;

/// By charge index.
constexpr const char* kStore91ProductNames[] = {"250万金币", "650万金币", "1800万金币", "3500万金币"};

/// Travels with a pay order that is to end in a purchase from the 91 store.
struct SND91BuyInfo {
    std::string productId;
    std::string productName;
    float price;
};

std::optional<Product> productOn(PayRoad road, const std::string& payType, int chargeIndex) {
    const PayChannel& channel = payChannelNamed(payType);
    return channel.road == road ? channel.product(chargeIndex) : std::nullopt;
}

/// Not by a cast, because a server's float may fit no integer.
std::string integerPartOf(float amount) {
    return formatText("%.0f", std::trunc(amount));
}

/// The shell's indicator goes in any case, or a refused order would leave it up. A message, even an empty one, is
/// shown.
void failOrder(const std::optional<std::string>& message) {
    Quillmere::progressDismissWithDismiss();
    if (message) engine::showMessageBox(*message, {});
}

std::optional<std::string> refusalText(const ACKXyranPayConn& reply) {
    if (!payChannelNamed(reply.paytype()).prepaidCard) return "充值失败.";
    if (reply.ackresult() == kAckWrongCard) return "您输入的卡号和密码错误，请重新输入.";
    return std::nullopt;
}

void buyFromStore91(const NetworkProbufRequest& request, const ACKXyranPayConn& reply) {
    const auto* purchase = std::any_cast<SND91BuyInfo>(&request.userData);
    if (purchase &&
        !CXyrProxy::ND91AsynBuyImpl(reply.statement(), purchase->productId, purchase->productName, purchase->price)) {
        failOrder("发起购买请求失败，请重试。");
    }
}

void handOverDetails(const NetworkProbufRequest& request, const ACKXyranPayConn& reply, const std::string& suffix) {
    const auto& order = static_cast<const REQXyranPayConn&>(*request.getRequestMessage());
    CXyrProxy::setStatementByType(convertStringFromGB2312ToUTF8(reply.statement() + suffix), reply.paytype(),
                                  convertStringFromGB2312ToUTF8(reply.paycode()),
                                  {order.payinfo1(), order.payinfo2(), order.payinfo3()});
}

}  // namespace

void CXyrProxy::productBuyByType(int chargeIndex, const std::string& payType) {
    const PayChannel& channel = payChannelNamed(payType);
    const std::optional<Product> product = channel.product(chargeIndex);
    if (!product || chargeIndex + channel.onlyWithBalance >= channel.prices.size()) return;
    if (channel.road == PayRoad::Store) chooseProductByType(product->id, payType, product->price);
    if (channel.road == PayRoad::ProductOrder) xyranProductConn(product->id, payType);
}

void CXyrProxy::productBuyByType(int chargeIndex, const std::string& payType, const std::string& mobile,
                                 const std::string& imsi) {
    if (const auto product = productOn(PayRoad::SubscriberOrder, payType, chargeIndex)) {
        xyranProductForEPayc(product->id, payType, mobile, imsi);
    }
}

void CXyrProxy::productBuyByCoin(int chargeIndex, const std::string& payType, std::int64_t coins) {
    if (const auto product = productOn(PayRoad::ProductOrder, payType, chargeIndex)) {
        xyranProductForKVCoins(product->id, payType, coins);
    }
}

void CXyrProxy::productBuy(int index) {
    if (const auto product = payChannelNamed(kStore91PayType).product(index)) {
        ND91AsynBuy(product->id, kStore91ProductNames[index], product->price);
    }
}

void CXyrProxy::ND91AsynBuy(const std::string& productId, const std::string& productName, float price) {
    const PayInfo info{integerPartOf(price), std::string(kStore91PayType),
                       shell::setting(shell::settings::kStore91AppId)};
    sendXyranPayRequest(*payChannelNamed(kStore91PayType).number, info, SND91BuyInfo{productId, productName, price});
}

void CXyrProxy::xyranProductConn(const std::string& productId, const std::string& payType) {
    send(XyrRequestCreator::xyranProductConnRequest(productId, payType));
}

void CXyrProxy::xyranProductForKV(const std::string& productId) {
    send(XyrRequestCreator::xyranProductForKVRequest(productId));
}

void CXyrProxy::xyranProductForKVCoins(const std::string& productId, const std::string& payType, std::int64_t coins) {
    send(XyrRequestCreator::xyranProductForKVCoinsRequest(productId, payType, coins));
}

void CXyrProxy::xyranProductForEPayc(const std::string& productId, const std::string& payType,
                                     const std::string& mobile, const std::string& imsi) {
    send(XyrRequestCreator::xyranProductForEpaycRequest(productId, payType, mobile, imsi));
}

void CXyrProxy::getXyranProductList() {
    send(XyrRequestCreator::xyranProductListRequest());
}

void CXyrProxy::xyranProductListResponseReceiver(const ACKProductList& reply) {
    handler().handleReceivedProductListResult(reply);
}

void CXyrProxy::sendXyranPayRequest(int payType, const PayInfo& info, std::any userData) {
    Quillmere::callFunctionAsync([=] { getInst().send(XyrRequestCreator::xyranPayRequest(payType, info), userData); });
}

void CXyrProxy::sendXyranPayRequestAll(const std::string& userName, const std::string& roleName,
                                       const std::string& payType, const PayInfo& info) {
    Quillmere::callFunctionAsync(
        [=] { getInst().send(XyrRequestCreator::xyranPayRequestAll(userName, roleName, payType, info)); });
}

void CXyrProxy::xyranProductConnForKVResponseReceiver(const Request&, const ACKProductConn& reply) {
    if (reply.isright() != kAckSuccess) {
        failOrder(convertStringFromGB2312ToUTF8(reply.rightdesc()));
    } else if (reply.paytype() == Mahjong::payType::kKavo) {
        onChooseProductForKV(reply.productid(), reply.paycode(), reply.count());
    } else {
        onChooseProductConnByType(reply.productid(), reply.paycode(), reply.count(), reply.coins(), reply.cost(),
                                  reply.sendcode(), reply.paytype());
    }
}

void CXyrProxy::xyranPayResponseReceiver(const Request& request, const ACKXyranPayConn& reply) {
    if (reply.ackresult() != kAckSuccess) return failOrder(refusalText(reply));

    switch (payChannelNamed(reply.paytype()).handOver) {
    case PayHandOver::Statement:
        return setStatementByType(convertStringFromGB2312ToUTF8(reply.statement()), reply.paytype());
    case PayHandOver::Details: return handOverDetails(request, reply, {});
    case PayHandOver::DetailsWithAmounts:
        return handOverDetails(request, reply, formatText(",%1%,%2%", reply.coins(), reply.cost()));
    case PayHandOver::DetailsWithReceipt:
        return handOverDetails(
            request, reply,
            formatText(",%1%,%2%,%3%", integerPartOf(reply.cost()), reply.paydate(), reply.productdetails()));
    case PayHandOver::Store91: return buyFromStore91(request, reply);
    }
}
