/*
 * Shows the sequences of the last offer as buttons near the chi button and sends the chosen one as
 * the answer. The offer is read afresh on opening and on each choice; the index into its
 * chiGroups, which is also the button's tag, ties the two together.
 */
#include "table/scene/chi_dialog.h"

#include "table/scene/answers.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using GamePlayUI_ChiDialog = GamePlayUILayer::GamePlayUI_ChiDialog;

constexpr std::size_t kMostChoices = 3;
/// How far below the top of the chi button the panel is anchored.
constexpr float kPanelDrop = 59;

/// "345" for the three, four and five.
std::string keyOf(const TileGroupInfo& sequence) {
    std::string key;
    for (const TilePtr& tile : sequence.tiles()) key += std::to_string(tile->value());
    return key;
}

}  // namespace

REGISTER_CLASS(GamePlayUI_ChiDialog);

bool GamePlayUI_ChiDialog::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    for (std::size_t index = 0; index < kMostChoices; ++index) {
        onButton(std::to_string(index), [this, index] { onItemSelected(index); });
    }
    // showWithPosition uses both objects without a test, so a layout lacking either must fail
    // here.
    return objectByName("pannel") && buttonGroupOfIndex(0);
}

void GamePlayUI_ChiDialog::showWithPosition(engine::Point buttonPosition) {
    const OfferPtr offer = lastOffer();
    if (!offer) return;
    const engine::Size button = constants().size("buttonSize");
    // For a button of 100 by 120 at (200, 50) the anchor is (200 + 50, 50 + 120 - 59) = (250,
    // 111).
    const engine::Point anchor = buttonPosition + engine::Point{button.width / 2, button.height - kPanelDrop};
    objectByName("pannel")->setPosition(anchor);
    buttonGroupOfIndex(0)->setPosition(anchor.x - constants().size("pannelSize").width / 2, anchor.y);

    for (std::size_t index = 0; index < offer->chiGroups.size(); ++index) {
        setButtonFrame(std::to_string(index), constants().child("matchingData").text(keyOf(*offer->chiGroups[index])));
    }
    show();
}

void GamePlayUI_ChiDialog::onItemSelected(std::size_t index) {
    const OfferPtr offer = lastOffer();
    // The offer may have changed since the panel opened. An index it no longer covers sends
    // nothing, and the panel closes all the same.
    if (offer && index < offer->chiGroups.size()) answerOffer(ServerRequestType::Chi, offer->chiGroups[index]);
    hide();
}

}  // namespace Mahjong
