/*
 * Gives the scene's layers their shared tools: access to one another through the parent scene,
 * amount labels placed by constants, and named layout objects that are shown with an action or
 * stopped and hidden. The blink and flash actions at the end are built from one another, and the
 * layers add their own callbacks to them.
 */
#include "minigame/scene/zarlo_layer.h"

#include "minigame/scene/zarlo_scene.h"
#include "table/effects/common/nodes.h"

namespace Mahjong {
namespace {

constexpr float kDimFrameTime = 0.05f;
constexpr float kDimScaleY = 0.48f;
constexpr float kWinFlashTime = 0.3f;
constexpr int kWinFlashes = 2;

}  // namespace

using namespace engine;

// The cast is unchecked: the layer must already be a direct child of the mini-game scene, so none
// of these accessors may be used before that.
ZarloCoinsGameScene& ZarloLayer::scene() const {
    return static_cast<ZarloCoinsGameScene&>(*parent());
}

ZarloCoinsGameMainUILayer& ZarloLayer::controls() const {
    return *scene().getMainUILayer();
}

ZarloCoinsGameStartLayer& ZarloLayer::reels() const {
    return *scene().getStartLayer();
}

ZarloCoinsGameSelectLayer& ZarloLayer::doubleUp() const {
    return *scene().getSelectLayer();
}

ZarloCoinsGameResultLayer& ZarloLayer::prize() const {
    return *scene().getResultLayer();
}

ZarloCoinsGameEffectLayer& ZarloLayer::effects() const {
    return *scene().getEffectLayer();
}

void ZarloLayer::initScoreLabel(ScoreLabel& label, const std::string& name, ScoreAlignmentType alignment,
                                bool abbreviate) {
    label.initWithLayer(this, {.point = constants().point(name + "NumPosition"),
                               .alignment = alignment,
                               .scale = constants().get(name + "NumScale", 1.0f),
                               .abbreviate = abbreviate,
                               .style = constants().get(name + "NumFontIndex", 0)});
}

void ZarloLayer::showAmount(ScoreLabel& label, const std::string& name, std::int64_t amount, bool animated) {
    // The text is set first, because the width to be narrowed is that of the new amount.
    label.setScoreEx(amount, animated);
    label.shrinkToWidth(constants().get(name + "NumAreaLength", 0.0f));
}

void ZarloLayer::startObject(std::string_view name, const ActionRef& action) {
    setObjectVisible(name, true);
    // The object may be absent from the layout, in which case its action, and any callback within
    // it, does not run.
    if (Node* object = objectByName(name)) restart(*object, action);
}

void ZarloLayer::stopObject(std::string_view name) {
    setObjectVisible(name, false);
    if (Node* object = objectByName(name)) object->stopAllActions();
}

void ZarloLayer::startDim(std::string_view name) {
    std::vector<Ref<SpriteFrame>> frames;
    for (const char* frameName : {"zarloCoinsGame/frames/dim1", "zarloCoinsGame/frames/dim2"}) {
        // A missing picture is left out, and the blur runs on what remains.
        if (const auto frame = frameNamed(frameName)) frames.push_back(frame);
    }
    startObject(name, forever(animate(frames, kDimFrameTime)));
    // The blur pictures are squeezed to 0.48 of their height; only the vertical scale changes.
    if (Node* dim = objectByName(name)) dim->setScaleY(kDimScaleY);
}

ActionRef blinkOut(float seconds) {
    return sequence(fadeOut(seconds), fadeIn(seconds));
}

ActionRef blinkIn(float seconds) {
    return sequence(fadeIn(seconds), fadeOut(seconds));
}

// Lasts 1.2 seconds: two blinks, each 0.3 out and 0.3 in. Callbacks placed after it wait that
// long.
ActionRef winFlash() {
    return repeat(blinkOut(kWinFlashTime), kWinFlashes);
}

}  // namespace Mahjong
