/*
 * Turns an offer to the local player into a row of buttons and sends the pressed button's answer.
 * A request notification lays out the claims that the offer allows, and the end of the request
 * removes them through hideOffer(), which also resets the ting choice. Ting takes two steps shared
 * with the scene: onTing() has the scene ask for a tile, and until one is picked the pass button
 * takes the choice back instead of passing. Further notifications drive the start button, its
 * online timer and the button that leaves trust mode.
 */
#include "table/scene/game_play_ui_layer.h"

#include "engine/actions.h"
#include "game/globals.h"
#include "table/scene/answers.h"
#include "table/scene/chi_dialog.h"
#include "table/scene/game_play_scene.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using Operation = ServerRequestType;
using Quillmere::callFunctionAsync;

constexpr char kChiButton[] = "chi";
constexpr char kPassButton[] = "qi";
constexpr char kFanButton[] = "showFan";
constexpr char kExitTrustButton[] = "exitTrustMode";

struct Claim {
    const char* tag;
    Operation operation;
};

// In the order in which they take the slots.
constexpr Claim kClaims[] = {
    {"ting", Operation::Ting}, {"gang", Operation::Gang}, {"peng", Operation::Peng}, {kChiButton, Operation::Chi}};
// Win and Discard are left out because the scene handles them; an offer of nothing else brings up
// no buttons here.
constexpr Operation kAnyClaim = Operation::Chi | Operation::Peng | Operation::Gang | Operation::Ting;

constexpr char kAutoStartTimer[] = "autoStart";
constexpr float kAutoStartSeconds = 5;
constexpr float kFanButtonFadeSeconds = 0.5f;
constexpr std::uint8_t kSubduedOpacity = 200;

}  // namespace

REGISTER_CLASS(GamePlayUILayer);

bool GamePlayUILayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    places_ = constants().points("places");
    const bool hasClaims = std::ranges::all_of(kClaims, [this](const Claim& claim) { return buttonOfTag(claim.tag); });
    // Later code dereferences the claim and pass buttons unchecked and gives each visible claim a
    // slot of its own. Loading therefore fails if a button is missing or there are fewer than four
    // places.
    if (!hasClaims || !buttonOfTag(kPassButton) || places_.size() < std::size(kClaims)) return false;

    hideOffer();
    hideStart();
    onButton("start", &GamePlayUILayer::onStartGame);
    onButton(kChiButton, &GamePlayUILayer::onChi);
    onButton("peng", [this] { claimFirst(Operation::Peng, &GameServerRequest::pengGroups); });
    onButton("gang", [this] { claimFirst(Operation::Gang, &GameServerRequest::gangGroups); });
    onButton("ting", &GamePlayUILayer::onTing);
    onButton(kPassButton, &GamePlayUILayer::onQi);
    onButton(kFanButton, [this] { showSceneDialog(tableDialog::kFanShow); });
    onButton("gameSet", [this] { showSceneDialog(tableDialog::kGameSet); });
    onButton(kExitTrustButton, &GamePlayUILayer::onExitTrustMode);
    return true;
}

void GamePlayUILayer::onEnter() {
    Observing::onEnter();
    observe(NotificationType_PlayerJoinIn, &GamePlayUILayer::onGamePlayerJoinedFunc);
    observe(NotificationType_PlayerLeft, &GamePlayUILayer::onGamePlayerLeftFunc);
    observe(NotificationType_PlayerGetReady, &GamePlayUILayer::onPlayerGetReadyFunc);
    observe(NotificationType_NewRoundBegin, &GamePlayUILayer::onNewRoundStart);
    observe(NotificationType_ServerRequest, &GamePlayUILayer::onPlayerBeingRequested);
    observe(NotificationType_ServerRequestFinish, &GamePlayUILayer::onPlayerRequestFinished);
    observe(NotificationType_EnterTrustMode, &GamePlayUILayer::onEnterTrustMode);
    observe(NotificationType_LeftTrustMode, &GamePlayUILayer::onLeftTrustMode);
    observe(NotificationType_RoundFinish, &GamePlayUILayer::onRoundFinished);
}

GamePlayScene* GamePlayUILayer::scene() const {
    return dynamic_cast<GamePlayScene*>(parent());
}

