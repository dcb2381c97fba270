/*
 * Fills the panel from the current game when the scene's transition ends, then slides it
 * horizontally to its configured x. The SingleToLinkSuc notification fills it anew, because the
 * room name depends on the mode and the channel.
 */
#include "table/scene/game_room_info_layer.h"

#include "engine/actions.h"
#include "game/globals.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

constexpr char kRoomName[] = "roomNameSprite";
constexpr float kSlideSeconds = 0.5f;

}  // namespace

REGISTER_CLASS(GameRoomInfoLayer);

void GameRoomInfoLayer::onEnter() {
    Observing::onEnter();
    observe(NotificationType_SingleToLinkSuc, &GameRoomInfoLayer::onSingleToLinkSuc);
}

void GameRoomInfoLayer::onTransitionFinished() {
    Observing::onTransitionFinished();
    UpdateInfo();
    runAction(engine::moveTo(kSlideSeconds, {constants().get("finalX", 0), position().y}));
}

void GameRoomInfoLayer::onSingleToLinkSuc(const Parameters&, const Completion& completion) {
    UpdateInfo();
    completion();
}

void GameRoomInfoLayer::UpdateInfo() {
    const GameInfoPtr game = currentGame();
    // Without a current game the panel keeps what it showed before.
    if (!game) return;
    const ChannelPtr channel = game->channel();
    const Quillmere::ConfigTree& score = constants().child("score");
    scoreLabel_.initWithLayer(this, {.point = score.point("position"), .scale = score.get("scale", 1.0f)});
    scoreLabel_.setScore(static_cast<std::int32_t>(channel->scorePerFan));
    scoreLabel_.shrinkToWidth(score.get("width", 0.0f));

    const bool isNamed = isOnlineMode() && channel->id > linkRoomIDBase;
    // Names are listed from the first id above linkRoomIDBase, so an id of linkRoomIDBase + 3
    // reads entry 2. Offline, or at or below the base, the name is empty and the sprite is hidden.
    const std::string name = isNamed ? constants().child("roomNames").at(channel->id - linkRoomIDBase - 1).value() : "";
    setObjectVisible(kRoomName, !name.empty());
    if (!name.empty()) setSpriteFrame(kRoomName, name);
}

}  // namespace Mahjong
