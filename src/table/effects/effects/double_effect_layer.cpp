/*
 * Keeps the lasting marks at each seat in step with the state of its player. Notifications of a
 * ting, a doubling or a new round add marks as they happen, while onBreakPlayBegin() rebuilds them
 * from the players' data if a round is being played. Doublings from either path end in
 * showDoubling(), which sets the fire and the figures together. The marks stay until resetStatus()
 * hides them and renews the labels.
 */
#include "table/effects/effects/double_effect_layer.h"

#include <algorithm>

#include "framework/runtime/format_text.h"
#include "framework/ui/frame_animation.h"
#include "table/effects/common/nodes.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

using Quillmere::formatText;

constexpr int kDoublingsPerFire = 2;
constexpr int kLargestFire = 4;
constexpr std::uint8_t kMultipleOpacity = 76;
constexpr char kDefaultMultipleFrame[] = "gamePlay/gameUI/x2";

std::string fireAnimationName(int doublings) {
    // The fire grows with every second doubling: 1 gives fire 1, 2 and 3 give 2, 4 and 5 give 3,
    // and from 6 on it stays at 4.
    return formatText("fire%1%Animation", std::clamp(doublings / kDoublingsPerFire + 1, 1, kLargestFire));
}

}  // namespace

REGISTER_CLASS(GamePlayEffect_DoubleEffectLayer);

bool GamePlayEffect_DoubleEffectLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!ObservingLayer::initWithConfiguration(configuration)) return false;
    for (const Side side : kSides) {
        Marks& marks = marks_[side];
        marks.fan = objectByName<engine::Sprite>(nameOf(side) + "FanSprite");
        marks.fire = objectByName<engine::Sprite>(nameOf(side) + "FireSprite");
        marks.ting = objectByName<engine::Sprite>(nameOf(side) + "TingSprite");
        marks.multiple = objectByName<engine::Sprite>(nameOf(side) + "DoubleSprite");
        if (!marks.fan || !marks.fire || !marks.ting || !marks.multiple) return false;
    }
    // The labels need their place and scale before the first doubling; resetStatus() sets them up
    // again later.
    resetLabels(false);
    scoreAreaLength_ = constants().get("scoreAreaLength", 0.0f);

    using Self = GamePlayEffect_DoubleEffectLayer;
    observe(NotificationType_NewRoundBegin, &Self::onGameWillStart);
    observe(NotificationType_BreakPlayBegin, &Self::onBreakPlayBegin);
    observe(NotificationType_EventOccur, &Self::onNeedDisplayEventFunc);
    observe(NotificationType_Double, &Self::onPlayerRequestDouble);
    // A missing length reads as 0, so a configured 0 fails as well.
    return scoreAreaLength_ != 0;
}

void GamePlayEffect_DoubleEffectLayer::resetStatus() {
    resetLabels(true);
    // A fire goes on burning unseen; the next doubling starts it afresh.
    for (Marks& marks : marks_) {
        for (engine::Sprite* mark : {marks.fan, marks.fire, marks.ting, marks.multiple}) mark->setVisible(false);
    }
}

void GamePlayEffect_DoubleEffectLayer::resetLabels(bool plainFamily) {
    for (const Side side : kSides) {
        ScoreLabel& label = marks_[side].doubledFans;
        label.hideNumbers();
        // A missing "scoreScale" counts as 1.
        label.initWithLayer(this, {.point = constants().point("places.score." + nameOf(side)),
                                   .alignment = ScoreAlignmentType::End,
                                   .plainFamily = plainFamily,
                                   .scale = constants().get("scoreScale", 1.0f)});
    }
}

void GamePlayEffect_DoubleEffectLayer::onGameWillStart(const Parameters&, const Completion& completion) {
    const PlayerPtr banker = bankerPlayer();
    // Only the banker's seat gets this mark, and a multiple of 1 shows none.
    if (banker && banker->gameData->roundMultiple != 1) {
        engine::Sprite& mark = *marks_[sideOf(*banker)].multiple;
        // A multiple of 4, say, looks up "doubleSprites.4"; one without an entry falls back to the
        // default picture.
        mark.setFrame(
            constants().text(formatText("doubleSprites.%d", banker->gameData->roundMultiple), kDefaultMultipleFrame));
        mark.setScale(1);
        mark.setOpacity(kMultipleOpacity);
        mark.setVisible(true);
    }
    Quillmere::callFunctionAsync(completion);
}

// No single event is replayed here: whatever each player has already done is read from the game
// data. The opponent may be absent, and a count of 0 leaves fire and figures hidden.
void GamePlayEffect_DoubleEffectLayer::onBreakPlayBegin(const Parameters&, const Completion& completion) {
    if (gameContext().isPlaying()) {
        for (const PlayerPtr& player : {PlayerPtr(localPlayer()), opponentPlayer()}) {
            if (!player) continue;
            if (player->gameData->hasTing) marks_[sideOf(*player)].ting->setVisible(true);
            if (player->gameData->doubleCount > 0) showDoubling(*player);
        }
    }
    Quillmere::callFunctionAsync(completion);
}

void GamePlayEffect_DoubleEffectLayer::onNeedDisplayEventFunc(const Parameters& parameters,
                                                              const Completion& completion) {
    const PlayerPtr player = playerConcerned(parameters);
    // Other events pass through without a mark, but their completion is still called.
    if (player && key::kEventType.in(parameters) == GameEventType::Ting) marks_[sideOf(*player)].ting->setVisible(true);
    Quillmere::callFunctionAsync(completion);
}

void GamePlayEffect_DoubleEffectLayer::onPlayerRequestDouble(const Parameters& parameters,
                                                             const Completion& completion) {
    // Count and value are read from the player, not from the notification, so the game data must
    // be up to date before it is sent.
    if (const PlayerPtr player = playerConcerned(parameters)) showDoubling(*player);
    Quillmere::callFunctionAsync(completion);
}

void GamePlayEffect_DoubleEffectLayer::showDoubling(const PlayerInfo& player) {
    Marks& marks = marks_[sideOf(player)];
    marks.fan->setVisible(true);
    marks.fire->setVisible(true);
    if (auto* flames = objectByName<Quillmere::IFrameAnimation>(fireAnimationName(player.gameData->doubleCount))) {
        // The flames loop without end, so those of the last count have to be replaced, not added
        // to. If no animation has the name, the sprite stays as it was.
        restart(*marks.fire, engine::forever(flames->animateAction()));
    }
    ScoreLabel& label = marks.doubledFans;
    label.setScore(player.gameData->doubleValue, true);
    // The order matters: the new score must be in place before it is measured against the width,
    // and the scale is read from a glyph only after shrinking.
    label.shrinkToWidth(scoreAreaLength_);
    // Once shrunk, the figures do not grow again within the round.
    if (!label.glyphs().empty()) label.setScale(label.glyphs().back()->scale());
}

}  // namespace Mahjong