void GamePlayUILayer::showSceneDialog(const std::string& name) {
    if (scene()) scene()->showDialog(name);
}

void GamePlayUILayer::setGroupVisible(Group group, bool visible) {
    // The enum's value is the index of the button group, so the order of Group must match the
    // configuration: Claims 0, Start 1, Pass 2.
    if (engine::Menu* menu = buttonGroupOfIndex(static_cast<std::size_t>(group))) menu->setVisible(visible);
}

void GamePlayUILayer::showSubdued(const char* tag) {
    setButtonVisible(tag, true);
    if (engine::Node* button = buttonOfTag(tag)) button->setOpacity(kSubduedOpacity);
}

void GamePlayUILayer::onShowFanButton(bool show) {
    setButtonVisible(kFanButton, show);
    if (engine::Node* button = buttonOfTag(kFanButton); button && show)
        button->runAction(engine::fadeIn(kFanButtonFadeSeconds));
}

void GamePlayUILayer::onGamePlayerJoinedFunc(const Parameters& parameters, const Completion& completion) {
    const PlayerPtr player = playerConcerned(parameters);
    if (player && player->isLocalPlayer) {
        setGroupVisible(Group::Start, true);
        setButtonVisible(kBackButton, true);
        onShowFanButton(true);
        // Online, the player is reported ready after five seconds unless hideStart() cancels the
        // timer first.
        if (isOnlineMode()) scheduleOnce(kAutoStartTimer, kAutoStartSeconds, [this] { onStartGame(); });
        setLinkGameBtnVisable(!isOnlineMode());
    }
    callFunctionAsync(completion);
}

// Does not look at who left: either player's departure takes down the offer and the smile button.
void GamePlayUILayer::onGamePlayerLeftFunc(const Parameters&, const Completion& completion) {
    setButtonVisible(kSmileButton, false);
    hideOffer();
    completion();
}

void GamePlayUILayer::onPlayerGetReadyFunc(const Parameters& parameters, const Completion& completion) {
    // Another player's readiness must leave the start button and its timer alone.
    if (key::kIsLocalPlayer.in(parameters)) hideStart();
    callFunctionAsync(completion);
}

void GamePlayUILayer::onStartGame() {
    // Cancels the timer as well, so that a press is not followed by a second GetReady request.
    hideStart();
    postGameRequest(RequestType_GetReady);
}

void GamePlayUILayer::hideStart() {
    unschedule(kAutoStartTimer);
    setGroupVisible(Group::Start, false);
}

void GamePlayUILayer::onNewRoundStart(const Parameters&, const Completion& completion) {
    hideStart();
    hideOffer();
    showSubdued(kBackButton);
    if (isOnlineMode() && !isPartnerChannel()) showSubdued(kSmileButton);
    completion();
}

void GamePlayUILayer::onRoundFinished(const Parameters& parameters, const Completion& completion) {
    hideOffer();
    // Hides the trust button and also calls the completion, which must therefore not be called
    // here again.
    onLeftTrustMode(parameters, completion);
}

void GamePlayUILayer::onPlayerBeingRequested(const Parameters&, const Completion& completion) {
    const OfferPtr offer = localOffer();
    if (offer && !localPlayerIsReady() && offer->checkRequestType(kAnyClaim)) {
        // Clears what an earlier offer may have left behind, such as an open chi chooser or a
        // pending ting choice, before the new buttons appear.
        hideOffer();
        setGroupVisible(Group::Claims, true);
        setGroupVisible(Group::Pass, true);
        enableButtonsOfRequest(*offer);
    }
    callFunctionAsync(completion);
}

// Packs the allowed claims into the slots without gaps, in the order of kClaims. If peng and chi
// are offered without a discard, pass stays visible, peng takes places_[0] and chi places_[1]. If
// ting and gang come with a discard, ting takes the pass button's position and gang places_[0].
// The four places checked at loading are enough even if every claim is offered.
void GamePlayUILayer::enableButtonsOfRequest(const GameServerRequest& offer) {
    // On their own turn the player declines by discarding, so the pass button gives up its place.
    const bool mayPass = !offer.checkRequestType(Operation::Discard);
    setButtonVisible(kPassButton, mayPass);
    std::vector<engine::Point> slots = places_;
    if (!mayPass) slots.insert(slots.begin(), buttonOfTag(kPassButton)->position());

    auto slot = slots.begin();
    for (const Claim& claim : kClaims) {
        engine::MenuItem& button = *buttonOfTag(claim.tag);
        button.setVisible(offer.checkRequestType(claim.operation));
        // Undoes the disabling by onChi(), which may have been in force when the last offer ended.
        button.setEnabled(true);
        if (button.isVisible()) button.setPosition(*slot++);
    }
}

