/*
 * Plays two sprite sequences in answer to notifications: a banner that appears at the banker's
 * side and fades away, and a flag that is left showing there. Both handlers look the banker up
 * when the notification arrives and place the sprite by the name of that player's side. The
 * completion is handed on in either case, at once without a banker and otherwise as the last step
 * of the sequence.
 */
#include "table/effects/effects/banker_layer.h"

#include "framework/audio/audio_manager.h"
#include "framework/ui/actions.h"
#include "table/effects/common/nodes.h"
#include "table/tiles/side.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using namespace engine;

constexpr float kHoldTime = 0.3f;
constexpr float kFadeTime = 0.3f;
constexpr char kFlagFrame[] = "gamePlay/gameUI/zhuang";

}  // namespace

REGISTER_CLASS(GamePlayEffect_BankerLayer);

bool GamePlayEffect_BankerLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!ObservingLayer::initWithConfiguration(configuration)) return false;
    bankerAnimation_ = objectByName<Quillmere::IFrameAnimation>("bankerAnimation");
    flagAnimation_ = objectByName<Quillmere::IFrameAnimation>("flagAnimation");
    bankerSprite_ = objectByName<Sprite>("bankerAnimationSprite");
    flagSprite_ = objectByName<Sprite>("flagSprite");
    setPosition({});
    setAnchorPoint({});

    observe(NotificationType_PlayerBecameBanker, &GamePlayEffect_BankerLayer::onPlayerBecameBanker);
    observe(NotificationType_ShowBankerFlag, &GamePlayEffect_BankerLayer::onShowBankerFlag);
    // The handlers and resetStatus() use these four pointers unchecked, so a layer that failed
    // here must not be used.
    return bankerAnimation_ && flagAnimation_ && bankerSprite_ && flagSprite_;
}

void GamePlayEffect_BankerLayer::resetStatus() {
    bankerSprite_->setVisible(false);
    flagSprite_->setVisible(false);
}

void GamePlayEffect_BankerLayer::onPlayerBecameBanker(const Parameters&, const Completion& completion) {
    const PlayerPtr banker = bankerPlayer();
    if (!banker) return completion();

    // The last picture is set again so that it holds for 0.3 s and then fades for 0.3 s. Opacity
    // is restored only after hiding; otherwise the next show() would bring up a transparent
    // sprite.
    bankerSprite_->runAction(sequence(place(constants().point("places.animation." + nameOf(sideOf(*banker)))),
                                      engine::show(), bankerAnimation_->animateAction(),
                                      changeFrame(bankerAnimation_->frameAtIndex(bankerAnimation_->frameCount() - 1)),
                                      delay(kHoldTime), fadeOut(kFadeTime), engine::hide(), fadeTo(0, kOpaque),
                                      Quillmere::callNextFrame(completion)));
    Quillmere::playEffect("becameBanker");
}

void GamePlayEffect_BankerLayer::onShowBankerFlag(const Parameters&, const Completion& completion) {
    const PlayerPtr banker = bankerPlayer();
    if (!banker) return completion();

    // No hide() at the end: the flag stays beside the seat until resetStatus() hides it.
    flagSprite_->runAction(sequence(place(constants().point("places.flag." + nameOf(sideOf(*banker)))), engine::show(),
                                    flagAnimation_->animateAction(), changeFrame(frameNamed(kFlagFrame)),
                                    Quillmere::callNextFrame(completion)));
}

}  // namespace Mahjong
