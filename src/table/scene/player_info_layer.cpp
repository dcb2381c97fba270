/*
 * Creates one seat panel for each side and passes joins, departures, countdown stops and touch
 * switching on to them. The other methods use the panels unchecked, so loading fails if either
 * cannot be created. When a player joins or leaves, the completion is handed to that player's
 * panel.
 */
#include "table/scene/player_info_layer.h"

#include "framework/audio/audio_manager.h"
#include "table/scene/seat_panel.h"
#include "table/tiles/table_model.h"

namespace Mahjong {

REGISTER_CLASS(PlayerInfoLayer);

bool PlayerInfoLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    for (const Side side : kSides) {
        panels_[side] = layerWithConfiguration<PlayerInfo_StandardLayer>(constants().text("standard"));
        if (!panels_[side]) return false;
        panels_[side]->setName(side == Side::Bottom ? "localSeat" : "opponentSeat");
        addChild(panels_[side]);
    }
    return true;
}

void PlayerInfoLayer::onEnter() {
    Observing::onEnter();
    observe(NotificationType_PlayerJoinIn, &PlayerInfoLayer::onGamePlayerJoinedFunc);
    observe(NotificationType_PlayerLeft, &PlayerInfoLayer::onGamePlayerLeftFunc);
}

void PlayerInfoLayer::stopCountDown() {
    for (const auto& panel : panels_) panel->stopCountDown();
}

// Used by the scene while a ting discard is being chosen; enableLocalPlayerInfoTouch() has to
// follow once the choice ends.
void PlayerInfoLayer::disableLocalPlayerInfoTouch() {
    panels_[Side::Bottom]->setTouchEnabled(false);
}

void PlayerInfoLayer::enableLocalPlayerInfoTouch() {
    panels_[Side::Bottom]->setTouchEnabled(true);
}

void PlayerInfoLayer::onShowDialog() {
    for (const auto& panel : panels_) panel->onShowDialog();
}

void PlayerInfoLayer::onGamePlayerJoinedFunc(const Parameters& parameters, const Completion& completion) {
    const PlayerPtr player = playerConcerned(parameters);
    // With no player there is no panel to move, but the notification must still be completed.
    if (!player) return Quillmere::callFunctionAsync(completion);
    panels_[sideOf(*player)]->show(player->isLocalPlayer, completion);
    if (!player->isLocalPlayer) Quillmere::playEffect("playerJoinIn");
}

void PlayerInfoLayer::onGamePlayerLeftFunc(const Parameters& parameters, const Completion& completion) {
    // Played before the player is looked up, so it sounds for either side and even if no player is
    // found; the joining sound is for the opponent only.
    Quillmere::playEffect("playerLeft");
    const PlayerPtr player = playerConcerned(parameters);
    if (!player) return Quillmere::callFunctionAsync(completion);
    panels_[sideOf(*player)]->hideFunc(completion);
}

}  // namespace Mahjong
