/*
 * Turns a level and a number of coins into a share of the whole bar, then cuts the bar's texture
 * to that share. This happens once, at initialisation.
 */
#include "frontend/dialogs/upgrade_layer.h"

#include <algorithm>

#include "engine/sprite.h"
#include "framework/config/config_files_manager.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

constexpr float kSteps = 10;
constexpr int kLastMeasuredLevel = 8;
constexpr float kStepsOfTopLevels = 9.2f;

}  // namespace

REGISTER_CLASS(UpgradeLayer);

// If level 3 starts at 1000 coins and level 4 at 2001, the span is 1000; 1500 coins are half of
// it, so the result is 3.5 / 10 = 0.35.
float rankProgress(int level, Coins coins, const Quillmere::ConfigTree& thresholds) {
    // Levels from 9 up all stand at 0.92, whatever their coins.
    if (level > kLastMeasuredLevel) return kStepsOfTopLevels / kSteps;
    const float low = thresholds.get(std::to_string(level), 0.0f);
    const float span = thresholds.get(std::to_string(level + 1), 0.0f) - 1 - low;
    // Coins outside the level's thresholds would otherwise run the bar into the next level, or past its frame.
    const float share = span > 0 ? std::clamp((static_cast<float>(coins) - low) / span, 0.0f, 1.0f) : 0;
    // A negative level gives 0 rather than a negative width.
    return std::max(0.0f, static_cast<float>(level) + share) / kSteps;
}

bool UpgradeLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    if (auto* bar = objectByName<engine::Sprite>("progressBar")) {
        const float end = constants().get("minProgressBarLength", 0.0f);
        const float progress = rankProgress(localPlayer()->level, localPlayer()->coins,
                                            Quillmere::configFile("level").child("invertMatchs"));
        engine::Rect shown = bar->textureRect();
        // A fixed end piece remains even at progress 0. With a width of 200 and an end of 10,
        // progress 0.35 shows 10 + 180 * 0.35 = 73.
        shown.size.width = end + (shown.size.width - 2 * end) * progress;
        bar->setTextureRect(shown);
    }
    return true;
}

}  // namespace Mahjong
