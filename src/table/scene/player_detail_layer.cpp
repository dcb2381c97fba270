/*
 * Fills a single panel with the figures of either player and slides it in from beyond that
 * player's edge. show() writes the figures before the panel moves, and place() supplies both ends
 * of the slide for show() and hide() alike. The labels' configured texts serve as format patterns;
 * they are saved at loading because showing a figure overwrites them. Online, the win and loss
 * counts and the level display are hidden.
 */
#include "table/scene/player_detail_layer.h"

#include <algorithm>

#include "engine/actions.h"
#include "engine/label.h"
#include "framework/config/config_files_manager.h"
#include "framework/runtime/format_text.h"
#include "framework/ui/dialog.h"
#include "game/globals.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kOpponentStaySeconds = 2;
constexpr float kOpponentLeaveSeconds = 0.2f;

constexpr const char* kFigureLabels[] = {"playCount", "maxFan", "levelLabel", "winCount", "lostCount"};
constexpr const char* kOfflineObjects[] = {"winCount", "lostCount"};
constexpr const char* kProgressObjects[] = {"levelLabel", "levelBackground", "levelSprite", "levelPercentLabel"};

/// How far the player has come from their level towards the next: 0 at the level's threshold, 1 at the next.
double levelProgress(const LocalPlayerInfo& player) {
    const Quillmere::ConfigTree& levels = Quillmere::configFile("singlePlayer/levels");
    // A level without an entry counts as 0, so level 1 starts from 0 if no "0" is configured.
    const auto threshold = [&](int level) { return levels.child("levels").get(std::to_string(level), 0.0); };
    // Level n runs from threshold n - 1 to one above threshold n. With thresholds of 100 and 300,
    // level 2 and 200 points, the span is 300 + 1 - 100 = 201 and the progress 100 / 201, about
    // 0.498. If level 2 is the last, the span is 200 and 300 points give exactly 1.
    const double from = threshold(player.level - 1);
    // A level is reached only above its threshold, except for the last, which nothing follows.
    const double span = threshold(player.level) + (player.level == levels.get("maxLevel", 0) ? 0 : 1) - from;
    return span == 0 ? 0 : (static_cast<double>(player.exp) - from) / span;
}

}  // namespace

REGISTER_CLASS(PlayerInfo_DetialLayer);

bool PlayerInfo_DetialLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    background_ = objectByName<engine::Sprite>("background");
    nickName_ = objectByName("nickName");
    levelBadge_ = objectByName("level");
    levelBar_ = objectByName<engine::Sprite>("levelSprite");
    if (!background_ || !nickName_ || !levelBadge_ || !levelBar_) return false;

    // Both are kept because later calls change them: fill() moves the name offline, and
    // showProgress() crops the bar.
    nickNameHome_ = nickName_->position();
    levelBarRect_ = levelBar_->textureRect();
    for (const char* name : kFigureLabels) {
        if (const auto* label = objectByName<engine::Label>(name)) patterns_[name] = label->text();
    }
    summary_.placeCoinsOn(this);
    setTouchPriority(Quillmere::Dialog::kTouchPriority);
    return true;
}

void PlayerInfo_DetialLayer::show(bool isLocal) {
    const PlayerPtr player = isLocal ? localPlayer() : opponentPlayer();
    if (!player) return;
    fill(*player);

    const engine::Point away = place(isLocal, false);
    const auto leave = engine::sequence(engine::delay(kOpponentStaySeconds),
                                        engine::moveTo(kOpponentLeaveSeconds, away), engine::hide());
    // An earlier slide may still be running, and the hide() at its end would take away the panel
    // just shown.
    stopAllActions();
    setPosition(away);
    setVisible(true);
    // For the local player the second part is null, so the panel stays until hide() is called. The
    // opponent's waits two seconds and then leaves.
    runAction(engine::sequence(engine::moveTo(kSlideSeconds, place(isLocal, true)), isLocal ? nullptr : leave));
    setTouchEnabled(true);
}

void PlayerInfo_DetialLayer::hide(bool isLocal) {
    // Touches stop as the slide begins, not when the panel is finally hidden.
    setTouchEnabled(false);
    stopAllActions();
    runAction(engine::sequence(engine::moveTo(kSlideSeconds, place(isLocal, false)), engine::hide()));
}

// Centres the panel across the design width, converted to the parent's coordinates. With a panel
// 200 high in a parent 640 high, the local player's moves from y = -200 to 0 and the opponent's
// from 640 to 440.
engine::Point PlayerInfo_DetialLayer::place(bool isLocal, bool shown) const {
    const engine::Size size = background_->contentSize();
    const float x = parent()->toLocal({(engine::kDesignSize.width - size.width) / 2, 0}).x;
    if (isLocal) return {x, shown ? 0 : -size.height};
    return {x, parent()->contentSize().height - (shown ? size.height : 0)};
}

void PlayerInfo_DetialLayer::fill(const PlayerInfo& player) {
    summary_.show(player);
    showFigure("playCount", player.playTimes);
    showFigure("maxFan", player.maxHuFans);
    // Offline, the name takes the place of the level badge.
    nickName_->setPosition(isOnlineMode() ? nickNameHome_ : levelBadge_->position());
    setSpriteFrame("coinTypeSprite", isOnlineMode() ? "gamePlay/playerInfo/zi_jinbi" : "gamePlay/playerInfo/zi_jifen");

    // The record is null online, and offline for a player who is not a LocalPlayerInfo. An
    // opponent who is one gets the win and loss counts but no level progress.
    const auto* record = isOnlineMode() ? nullptr : dynamic_cast<const LocalPlayerInfo*>(&player);
    for (const char* name : kOfflineObjects) setObjectVisible(name, record != nullptr);
    for (const char* name : kProgressObjects) setObjectVisible(name, record && player.isLocalPlayer);
    if (!record) return;
    showFigure("winCount", record->winCount);
    showFigure("lostCount", record->loseCount);
    showProgress(*record);
}

void PlayerInfo_DetialLayer::showFigure(const std::string& label, int value) {
    setLabelText(label, Quillmere::formatText(patterns_[label], value));
}

void PlayerInfo_DetialLayer::showProgress(const LocalPlayerInfo& player) {
    const double progress = levelProgress(player);
    showFigure("levelLabel", player.level);
    setLabelText("levelPercentLabel", Quillmere::formatText("%.2f%%", progress * 100));
    // Starts from the full rectangle saved at loading; cropping the current one would shrink the
    // bar further with each call.
    engine::Rect filled = levelBarRect_;
    // The figure is shown as it is, below 0 or past 100 as well; the bar never leaves its frame, which a share past
    // 100% would overrun and one below 0 would give a negative width.
    filled.size.width *= static_cast<float>(std::clamp(progress, 0.0, 1.0));
    levelBar_->setTextureRect(filled);
}

bool PlayerInfo_DetialLayer::onTouchBegan(const engine::Touch& touch) {
    return isVisibleInTree() && background_->containsWorldPoint(touch.location);
}

}  // namespace Mahjong
