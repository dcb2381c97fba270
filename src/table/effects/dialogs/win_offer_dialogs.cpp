/*
 * Shows the dialogs around a win that may be doubled: one asks the player to win or double, the
 * other waits with an animation and a sound. Both take the last offer, write its coins in the
 * score label and then add their own part in showOffer. The offer's doubling flag selects the text
 * and the buttons of the request.
 */
#include "table/effects/dialogs/win_offer_dialogs.h"

#include <array>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "framework/audio/audio_manager.h"
#include "framework/runtime/format_text.h"
#include "framework/ui/frame_animation.h"
#include "game/globals.h"
#include "table/effects/common/nodes.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

constexpr char kPointsFrame[] = "gamePlay/actionEffect/double/zi_fen";
constexpr engine::Point kAnchorBottomCenter{0.5f, 0};

enum class Choice { WinOrDouble, WinOnly, DoubleOnly };

struct DoublingRule {
    const char* textConstant;
    Choice choice;
};

// By the offer's doubling flag. An offline offer carries 0 for as long as the player may double, so 0 offers the
// doubling: without it no offline player could ever double a win.
constexpr std::array<DoublingRule, 6> kDoublingRules{{
    {"doubleFlag", Choice::WinOrDouble},
    {"doubleFlag1", Choice::WinOnly},
    {"doubleFlag2", Choice::WinOnly},
    {"doubleFlag3", Choice::WinOrDouble},
    {"doubleFlag4", Choice::DoubleOnly},
    {"doubleFlag5", Choice::WinOnly},
}};
// A flag outside the table, such as -1 or 6, gets the usual text but no doubling.
constexpr DoublingRule kUnknownFlagRule{"doubleFlag", Choice::WinOnly};

const DoublingRule& doublingRule(int flag) {
    return flag >= 0 && flag < std::ssize(kDoublingRules) ? kDoublingRules[flag] : kUnknownFlagRule;
}

}  // namespace

REGISTER_CLASS(WinRequestDialog);
REGISTER_CLASS(WaitingForDoubleDialog);

bool WinOfferDialog::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Dialog::initWithConfiguration(configuration)) return false;
    scoreLabel_.initWithLayer(this, {.point = constants().point("scorePosition"),
                                     .alignment = ScoreAlignmentType::Center,
                                     .plainFamily = stake_ == Stake::Gain,
                                     .scale = constants().get("scoreScale", 1.0f)});
    scoreAreaLength_ = constants().get("scoreAreaLength", 0.0f);
    // The label is shrunk to this width, so a configuration without one fails to load.
    return scoreAreaLength_ != 0;
}

void WinOfferDialog::show(const Handler& handler) {
    const OfferPtr offer = lastOffer();
    // Checked before the dialog is shown, so that without an offer the scene closes it and nothing
    // below reads a null message.
    if (!offer || !offer->message) return withdrawCurrentDialog();

    // The label shows no sign: its colour and its caption tell a loss from a gain.
    scoreLabel_.setScore(offer->message->nwincoin());
    // Follows setScore, since the width to shrink depends on the digits shown.
    scoreLabel_.shrinkToWidth(scoreAreaLength_);
    Dialog::show(handler);
    showOffer(*offer->message);
}

void WinRequestDialog::showOffer(const VLReqMahJongRequest& offer) {
    // Offline play counts points, so the picture of the coin type is replaced.
    if (!isOnlineMode()) setSpriteFrame("coinTypeSprite", kPointsFrame);

    const DoublingRule& rule = doublingRule(offer.ndoubleflag());
    const std::string pattern = constants().text(rule.textConstant);
    // A missing text falls back to the bare number, so 8 fans read "8".
    setLabelText("fanLabel", Quillmere::formatText(pattern.empty() ? "%1%" : pattern, offer.nwinfans()));
    if (rule.choice == Choice::WinOnly) offerWinAlone();
    // The win button stays in view but cannot be pressed, whereas a forbidden double disappears
    // altogether.
    if (rule.choice == Choice::DoubleOnly) setButtonEnabled("win", false);
}

void WinRequestDialog::offerWinAlone() {
    setButtonVisible("double", false);
    if (auto* win = buttonOfTag("win")) {
        // With the anchor in the middle of its lower edge, half the dialog's width centres the
        // button: x is 200 in a width of 400.
        win->setAnchorPoint(kAnchorBottomCenter);
        win->setPositionX(size().width / 2);
    }
}

void WaitingForDoubleDialog::showOffer(const VLReqMahJongRequest&) {
    auto* pointer = objectByName("pointSprite");
    auto* animation = objectByName<Quillmere::IFrameAnimation>("pointAnimation");
    // The pointer moves only if the configuration has both objects; the sound plays either way.
    if (pointer && animation) pointer->runAction(engine::forever(animation->animateAction()));
    Quillmere::playEffect("waitingForEnsureWin");
}

}  // namespace Mahjong
