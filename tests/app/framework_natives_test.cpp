/*
 * Calls the natives through which the shell's views answer, and checks both what they store and
 * when the waiting callback hears of it. Stored values can be read back as soon as the native
 * returns, while the callbacks' answers gather in `answers` only as the harness steps frames. The
 * fixture starts the AsyncCallManager before each test and stops it afterwards.
 */
#include "app/framework_natives.h"

#include <thread>

#include <gmock/gmock.h>

#include "engine/user_defaults.h"
#include "framework/audio/audio_manager.h"
#include "framework/bridge/message_box.h"
#include "framework/bridge/shell_views.h"
#include "framework/runtime/async_call.h"
#include "support/harness/harness.h"
#include "support/recording_shell/recording_shell.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FrameworkNatives : public testing::Test {
protected:
    FrameworkNatives() { AsyncCallManager::getAsyncCallManager().start(); }
    ~FrameworkNatives() override { AsyncCallManager::getAsyncCallManager().stop(); }

    void openCreateUserView() {
        Quillmere::showCreateUserView([this](bool created) { answers.push_back(created); });
    }

    support::RecordingShell shell;
    support::Harness harness;
    engine::UserDefaults& store = engine::userDefaults();
    std::vector<bool> answers;
};

TEST_F(FrameworkNatives, ANewPlayerIsStoredAtOnceAndReportedInTheNextFrame) {
    store.setInt("localPlayer.winCount", 9);
    openCreateUserView();
    // The native runs on a thread other than the test's, and join() makes sure that it has
    // finished before the store is read.
    std::jthread([] { natives::createSingleUser(1, "小明", 1); }).join();
    EXPECT_EQ(store.getString("localPlayer.roleName"), "小明");
    EXPECT_EQ(store.getInt("localPlayer.scores"), 100'000);
    EXPECT_EQ(store.getInt("localPlayer.winCount"), 0);
    EXPECT_EQ(store.getDouble("localPlayer.lastTime"), support::Harness::kStartTime);
    EXPECT_THAT(answers, IsEmpty());
    harness.step();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(FrameworkNatives, ACancelledViewStoresNothingAndAnswersOnce) {
    openCreateUserView();
    natives::createSingleUser(0, "nobody", 1);
    // A second view waits for its own answer. The first goToHomeScene() gives it, and the second
    // finds no view waiting, so three natives make two answers.
    openCreateUserView();
    natives::goToHomeScene();
    natives::goToHomeScene();
    harness.step();
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_FALSE(store.contains("localPlayer.roleName"));
}

TEST_F(FrameworkNatives, AMessageBoxAnswerArrivesTwoFramesLater) {
    Quillmere::showMessageBoxWithCompletion("Tip", "Hello", "OK", [this] { answers.push_back(true); });
    natives::returnMessageBoxWithCompletion("OK");
    harness.step();
    // Looking after each step catches an answer that comes a frame early as well as one that comes
    // late.
    EXPECT_THAT(answers, IsEmpty());
    harness.step();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(FrameworkNatives, TheSoundSwitchIsStoredAndZeroMeansOn) {
    for (const int state : {1, 0}) {
        natives::setSoundState(state);
        // The default of -1 tells a stored 0 from a switch that was never stored.
        EXPECT_EQ(store.getInt("localPlayer.soundSwitch", -1), state);
        EXPECT_EQ(Quillmere::AudioManager::sharedAudioManager()->getSoundEnable(), state == 0);
    }
}

}  // namespace
