/*
 * Starts the application through startRenderer() over a temporary package that names one stage
 * class and one empty scene. The fixture writes only sound.json; launch() adds configuration.json,
 * so a test decides whether the start can succeed. The tests then step the harness frame by frame
 * and look at the scene, the controller, the deferred calls and the sounds played.
 */
#include <gmock/gmock.h>

#include "app/application_delegate.h"
#include "app/start_game.h"
#include "engine/files.h"
#include "framework/audio/audio_manager.h"
#include "framework/runtime/async_call.h"
#include "framework/runtime/update_manager.h"
#include "framework/ui/scene.h"
#include "game/controller/game_controller.h"
#include "game/model/game_context.h"
#include "support/harness/harness.h"
#include "support/recording_shell/recording_shell.h"

namespace {

class IdleStage : public Mahjong::MahjongStageController {};
// The default stage in configuration.json names its class by this string, so the two must agree.
REGISTER_CLASS(IdleStage);

/// The application over a package of one stage and one empty scene.
class Application : public testing::Test {
protected:
    Application() {
        package.write("resource/configurations/sound.json",
                      R"({"sound": {"man": {"hu": "man_hu"}, "woman": {"hu": "woman_hu"}}})");
        engine::files::setPackageFolder(package.path());
    }

    void launch() {
        package.write("resource/configurations/configuration.json", R"({"stage": {"default": {"class": "IdleStage"}},
                      "initialScene": "first", "sceneFlow": {"first": {"class": "Scene"}}})");
        ASSERT_TRUE(startRenderer());
        harness.step();
    }

    // Members are destroyed in reverse order, so the harness goes while the package folder and the
    // shell still exist.
    support::RecordingShell shell;
    support::TemporaryFolder package;
    support::Harness harness;
};

TEST_F(Application, DoesNotStartWithoutItsConfiguration) {
    EXPECT_FALSE(startRenderer());
}

TEST_F(Application, LaunchesOnceAndLaterOnlyReloadsTextures) {
    launch();
    ASSERT_TRUE(Quillmere::Scene::currentScene());
    EXPECT_EQ(Quillmere::Scene::currentScene()->sceneName(), "first");

    // Held weakly, since a shared pointer here would itself keep the controller alive past
    // shutDown().
    const std::weak_ptr controller = Mahjong::getstGameController();
    const unsigned generation = engine::director().textureGeneration();
    EXPECT_TRUE(startRenderer());
    EXPECT_FALSE(Mahjong::startGame());
    EXPECT_EQ(controller.lock(), Mahjong::getstGameController());
    EXPECT_NE(engine::director().textureGeneration(), generation);

    engine::director().shutDown();
    EXPECT_TRUE(controller.expired());
}

TEST_F(Application, DeferredCallsAndTimersWaitInTheBackground) {
    launch();
    std::string ran;
    auto& timers = Quillmere::UpdateManager::GetMe();
    engine::director().enterBackground();
    timers.RegisterUpdateFunc(
        "test", [&ran](float) { ran += "timer"; }, 0);
    Quillmere::callFunctionAsync([&ran] { ran += "call, "; });
    harness.run(1);
    EXPECT_EQ(ran, "");

    engine::director().enterForeground();
    harness.step();
    // The timer was registered first, yet the deferred call runs before it, and one step runs each
    // of them once.
    EXPECT_EQ(ran, "call, timer");
    // The timer's function refers to the local `ran`, so it must not outlive this test.
    timers.UnRegisterUpdateFunc("test");
}

TEST_F(Application, AwayFromATableTheLocalPlayerSpeaksForAnySeat) {
    launch();
    Mahjong::localPlayer()->sex = Mahjong::SexType::Male;
    Quillmere::playVoice("hu", 1);
    EXPECT_THAT(harness.soundsPlayed(), testing::ElementsAre("man_hu"));
}

}  // namespace
