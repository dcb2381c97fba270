/*
 * Builds a live offline table for the effect tests and takes it down again. Construction brings up
 * the async calls, a controller with a listening stage, the game context with two seated players
 * and last the scene. Tests then post notifications, let frames pass and read back what is drawn
 * or requested. Each posted notification leaves a counter in `completions_`, which the destructor
 * checks before it dismantles anything.
 */
#include "effects_fixture.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/missing.h"
#include "framework/audio/audio_manager.h"
#include "framework/runtime/async_call.h"
#include "game/controller/game_controller.h"
#include "game/model/offline_channels.h"

namespace Mahjong {
namespace {

using Quillmere::ConfigTree;

// The class named here has to match the one registered below, since the stage is created by name.
constexpr char kStages[] = R"({"listening": {"class": "ListeningStage"}})";
constexpr char kScene[] = R"({
    "class": "Scene", "textures": ["numbers"],
    "layers": [{"name": "effectLayer", "configuration": "tableEffects/effects"},
               {"name": "mission", "configuration": "tableEffects/mission"},
               {"name": "hint", "configuration": "tableEffects/winTiles"},
               {"name": "changeTitle", "configuration": "tableEffects/changeTitle"}],
    "dialogs": {"gameResult": "tableEffects/result/dialog", "fanShow": "tableEffects/fans/dialog",
                "winRequest": "tableEffects/winRequest", "waitingForDouble": "tableEffects/waitingForDouble",
                "exitToLobby": "tableEffects/exitToLobby", "smileSelection": "tableEffects/smileSelection"}})";

class ListeningStage : public MahjongStageController {
public:
    // Claims the request as handled and keeps it, in order of arrival, until `requests` empties
    // the list.
    bool processRequest(const RequestPtr& request) override {
        heard.push_back(request);
        return true;
    }

    std::vector<RequestPtr> heard;
};
REGISTER_CLASS(ListeningStage);

}  // namespace

EffectsTest::EffectsTest() {
    AsyncCallManager::getAsyncCallManager().start();
    getstGameController() = std::make_shared<GameController>();
    getstGameController()->startStages("listening", *ConfigTree::fromJson(kStages));
    Quillmere::AudioManager::sharedAudioManager()->setSpeakerLookup(
        [](int seat) { return static_cast<int>(seatedPlayer(seat)->sex); });
    setCurrentGameModeType(GameModeType_SinglePlayer);
    gameContext().setChannels(loadOfflineChannels());
    gameContext().initSinglePlayerInfo();
    openOfflineTable(1);
    gameContext().setIsPlaying(true);
    me = localPlayer();
    opponent = opponentPlayer();
    me->setSeat(kOfflinePlayerSeat);
    opponent->setSeat(kOfflineOpponentSeat);
    scene = game.show(Quillmere::Layer::layerWithConfiguration<Quillmere::Scene>(*ConfigTree::fromJson(kScene)));
}

EffectsTest::~EffectsTest() {
    // Five more seconds let late callbacks arrive, so a notification that completes twice is
    // caught as well as one that never does.
    game.run(5);
    EXPECT_THAT(completions_, testing::Each(testing::Pointee(1)));
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
    scene.reset();
    engine::director().shutDown();
    getstGameController().reset();
    AsyncCallManager::getAsyncCallManager().stop();
}

// The counter is shared by the fixture, the callback and the caller, so a completion that comes
// late still has somewhere to write.
std::shared_ptr<const int> EffectsTest::post(NotificationType type, const Parameters& parameters) {
    const auto count = completions_.emplace_back(std::make_shared<int>());
    postNotification(type, parameters, [count] { ++*count; });
    return count;
}

// Returns the seconds on the engine's clock up to the first completion. A second completion shows
// only in the destructor's check.
float EffectsTest::play(NotificationType type, const Parameters& parameters) {
    const double start = engine::Clock::monotonic();
    const auto count = post(type, parameters);
    EXPECT_TRUE(game.runUntil([&] { return *count > 0; }));
    return static_cast<float>(engine::Clock::monotonic() - start);
}

bool EffectsTest::showDialog(const std::string& name) {
    return scene->showDialog(name, [this](const std::string& dialog, const std::string& button) {
        pressed.push_back(button);
        scene->onDialogHandle(dialog, button);
    });
}

// Takes what was heard since the last call and leaves the list empty. The cast to a reference
// throws if another stage has become current.
std::vector<RequestPtr> EffectsTest::requests() {
    game.step(2);
    return std::exchange(dynamic_cast<ListeningStage&>(*getstGameController()->currentStageControler()).heard, {});
}

Texts EffectsTest::numbers() const {
    Texts numbers;
    float lastRight = 0;
    for (const auto* sprite : game.visible<engine::Sprite>()) {
        const std::string frame = sprite->frameName();
        if (!frame.starts_with("number/")) continue;
        const engine::Rect box = sprite->worldBoundingBox();
        // A glyph within one unit of the previous right edge continues the same number, and a
        // wider gap starts a new one. Boxes at 100 to 120, 120 to 140 and 300 to 320 make two
        // numbers.
        if (std::abs(box.minX() - std::exchange(lastRight, box.maxX())) > 1) numbers.emplace_back();
        const std::string glyph = frame.substr(frame.find('_') + 1);
        numbers.back() += glyph == "jia" ? "+" : glyph == "jian" ? "-" : glyph;
    }
    return numbers;
}

// An absent sprite gives an empty string, so a test can compare with that to say that nothing is
// shown.
std::string EffectsTest::frameOf(const std::string& spriteName) const {
    const auto* sprite = game.find<engine::Sprite>(spriteName);
    return sprite ? sprite->frameName() : "";
}

std::string EffectsTest::textOf(const std::string& labelName) const {
    const auto* label = game.find<engine::Label>(labelName);
    return label ? label->text() : "";
}

}  // namespace Mahjong
