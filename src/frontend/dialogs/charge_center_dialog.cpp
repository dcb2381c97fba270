/*
 * Offers coins by two routes: the edition's own products, and products billed by a mobile carrier.
 * Setup shows just the panel of the SIM card's carrier and fills in the prices, and a press is
 * then matched by its tag against both sets of offers. Purchases are only started here; the press
 * goes on to the base dialog afterwards.
 */
#include "framework/bridge/shell_views.h"
#include "framework/runtime/format_text.h"
#include "frontend/common/drop_down_dialog.h"
#include "frontend/common/local_player_view.h"
#include "frontend/common/purchases.h"
#include "game/globals.h"
#include "platform/pay/pay_channels.h"

namespace Mahjong {
namespace {

using Quillmere::formatText;

// Price labels and buy buttons are both numbered from 0, so the layout's names run from "0-price"
// and "0-buy" to "5-price" and "5-buy".
constexpr int kProductCount = 6;

constexpr std::pair<Carrier, const char*> kCarrierPanels[] = {
    {Carrier::KQ, "quickchargeKQLayer"},
    {Carrier::VB, "quickchargeVBLayer"},
    {Carrier::ZR, "quickchargeZRLayer"},
};

// `product` is the index that buyThroughCarrier passes on. The number in a tag plays no part in
// the choice: "kq_15" buys index 2, but "zr_15" buys index 3.
struct CarrierButton {
    const char* tag;
    Carrier carrier;
    int product;
};

constexpr CarrierButton kCarrierButtons[] = {
    {"kq_2", Carrier::KQ, 0},  {"kq_15", Carrier::KQ, 2}, {"vb_2", Carrier::VB, 0},
    {"vb_10", Carrier::VB, 2}, {"zr_2", Carrier::ZR, 0},  {"zr_15", Carrier::ZR, 3},
};

std::string productTag(int index) {
    return formatText("%1%-buy", index);
}

}  // namespace

/// One carrier's buttons in the recharge centre.
class QuickChargeLayer final : public Quillmere::Layer {};

/// Where the player buys coins. It acts on its own buttons, so that any scene can show it, and stays open meanwhile.
class ChargeCenterDialog final : public DropDownDialog {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override {
        if (!DropDownDialog::initWithConfiguration(configuration)) return false;
        const std::optional<Carrier> sim = simCarrier();
        for (const auto& [carrier, name] : kCarrierPanels) {
            // An empty `sim` equals no carrier, so without a recognised SIM card all three panels
            // are hidden.
            if (Layer* panel = subLayerByName(name)) panel->setVisible(carrier == sim);
        }
        if (Layer* player = subLayerByName("playerInfoLayer")) {
            player->setButtonVisible("getmoney", false);
            player->setButtonEnabled("avatar", false);
        }
        for (int index = 0; index < kProductCount; ++index) showPrice(index);
        return true;
    }

    void onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button) override {
        // Neither loop stops at a match, but the tags all differ, so one press starts at most one
        // purchase.
        for (int index = 0; index < kProductCount; ++index) {
            if (tag == productTag(index)) onEnterChoseChargeIndex(index);
        }
        for (const CarrierButton& offer : kCarrierButtons) {
            if (tag == offer.tag) buyThroughCarrier(offer.carrier, offer.product);
        }
        if (tag == "mobile") Quillmere::showMobileCharge();
        DropDownDialog::onButtonPressed(tag, button);
    }

private:
    /// The prices differ between editions, so the layout cannot hold them.
    void showPrice(int index) {
        const std::string label = formatText("%1%-price", index);
        const std::optional<Product> product = payChannelNamed(appPayType).product(index);
        if (product) fillLabel(*this, label, static_cast<int>(product->price));
        // An edition may lack a product that the layout has a label for. That label was not filled
        // in above and would show its raw template, so it is hidden.
        setObjectVisible(label, product.has_value());
    }
};

REGISTER_CLASS(QuickChargeLayer);
REGISTER_CLASS(ChargeCenterDialog);

}  // namespace Mahjong
