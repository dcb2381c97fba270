#include "platform/pay/pay_channels.h"

#include <algorithm>

namespace {

constexpr int kWalletPrices[] = {5, 10, 50, 100, 300, 500};
constexpr int kStorePrices[] = {5, 10, 30, 50, 100, 150};
constexpr int kSmallPrices[] = {2, 4, 6, 8, 15, 30};
constexpr int kStore91Prices[] = {5, 10, 30, 50};
constexpr int kHolmcPrices[] = {5, 10, 50, 100, 150, 300};
constexpr int kUmpaycPrices[] = {2, 6, 15, 30};
constexpr int kEpaycPrices[] = {2, 5, 10, 15, 30};

constexpr std::size_t kKavoOnlyWithBalance = 2;

using HandOver = PayHandOver;
using Road = PayRoad;

constexpr PayChannel kChannels[] = {
    {"CRD", 0},
    {.payType = "SZX", .number = 1, .prepaidCard = true},
    {.payType = "LTK", .number = 2, .prepaidCard = true},
    {"APL", 3},
    {"YBDH", 4},
    {"GFAN", 5},
    {kStore91PayType, 6, HandOver::Store91, Road::Store91, "com_veloran_mahjong91_", kStore91Prices},
    {"ALIPAY", 7, HandOver::Statement, Road::Store, "com.veloran.tamsel.", kWalletPrices},
    {"25PP", 8},
    {"KAVO", 9, HandOver::Statement, Road::ProductOrder, "com.veloran.mahjong.kavo.", kSmallPrices,
     kKavoOnlyWithBalance},
    {"ZEPH", 10, HandOver::Statement, Road::Store, "com.veloran.mahjong.zeph.", kStorePrices},
    {"WEXA", 11, HandOver::Details, Road::Store, "com.veloran.mahjong.wexa.", kStorePrices},
    {"JASKO", 12, HandOver::Details, Road::Store, "com.veloran.mahjong.jasko.", kSmallPrices},
    {"NIMBO", 13, HandOver::Details, Road::Store, "com.veloran.mahjong.nimbo.", kStorePrices},
    {"BRISCA", 14, HandOver::Details, Road::Store, "com.veloran.mahjong.brisca.", kStorePrices},
    {"HOLMC", 15, HandOver::DetailsWithAmounts, Road::Store, "com.veloran.mahjong.holmc.", kHolmcPrices},
    {"NIMBOTV", 16, HandOver::Details, Road::Store, "com.veloran.mahjong.nimbotv.", kStorePrices},
    {"UMPAYC", 17, HandOver::DetailsWithReceipt, Road::Store, "com.veloran.tamsel.", kUmpaycPrices},
    {"TORREL", {}, HandOver::Statement, Road::ProductOrder, "com.veloran.mahjong.torrel.", kSmallPrices},
    {"EPAYC", {}, HandOver::Statement, Road::SubscriberOrder, "com.veloran.tamsel.", kEpaycPrices},
};

constexpr PayChannel kUnknownChannel;

}  // namespace

std::optional<Product> PayChannel::product(int chargeIndex) const {
    if (chargeIndex < 0 || chargeIndex >= std::ssize(prices)) return std::nullopt;
    const int price = prices[chargeIndex];
    return Product{std::string(productPrefix) + std::to_string(price), static_cast<float>(price)};
}

const PayChannel& payChannelNamed(std::string_view payType) {
    const PayChannel* found = std::ranges::find(kChannels, payType, &PayChannel::payType);
    return found == std::end(kChannels) ? kUnknownChannel : *found;
}

const PayChannel* payChannelNumbered(int number) {
    const PayChannel* found = std::ranges::find(kChannels, std::optional(number), &PayChannel::number);
    return found == std::end(kChannels) ? nullptr : found;
}
