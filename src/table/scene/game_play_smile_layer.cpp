/*
 * Plays a smiley's frame animation on the sprite at the sender's side when the notification
 * arrives, and completes the notification at once, without waiting for the animation.
 */
#include "table/scene/game_play_smile_layer.h"

#include "engine/actions.h"
#include "framework/ui/frame_animation.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

constexpr float kReorderDelay = 1;

}  // namespace

REGISTER_CLASS(GamePlaySmileLayer);

void GamePlaySmileLayer::onEnter() {
    Observing::onEnter();
    observe(NotificationType_PlayerSendSmile, &GamePlaySmileLayer::onPlayerSendSmileFunc);
}

void GamePlaySmileLayer::onTransitionFinished() {
    Observing::onTransitionFinished();
    // The configured z-order is applied one second after the transition has finished, not on
    // entering.
    afterDelay(kReorderDelay, [this] { setZOrder(constants().get("zOrder", 0)); });
}

void GamePlaySmileLayer::onPlayerSendSmileFunc(const Parameters& parameters, const Completion& completion) {
    const PlayerPtr sender = playerConcerned(parameters);
    engine::Node* sprite =
        sender ? objectByName(sender->isLocalPlayer ? "bottomSmileSprite" : "topSmileSprite") : nullptr;
    const auto* smiley =
        objectByName<Quillmere::IFrameAnimation>("animation" + std::to_string(key::kSmileId.in(parameters)));
    if (sprite && smiley) {
        // A smiley still playing is cut off, since its closing hide() would otherwise blank the
        // new one partway through.
        sprite->stopAllActions();
        sprite->runAction(engine::sequence(engine::show(), smiley->animateAction(), engine::hide()));
    }
    completion();
}

}  // namespace Mahjong
