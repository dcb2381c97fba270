#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/actions.h"
#include "framework/ui/layer.h"
#include "table/tiles/score_label.h"

namespace Mahjong {

class ZarloCoinsGameEffectLayer;
class ZarloCoinsGameMainUILayer;
class ZarloCoinsGameResultLayer;
class ZarloCoinsGameScene;
class ZarloCoinsGameSelectLayer;
class ZarloCoinsGameStartLayer;

/// The base of the mini-game scene's five layers, which reach one another through it once they are in the scene.
class ZarloLayer : public Quillmere::Layer {
protected:
    ZarloCoinsGameScene& scene() const;
    ZarloCoinsGameMainUILayer& controls() const;
    ZarloCoinsGameStartLayer& reels() const;
    ZarloCoinsGameSelectLayer& doubleUp() const;
    ZarloCoinsGameResultLayer& prize() const;
    ZarloCoinsGameEffectLayer& effects() const;

    /// Sets a label up from the constants "<name>NumPosition", "<name>NumScale" and "<name>NumFontIndex".
    void initScoreLabel(ScoreLabel& label, const std::string& name, ScoreAlignmentType alignment,
                        bool abbreviate = true);
    /// Shows an amount on such a label, narrowed to the constant "<name>NumAreaLength" where it would be wider.
    void showAmount(ScoreLabel& label, const std::string& name, std::int64_t amount, bool animated = false);

    /// Shows an object, doing this and nothing else.
    void startObject(std::string_view name, const engine::ActionRef& action);
    /// Stops and hides an object.
    void stopObject(std::string_view name);
    /// Shows the blur of a turning reel on an object.
    void startDim(std::string_view name);
};

/// Fades out and in again, each in so many seconds.
engine::ActionRef blinkOut(float seconds);
/// Fades in and out again, each in so many seconds.
engine::ActionRef blinkIn(float seconds);
/// How the light around a reel marks a win.
engine::ActionRef winFlash();

}  // namespace Mahjong
