/*
 * Runs one seat's strip: it slides in for a side, blinks on its player's turn, counts down for the
 * local player online and refreshes coins and level from notifications. show() chooses the side by
 * setting isLocal_, and the configuration keys, slide direction, touch area and notification
 * filter all follow from that flag. Every notification handler runs the completion it is given,
 * even when the news concerns the other seat.
 */
#include "table/scene/seat_panel.h"

#include "engine/actions.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/actions.h"
#include "game/globals.h"
#include "table/scene/player_detail_layer.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using Quillmere::callFunctionAsync;

// A fifth of the 255 that the type can hold. It is both the resting light and the low end of the
// blink.
constexpr std::uint8_t kDimOpacity = 51;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kSlideDistance = 100;
constexpr float kSlideInSeconds = 1;
constexpr float kSlideOutSeconds = 0.6f;
// How far towards the table's middle a touch still counts as on the panel.
constexpr float kLocalTouchMargin = 10;
constexpr float kOpponentTouchMargin = 30;

}  // namespace

REGISTER_CLASS(PlayerInfo_StandardLayer);

bool PlayerInfo_StandardLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    flushSprite_ = objectByName<engine::Sprite>("flushSprite");
    detailLayer_ = subLayerByName<PlayerInfo_DetialLayer>("detialLayer");
    auto* track = objectByName<engine::Sprite>("countDownBackgroundSprite");
    auto* bar = objectByName<engine::Sprite>("countDownSprite");
    auto* digit = objectByName<engine::Sprite>("countDownSecondSprite");
    // Later methods use flushSprite_ and detailLayer_ without a check, so a missing object has to
    // fail the initialisation here.
    if (!flushSprite_ || !detailLayer_ || !track || !bar || !digit) return false;

    // The controller can be built only now that its three sprites are known. startCountDown() and
    // stopCountDown() dereference the optional, so they need an initialised panel.
    countDown_.emplace(track, bar, digit);
    summary_.placeCoinsOn(subLayerByName("scoreLayer"));
    dim();
    setTouchEnabled(true);
    return true;
}

void PlayerInfo_StandardLayer::onEnter() {
    using Self = PlayerInfo_StandardLayer;
    Observing::onEnter();
    observe(NotificationType_PlayerBecameActive, &Self::onPlayerActiveFunc);
    // A finished request and the switch to trust mode both end the countdown, so they share a
    // handler.
    observe(NotificationType_ServerRequestFinish, &Self::onTurnOverFunc);
    observe(NotificationType_EnterTrustMode, &Self::onTurnOverFunc);
    observe(NotificationType_RoundFinish, &Self::onRoundFinishedFunc);
    observe(NotificationType_LobbyGameResult, &Self::onPlayerInfoChangedFunc);
    observe(NotificationType_PlayerInfoChanged, &Self::onPlayerInfoChangedFunc);
    observe(NotificationType_SingleToLinkSuc, &Self::onSingleToLinkSuc);
}

void PlayerInfo_StandardLayer::onExit() {
    stopCountDown();
    Observing::onExit();
}

PlayerPtr PlayerInfo_StandardLayer::player() const {
    return isLocal_ ? localPlayer() : opponentPlayer();
}

// Gives null both when the notification names nobody and when it names the other seat's player, so
// handlers need a single test.
PlayerPtr PlayerInfo_StandardLayer::ownPlayer(const Parameters& parameters) const {
    const PlayerPtr named = playerConcerned(parameters);
    return named && named->isLocalPlayer == isLocal_ ? named : nullptr;
}

engine::Point PlayerInfo_StandardLayer::home() const {
    return constants().child("positions").child(sideName()).point("di");
}

// The y axis points up: a local panel at home at y 50 waits at -50, below the table, and an
// opponent's at home at y 600 waits at 700, above it.
engine::Point PlayerInfo_StandardLayer::offScreen() const {
    return home() + engine::Point{0, isLocal_ ? -kSlideDistance : kSlideDistance};
}

void PlayerInfo_StandardLayer::show(bool isLocal, const Completion& completion) {
    isLocal_ = isLocal;
    // With no game or nobody on this side the panel is left as it is, but the completion still
    // runs so that the caller can go on.
    if (!currentGame() || !player()) return callFunctionAsync(completion);
    flushSprite_->setFrame(constants().child("background").text(sideName()));
    flushSprite_->setPosition(constants().child("positions").child(sideName()).point("top"));
    // The size is taken from the background frame, so this has to come after setFrame().
    setContentSize(flushSprite_->contentSize());
    summary_.show(*player());

    // A slide still running from hideFunc() would otherwise go on and hide the panel that is being
    // shown.
    stopAllActions();
    setPosition(offScreen());
    setVisible(true);
    runAction(engine::moveTo(kSlideInSeconds, home()));
    afterDelay(kSlideInSeconds, completion);
}