void GamePlayUILayer::onPlayerRequestFinished(const Parameters&, const Completion& completion) {
    hideOffer();
    callFunctionAsync(completion);
}

// Also runs during initialisation and between offers, so it must not rely on an offer being there;
// chiDialog_ stays null until a chooser is first opened.
void GamePlayUILayer::hideOffer() {
    wantTing_ = false;
    setGroupVisible(Group::Claims, false);
    setGroupVisible(Group::Pass, false);
    if (chiDialog_) chiDialog_->hide();
}

// A single chi group is answered at once. Two groups open "chiDialog2" and three or more
// "chiDialog3". The button works as a toggle, so a second press closes the chooser again.
void GamePlayUILayer::onChi() {
    const OfferPtr offer = lastOffer();
    if (!offer || offer->chiGroups.empty() || localPlayer()->gameData->inTrustMode) return;
    if (offer->chiGroups.size() == 1) return answerOffer(Operation::Chi, offer->chiGroups.front());

    chiDialog_ = subLayerByName<GamePlayUI_ChiDialog>(offer->chiGroups.size() == 2 ? "chiDialog2" : "chiDialog3");
    if (!chiDialog_) return;
    if (chiDialog_->isVisible()) {
        chiDialog_->hide();
    } else {
        chiDialog_->showWithPosition(buttonOfTag(kChiButton)->position());
    }
    for (const Claim& claim : kClaims) {
        // The other claims are locked while the chooser is open and released when the toggle
        // closes it.
        if (claim.operation != Operation::Chi) setButtonEnabled(claim.tag, !chiDialog_->isVisible());
    }
}

// Handles peng and gang alike; melds names the list in the offer to read. The first entry is
// claimed without asking, even if the list holds several, and an empty list leaves the buttons as
// they are.
void GamePlayUILayer::claimFirst(ServerRequestType answer, TileGroups GameServerRequest::*melds) {
    const OfferPtr offer = lastOffer();
    if (!offer || ((*offer).*melds).empty()) return;
    hideOffer();
    answerOffer(answer, ((*offer).*melds).front());
}

void GamePlayUILayer::onTing() {
    if (scene()) scene()->playerWantTing();
    wantTing_ = true;
    setGroupVisible(Group::Claims, false);
    // On the player's own turn enableButtonsOfRequest() has hidden this button. It is needed now
    // as the way back from choosing a ting discard.
    setButtonVisible(kPassButton, true);
}

void GamePlayUILayer::onQi() {
    const OfferPtr offer = lastOffer();
    if (!offer) return;
    // Reads and clears the flag in one step. If it was set, the press only withdraws the ting: the
    // claims return as first laid out, and the scene goes back to asking for an ordinary discard.
    // If not, the offer itself is declined.
    if (!std::exchange(wantTing_, false)) {
        hideOffer();
        return answerOffer(Operation::Pass);
    }
    setGroupVisible(Group::Claims, true);
    enableButtonsOfRequest(*offer);
    if (scene()) scene()->playerCancelSelectTingTiles();
}

void GamePlayUILayer::onEnterTrustMode(const Parameters&, const Completion& completion) {
    hideOffer();
    setButtonVisible(kExitTrustButton, true);
    completion();
}

void GamePlayUILayer::onLeftTrustMode(const Parameters&, const Completion& completion) {
    setButtonVisible(kExitTrustButton, false);
    completion();
}

void GamePlayUILayer::onExitTrustMode() {
    postGameRequest(RequestType_LeaveTrushMode);
    // The button goes at once, without waiting for the LeftTrustMode notification, which hides it
    // again.
    setButtonVisible(kExitTrustButton, false);
}

}  // namespace Mahjong
