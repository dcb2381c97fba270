#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// How a purchase that a screen has chosen gets under way.
enum class PayRoad {
    /// The screens sell nothing through this channel; only the shell orders from it.
    None,
    /// The shell carries the purchase out at once.
    Store,
    /// The platform first issues a pay code for the shell.
    ProductOrder,
    /// The same, billed to the subscriber.
    SubscriberOrder,
    /// The platform first issues a statement for the 91 store.
    Store91,
};

/// What the shell is given when the platform has accepted a pay order.
enum class PayHandOver {
    Statement,
    /// The statement with the pay code and the order's own texts.
    Details,
    /// `Details`, the statement followed by coins and cost.
    DetailsWithAmounts,
    /// `Details`, the statement followed by cost, date and product.
    DetailsWithReceipt,
    Store91,
};

struct Product {
    std::string id;
    /// In yuan.
    float price;
};

/// One way to pay.
struct PayChannel {
    /// Its name to the platform and to the shell.
    std::string_view payType;
    /// What the shell calls it in a pay order; not every channel has a number.
    std::optional<int> number;
    PayHandOver handOver = PayHandOver::Statement;
    PayRoad road = PayRoad::None;
    /// A product's id is this followed by its price.
    std::string_view productPrefix;
    std::span<const int> prices;
    /// So many of the dearest products are sold only by an order that names the player's balance.
    std::size_t onlyWithBalance = 0;
    bool prepaidCard = false;

    std::optional<Product> product(int chargeIndex) const;
};

inline constexpr std::string_view kStore91PayType = "91";

/// For an unknown pay type, a channel that sells nothing and hands over the plain statement.
const PayChannel& payChannelNamed(std::string_view payType);
/// Null for an unknown number.
const PayChannel* payChannelNumbered(int number);