void PlayerInfo_StandardLayer::hideFunc(const Completion& completion) {
    // The light keeps the opacity its blink had reached; the next player's turn sets it anew.
    flushSprite_->stopAllActions();
    // Online the caller goes on at once while the panel slides away; offline it waits for the end
    // of the slide. The sequence gets a null callback online, so the completion is not run twice.
    if (isOnlineMode()) callFunctionAsync(completion);
    runAction(engine::sequence(engine::moveTo(kSlideOutSeconds, offScreen()), engine::hide(),
                               Quillmere::callNextFrame(isOnlineMode() ? nullptr : completion)));
}

void PlayerInfo_StandardLayer::dim() {
    flushSprite_->stopAllActions();
    flushSprite_->setOpacity(kDimOpacity);
}

void PlayerInfo_StandardLayer::onShowDialog() {
    if (detailLayer_->isVisible()) detailLayer_->hide(isLocal_);
}

void PlayerInfo_StandardLayer::onPlayerActiveFunc(const Parameters& parameters, const Completion& completion) {
    if (const PlayerPtr active = ownPlayer(parameters)) {
        // A repeated notification must not stack a second endless blink on the first.
        flushSprite_->stopAllActions();
        // Half a second down to 51 and half a second back to opaque make a blink of one second.
        flushSprite_->runAction(engine::forever(engine::sequence(engine::fadeTo(kBlinkSeconds, kDimOpacity),
                                                                 engine::fadeTo(kBlinkSeconds, engine::kOpaque))));
        const PlayerGameData& data = *active->gameData;
        // The clock is started just for the local seat online, and not for a player who has
        // declared ting or is in trust mode.
        if (isLocal_ && isOnlineMode() && !data.hasTing && !data.inTrustMode) startCountDown();
    } else {
        // Reached on the other player's turn, and also when the notification names nobody.
        dim();
    }
    callFunctionAsync(completion);
}

void PlayerInfo_StandardLayer::onTurnOverFunc(const Parameters&, const Completion& completion) {
    stopCountDown();
    completion();
}

void PlayerInfo_StandardLayer::onRoundFinishedFunc(const Parameters&, const Completion& completion) {
    stopCountDown();
    // The mover's light stays as its blink has left it.
    flushSprite_->stopAllActions();
    callFunctionAsync(completion);
}

void PlayerInfo_StandardLayer::onPlayerInfoChangedFunc(const Parameters& parameters, const Completion& completion) {
    if (const PlayerPtr changed = ownPlayer(parameters)) summary_.showCoins(changed->gameCoins);
    callFunctionAsync(completion);
}

// A panel that slid in offline has its level badge hidden. SingleToLinkFlow posts this
// notification on success, and the badge is then decided anew.
void PlayerInfo_StandardLayer::onSingleToLinkSuc(const Parameters&, const Completion& completion) {
    if (const PlayerPtr seated = player()) summary_.showLevel(*seated);
    completion();
}

bool PlayerInfo_StandardLayer::isOnPanel(const engine::Touch& touch) const {
    engine::Rect area = flushSprite_->boundingBox();
    // The added height extends the area upwards, which for the local panel is already towards the
    // middle. The opponent's has to reach downwards: 30 more in height and an origin 30 lower
    // leave its upper edge where it was.
    area.size.height += isLocal_ ? kLocalTouchMargin : kOpponentTouchMargin;
    if (!isLocal_) area.origin.y -= kOpponentTouchMargin;
    return area.contains(toLocal(touch.location));
}

bool PlayerInfo_StandardLayer::onTouchBegan(const engine::Touch& touch) {
    // While the details are open, touches anywhere are claimed, so that one outside the panel can
    // close them.
    return isVisible() && (isOnPanel(touch) || detailLayer_->isVisible());
}

void PlayerInfo_StandardLayer::onTouchEnded(const engine::Touch& touch) {
    // Two cases need no action: a touch on the panel with the details open, and one beside it with
    // them closed. What remains is closing by a touch outside or opening by one on the panel.
    if (isOnPanel(touch) == detailLayer_->isVisible()) return;
    if (detailLayer_->isVisible()) return detailLayer_->hide(isLocal_);
    detailLayer_->show(isLocal_);
    Quillmere::playEffect("showPlayerDetialInfo");
}

}  // namespace Mahjong
