/*
 * Turns table notifications into banners, voices and ready flags for both sides. An event is
 * matched to its player, then sent to that side's claim banner, to the emblem for a win on the
 * deal, or to the doubling banner, and the completion travels along with the animation that ends
 * the announcement. The ready flags have their own handlers: they appear when a player gets ready
 * and go when the next round begins or the player leaves.
 */
#include "table/effects/effects/common_effect_layer.h"

#include <algorithm>

#include "framework/audio/audio_manager.h"
#include "framework/runtime/format_text.h"
#include "framework/ui/actions.h"
#include "table/effects/common/nodes.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using namespace engine;

constexpr float kReadyFadeInTime = 0.1f;
constexpr float kReadyFadeOutTime = 0.2f;
constexpr int kDoublingCalls = 6;

constexpr float kEmblemTinyScale = 0.01f;
constexpr float kEmblemSettledScale = 0.8f;
constexpr float kEmblemBurstTime = 0.05f;
constexpr float kWordsFadeInTime = 0.2f;
constexpr float kWinOnDealHoldTime = 0.5f;
constexpr float kWinOnDealVanishTime = 0.3f;

}  // namespace

REGISTER_CLASS(GamePlayEffect_CommonEffectLayer);

bool GamePlayEffect_CommonEffectLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!ObservingLayer::initWithConfiguration(configuration)) return false;
    for (const Side side : kSides) {
        readyFlags_[side] = objectByName<Sprite>(nameOf(side) + "ReadyFlag");
        // Each side brings its own flag and banner, found by the side's name; the first gap ends
        // the setup before anything is observed.
        if (!readyFlags_[side] || !banners_[side].bind(*this, nameOf(side))) return false;
    }
    winOnDealEmblem_ = objectByName<Sprite>("tianHuLongSprite");
    winOnDealWords_ = objectByName<Sprite>("tianHuStringSprite");

    using Self = GamePlayEffect_CommonEffectLayer;
    observe(NotificationType_NewRoundBegin, &Self::onGameWillStart);
    observe(NotificationType_PlayerGetReady, &Self::onPlayerGetReadyFunc);
    observe(NotificationType_PlayerLeft, &Self::onPlayerLeftFunc);
    observe(NotificationType_EventOccur, &Self::onNeedDisplayEventFunc);
    return winOnDealEmblem_ && winOnDealWords_ && doublingBanner_.bind(*this);
}

void GamePlayEffect_CommonEffectLayer::resetStatus() {
    // The local player's flag is left alone here and goes in onGameWillStart().
    readyFlags_[Side::Top]->setVisible(false);
    for (CommonAnimation& banner : banners_) banner.stop();
    // Not stop(), which would cancel the banner's ending and with it the completion that someone
    // may be waiting for.
    doublingBanner_.hideWords();
}

void GamePlayEffect_CommonEffectLayer::onGameWillStart(const Parameters&, const Completion& completion) {
    // The fade leaves the flags hidden at opacity 0, from which the fade-in of
    // onPlayerGetReadyFunc() lifts them. The completion does not wait for it.
    for (Sprite* flag : readyFlags_) restart(*flag, sequence(fadeTo(kReadyFadeOutTime, 0), engine::hide()));
    Quillmere::callFunctionAsync(completion);
}

void GamePlayEffect_CommonEffectLayer::onPlayerGetReadyFunc(const Parameters& parameters,
                                                            const Completion& completion) {
    restart(*readyFlags_[sideOf(key::kIsLocalPlayer.in(parameters))],
            sequence(engine::show(), fadeIn(kReadyFadeInTime), Quillmere::callNextFrame(completion)));
}

void GamePlayEffect_CommonEffectLayer::onPlayerLeftFunc(const Parameters& parameters, const Completion& completion) {
    if (const PlayerPtr player = playerConcerned(parameters)) readyFlags_[sideOf(*player)]->setVisible(false);
    Quillmere::callFunctionAsync(completion);
}

void GamePlayEffect_CommonEffectLayer::onNeedDisplayEventFunc(const Parameters& parameters,
                                                              const Completion& completion) {
    const PlayerPtr player = playerConcerned(parameters);
    if (!player) return completion();

    // Each case hands the completion on and returns, so the call below the switch is reached only
    // by events that have no announcement here. It must not run after a case as well, or the
    // completion would be called twice.
    switch (const GameEventType event = key::kEventType.in(parameters)) {
    case GameEventType::Chi: return announce(event, *player, "chi", completion);
    case GameEventType::Peng: return announce(event, *player, "peng", completion);
    case GameEventType::Gang: return announce(event, *player, "gang", completion);
    case GameEventType::Ting: announce(event, *player, "ting", completion); return Quillmere::playEffect("ting");
    // The voice depends on the last result, which must therefore be stored before this event
    // arrives.
    case GameEventType::Win: return announce(event, *player, isSelfDrawn(lastResult()) ? "zimo" : "hu", completion);
    case GameEventType::WinOnDeal: return announceWinOnDeal(*player, completion);
    case GameEventType::Double: return announceDoubling(*player, completion);
    }
    completion();
}

void GamePlayEffect_CommonEffectLayer::announce(GameEventType event, const PlayerInfo& player, const char* voice,
                                                const Completion& completion) {
    // The completion follows the banner, not the voice, which may still be speaking.
    banners_[sideOf(player)].play(event, completion);
    Quillmere::playVoice(voice, player.seat);
}

void GamePlayEffect_CommonEffectLayer::announceWinOnDeal(const PlayerInfo& winner, const Completion& completion) {
    winOnDealEmblem_->setScale(kEmblemTinyScale);
    restart(*winOnDealEmblem_,
            sequence(engine::show(), scaleTo(kEmblemBurstTime, 1), scaleTo(kWinOnDealHoldTime, kEmblemSettledScale),
                     scaleTo(kWinOnDealVanishTime, kEmblemTinyScale), engine::hide()));
    // The words carry the completion because they last longer: 0.2 + 0.5 + 0.3 = 1.0 s, against
    // 0.05 + 0.5 + 0.3 = 0.85 s for the emblem.
    restart(*winOnDealWords_,
            sequence(engine::show(), fadeIn(kWordsFadeInTime), delay(kWinOnDealHoldTime), fadeOut(kWinOnDealVanishTime),
                     engine::hide(), Quillmere::callNextFrame(completion)));
    Quillmere::playVoice("tianhu", winner.seat);
}

void GamePlayEffect_CommonEffectLayer::announceDoubling(const PlayerInfo& player, const Completion& completion) {
    const int count = player.gameData->doubleCount;
    doublingBanner_.play(count, completion);
    // Only the sound is clamped, since the banner has its own limit. A count of 8 shows its own
    // picture but calls "double6"; a count of 0 calls "double1" without a picture.
    const std::string call = Quillmere::formatText("double%d", std::clamp(count, 1, kDoublingCalls));
    Quillmere::playVoice(call, player.seat);
    Quillmere::playEffect(call);
}

}  // namespace Mahjong
