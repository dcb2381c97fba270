/*
 * Shows one of four texts and a matching set of buttons, both worked out from the mode, the offer
 * wall flag and the claims left. The charge button's picture is chosen earlier, during
 * initialisation, from the quick index of the lobby that is then the current scene. The lobby
 * therefore has to store the coins required before it opens the notice.
 */
#include "frontend/lobby/free_get_notice_dialog.h"

#include <algorithm>

#include "framework/runtime/format_text.h"
#include "frontend/common/motion.h"
#include "frontend/common/purchases.h"
#include "frontend/lobby/lobby_scene.h"
#include "game/globals.h"

namespace Mahjong {
namespace {

constexpr char kBox[] = "noticebox";
/// By mode; the last serves the modes after it too.
constexpr const char* kWords[] = {"words1", "words2", "words3", "words4"};

}  // namespace

REGISTER_CLASS(FreeGetNoticeDialog);

bool FreeGetNoticeDialog::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!RisingDialog::initWithConfiguration(configuration)) return false;
    showQuickChargePicture();
    return true;
}

void FreeGetNoticeDialog::showQuickChargePicture() {
    const auto* lobby = dynamic_cast<const LobbyScene*>(Quillmere::Scene::currentScene());
    const std::optional<int> index = lobby ? lobby->GetQuickIndex() : std::nullopt;
    if (!index) return;
    // An index implies a carrier, because GetQuickIndex yields none without one. Index 3 looks up
    // "quick_hfb.3" for KQ and "quick_sf.3" for the others.
    const char* pattern = simCarrier() == Carrier::KQ ? "quick_hfb.%1%" : "quick_sf.%1%";
    const std::string frame = constants().text(Quillmere::formatText(pattern, *index));
    // An unknown frame leaves the button with the picture from its configuration.
    if (engine::findFrame(frame)) setButtonFrame(kChargeButton, frame);
}

std::vector<engine::Node*> FreeGetNoticeDialog::parts() const {
    auto parts = nodesNamed(*this, {kBox, kWords[0], kWords[1], kWords[2], kWords[3]});
    for (const auto& [tag, button] : buttons()) parts.push_back(button.get());
    return parts;
}

void FreeGetNoticeDialog::show(const Handler& handler, int mode, bool offerWall, int claimsLeft) {
    showWords(FreeGetNoticeMode(mode));
    showOffers(FreeGetNoticeMode(mode), offerWall, claimsLeft);
    RisingDialog::show(handler);
}

void FreeGetNoticeDialog::showWords(FreeGetNoticeMode mode) {
    // ClaimFailed (4) is capped to ShortOfCoins (3) and shows "words4". None (-1) matches no index
    // and hides all the texts.
    const int shown = static_cast<int>(std::min(mode, FreeGetNoticeMode::ShortOfCoins));
    for (int index = 0; index < std::ssize(kWords); ++index) setObjectVisible(kWords[index], index == shown);
}

void FreeGetNoticeDialog::showOffers(FreeGetNoticeMode mode, bool offerWall, int claimsLeft) {
    const bool afterRefusal = mode != FreeGetNoticeMode::ChannelTooHigh && mode != FreeGetNoticeMode::ShortOfCoins;
    // When coins are short and the wall is available, 2 claims left give the claim button and 0
    // give the wall. After a refusal the wall wins whatever the count. Without the wall and
    // without claims neither is shown, and the charge button moves to the middle.
    const bool more = offerWall && (afterRefusal || claimsLeft == 0);
    const bool claim = !more && claimsLeft != 0;
    if (!more && !claim) centreChargeButton();

    const bool kavo = appPayType == payType::kKavo;
    // The KAVO edition swaps the three usual buttons for its own, and Fenn shows neither set.
    const bool usualOffers = !kavo && appPayType != payType::kFenn;
    setButtonVisible(kChargeButton, usualOffers);
    setButtonVisible(kMoreButton, usualOffers && more);
    setButtonVisible(kGetFreeButton, usualOffers && claim);
    for (const auto& [tag, product] : kKavoButtons) setButtonVisible(tag, kavo);
}

void FreeGetNoticeDialog::centreChargeButton() {
    const engine::Node* box = objectByName(kBox);
    engine::Node* button = buttonOfTag(kChargeButton);
    if (!box || !button) return;
    const auto anchorToMiddle = [](const engine::Node& node) {
        // The distance from the anchor to the middle: 100 for a width of 200 anchored at its left
        // edge, 0 for one anchored at its centre.
        return node.contentSize().width * (engine::kAnchorCenter.x - node.anchorPoint().x);
    };
    // A box at 50, 400 wide and anchored left, has its middle at 250, so a button 100 wide with
    // the same anchor goes to 200. This holds while both nodes share a parent.
    button->setPositionX(box->position().x + anchorToMiddle(*box) - anchorToMiddle(*button));
}

}  // namespace Mahjong
