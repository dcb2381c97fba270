/*
 * Starts coin purchases by handing a product index to the platform proxy, either under the
 * edition's payment type or under a carrier's billing code. The carrier comes from the SIM card,
 * and a small table turns a shortage of coins into that carrier's product.
 */
#include "frontend/common/purchases.h"

#include <algorithm>
#include <array>
#include <limits>

#include "framework/bridge/device.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "platform/proxy.h"

namespace Mahjong {
namespace {

constexpr char kPlainBilling[] = "UMPAYC";
constexpr char kSubscriberBilling[] = "EPAYC";

// `mostMissing` is the largest shortage that the row still covers. `product` is indexed by the
// numeric value of Carrier, so its columns must keep the enum's order KQ, VB, ZR.
struct QuickCharge {
    Coins mostMissing;
    /// By carrier.
    std::array<int, 3> product;
};

// Must stay sorted by `mostMissing` for the binary search, with the max() row last so that each
// search ends on a row.
constexpr QuickCharge kQuickCharges[] = {
    {1'200'000, {0, 0, 0}},
    {3'500'000, {1, 2, 1}},
    {4'200'000, {1, 2, 3}},
    {13'000'000, {2, 2, 3}},
    {std::numeric_limits<Coins>::max(), {3, 2, 4}},
};

}  // namespace

std::optional<Carrier> simCarrier() {
    if (Quillmere::isKQCard()) return Carrier::KQ;
    if (Quillmere::isVBCard()) return Carrier::VB;
    if (Quillmere::isZRCard()) return Carrier::ZR;
    return std::nullopt;
}

void onEnterChoseChargeIndex(int index) {
    if (appPayType == payType::kKavo || appPayType == payType::kTorrel) {
        CXyrProxy::getInst().productBuyByCoin(index, appPayType, localPlayer()->coins);
    } else {
        CXyrProxy::getInst().productBuyByType(index, appPayType);
    }
}

void buyThroughCarrier(Carrier carrier, int index) {
    CXyrProxy& platform = CXyrProxy::getInst();
    if (carrier == Carrier::KQ) {
        platform.productBuyByType(index, kPlainBilling);
    } else {
        platform.productBuyByType(index, kSubscriberBilling, Quillmere::getMobileNum(), Quillmere::getMobileIMSI());
    }
}

int quickChargeIndex(Carrier carrier, Coins missing) {
    // Takes the first row whose limit is not below `missing`: 1'200'000 still falls in the first
    // row, while 1'200'001 falls in the second and gives product 2 for VB.
    const QuickCharge* row = std::ranges::lower_bound(kQuickCharges, missing, {}, &QuickCharge::mostMissing);
    return row->product[static_cast<std::size_t>(carrier)];
}

}  // namespace Mahjong
