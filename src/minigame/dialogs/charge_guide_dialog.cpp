/*
 * Shows why play has stopped and turns the player's choice into a purchase, an offer, a return to
 * the game or the end of the mini-game. show() stores the mode, which picks the picture at once
 * and the buttons when the box has opened. Button presses act on the parent, which must be both a
 * scene and a ChargeGuideHost.
 */
#include "minigame/dialogs/charge_guide_dialog.h"

#include "engine/actions.h"
#include "framework/bridge/device.h"
#include "framework/bridge/shell_views.h"
#include "frontend/common/front_end_scene.h"
#include "frontend/common/purchases.h"
#include "minigame/dialogs/charge_guide_host.h"

namespace Mahjong {
namespace {

constexpr char kQuickCharge[] = "quickCharge";
constexpr char kMoreCoins[] = "moreCoins";
constexpr char kGoOnGame[] = "goOnGame";
constexpr char kDontPlay[] = "dontPlay";
constexpr char kYes[] = "yes";

constexpr float kCloseTime = 0.45f;
constexpr float kQuickChargeCloseTime = 0.2f;
constexpr float kMoreCoinsCloseTime = 0.6f;
constexpr float kGoOnCloseTime = 0.5f;

constexpr float kSmallestScale = 0.1f;
constexpr float kGrowTime = 0.3f;
constexpr float kBounceScale = 1.1f;
constexpr float kBounceTime = 0.08f;
constexpr float kSwellScale = 1.3f;
constexpr float kVanishScale = 0.01f;
constexpr float kVanishTime = 0.2f;

constexpr int kCheapestProduct = 0;

void quickCharge(Quillmere::Scene& scene, ChargeGuideHost& host) {
    // The guide is closed first, while it is still the scene's current dialog. A purchase through
    // the carrier also leaves the mini-game; without a carrier the player stays and gets the
    // charge centre.
    scene.closeCurrentDialogWithDuration(kQuickChargeCloseTime);
    if (const auto carrier = simCarrier()) {
        buyThroughCarrier(*carrier, kCheapestProduct);
        host.onBackButtonDown();
    } else {
        scene.showDialog(dialogName::kChargeCenter);
    }
}

void offerMoreCoins(Quillmere::Scene& scene) {
    scene.closeCurrentDialogWithDuration(kMoreCoinsCloseTime);
    // The button is shown only if offers were on when the box opened, so the message answers a
    // press after they have gone.
    if (Quillmere::isShowTapjoyAD()) return Quillmere::showTapjoyAD();
    showPlainMessage("NoOpen");
}

}  // namespace

using namespace engine;

REGISTER_CLASS(ZarloCoinsGameChargeGuideDialog);

bool ZarloCoinsGameChargeGuideDialog::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!ZarloBoxDialog::initWithConfiguration(configuration)) return false;
    // Comes after the base call, which sets up the buttons. The constant's key is all lower case,
    // unlike the button's tag.
    if (simCarrier()) setButtonFrame(kQuickCharge, constants().text("quickcharge"));
    return true;
}

void ZarloCoinsGameChargeGuideDialog::show(const Handler& handler, int mode, bool, int) {
    // Stored before the opening starts, as showButtons() reads it at the end. Expects 0 to 2:
    // TooFewCoins is 0 and takes picture chargeGuide1, Unavailable is 2 and takes chargeGuide3.
    mode_ = static_cast<ChargeGuideMode>(mode);
    addPicture("zarloCoinsGameChargeGuide/chargeGuide" + std::to_string(mode + 1), "chargeGuideWordsPosition");
    show(handler);
}

float ZarloCoinsGameChargeGuideDialog::getDelayCloseTime() const {
    // Covers zoomOut(), whose two steps of 0.2 take 0.4.
    return kCloseTime;
}

ActionRef ZarloCoinsGameChargeGuideDialog::zoomIn(Node& box) const {
    box.setScale(kSmallestScale);
    return sequence(scaleTo(kGrowTime, 1), scaleTo(kBounceTime, kBounceScale), scaleTo(kBounceTime, 1));
}

ActionRef ZarloCoinsGameChargeGuideDialog::zoomOut() const {
    return sequence(scaleBy(kVanishTime, kSwellScale),
                    spawn(moveTo(kVanishTime, kDesignSize.center()), scaleBy(kVanishTime, kVanishScale)));
}

void ZarloCoinsGameChargeGuideDialog::showButtons() {
    ZarloBoxDialog::showButtons();
    switch (mode_) {
    case ChargeGuideMode::TooFewCoins: showChargeButtons(); break;
    case ChargeGuideMode::LostTooMuch: setButtonVisible(kDontPlay, true); break;
    case ChargeGuideMode::Unavailable: setButtonVisible(kYes, true); break;
    }
}

void ZarloCoinsGameChargeGuideDialog::showChargeButtons() {
    setButtonVisible(kQuickCharge, true);
    setButtonVisible(kMoreCoins, Quillmere::isShowTapjoyAD());
    if (Node* button = buttonOfTag(kQuickCharge); button && !Quillmere::isShowTapjoyAD()) {
        // Shifts the button by the gap between its visible centre and the screen's, wherever its
        // anchor is: at x 200 with its centre at 230 and the screen's at 400, it goes to 370. Once
        // centred the gap is 0, so a repeat changes nothing.
        button->setPositionX(button->position().x + kDesignSize.center().x - button->boundingBox().center().x);
    }
}

void ZarloCoinsGameChargeGuideDialog::onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite*) {
    auto* scene = dynamic_cast<Quillmere::Scene*>(parent());
    auto* host = dynamic_cast<ChargeGuideHost*>(parent());
    if (!scene || !host) return;
    if (tag == kQuickCharge) {
        quickCharge(*scene, *host);
    } else if (tag == kMoreCoins) {
        offerMoreCoins(*scene);
    } else if (tag == kGoOnGame) {
        scene->closeCurrentDialogWithDuration(kGoOnCloseTime);
    } else if (tag == Quillmere::kDelayCloseTag || tag == kDontPlay || tag == kYes) {
        host->onBackButtonDown();
    }
}

}  // namespace Mahjong
