/*
 * Fills the avatar, nickname, level badge and coins of the layer that owns it, with frame names,
 * limits and scales read from that layer's configuration. show() refreshes all of them, while
 * showCoins() and showLevel() also stand alone for a change to just that part.
 */
#include "table/scene/player_summary.h"

#include "framework/bridge/shell_text.h"
#include "game/globals.h"
#include "game/model/player_info.h"
#include "table/tiles/player_view.h"

namespace Mahjong {

void PlayerSummary::placeCoinsOn(engine::Node* parent) {
    const Quillmere::ConfigTree& constants = layer_.constants();
    coins_.initWithLayer(parent,
                         {.point = constants.point("scorePosition"), .scale = constants.get("scoreScale", 1.0f)});
}

void PlayerSummary::show(const PlayerInfo& player) {
    const Quillmere::ConfigTree& constants = layer_.constants();
    layer_.setSpriteFrame("avatar",
                          constants.child("avatarSprites").text(player.sex == SexType::Male ? "male" : "female"));
    if (auto* nickName = layer_.objectByName<engine::Label>("nickName")) {
        fitNickName(*nickName, Quillmere::convertStringFromGB2312ToUTF8(player.roleName),
                    constants.get("maxNickNameLength", 0.0f));
    }
    showLevel(player);
    showCoins(player.coins);
}

void PlayerSummary::showCoins(Coins coins) {
    coins_.setScore(coins);
    // The width limit is applied again after each new score, since a longer number may need a
    // smaller scale.
    coins_.shrinkToWidth(layer_.constants().get("scoreWidth", 0.0f));
}

void PlayerSummary::showLevel(const PlayerInfo& player) {
    layer_.setObjectVisible("level", isOnlineMode());
    // Offline the badge is merely hidden, and its frame stays as it was.
    if (isOnlineMode()) layer_.setSpriteFrame("level", levelBadgeFrame(player.level));
}

}  // namespace Mahjong
