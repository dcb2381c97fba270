#pragma once

#include "frontend/common/rising_dialog.h"

namespace Mahjong {

/// Why the notice is shown.
enum class FreeGetNoticeMode {
    None = -1,
    ChannelTooHigh,
    ClaimRefused,
    ClaimNotDue,
    /// The only mode in which the lobby offers a claim.
    ShortOfCoins,
    ClaimFailed,
};

/// Tells the player that coins are short, and offers free ones or a purchase. The lobby acts on its buttons.
class FreeGetNoticeDialog final : public RisingDialog {
public:
    static constexpr char kChargeButton[] = "charge";
    static constexpr char kGetFreeButton[] = "get_free";
    static constexpr char kMoreButton[] = "more";
    /// The buttons of the KAVO edition, with the products that they buy.
    static constexpr std::pair<const char*, int> kKavoButtons[] = {
        {"chargekavo1", 0}, {"chargekavo2", 2}, {"chargekavo3", 3}};

    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    using RisingDialog::show;
    /// `mode` is a FreeGetNoticeMode.
    void show(const Handler& handler, int mode, bool offerWall, int claimsLeft) override;

private:
    std::vector<engine::Node*> parts() const override;
    void showQuickChargePicture();
    void showWords(FreeGetNoticeMode mode);
    void showOffers(FreeGetNoticeMode mode, bool offerWall, int claimsLeft);
    void centreChargeButton();
};

}  // namespace Mahjong
