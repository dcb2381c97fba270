/*
 * Runs the real game controller without any screens, so that tests can post requests and look at
 * the notifications that come back. A client starts the process-wide managers, installs its
 * account and controller, and undoes all of it when it ends. Its screen observes the controller,
 * keeps each notification with its parameters and normally completes it a frame later. Waiting for
 * an answer means running the harness until the screen has counted one more of that type.
 */
#pragma once

#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "framework/runtime/async_call.h"
#include "framework/runtime/update_manager.h"
#include "game/account.h"
#include "game/controller/game_controller.h"
#include "game/globals.h"
#include "game/missions/task_manager.h"
#include "game/model/game_context.h"
#include "kit/sockets/connection_manager.h"
#include "support/harness/harness.h"
#include "support/recording_shell/recording_shell.h"

namespace Mahjong {

/// Stands for the screens: records every notification and is done with it in the next frame, unless told to hold it.
class Screen final : public GameControllerObserver {
public:
    struct Shown {
        unsigned type;
        Parameters parameters;
    };

    void onNotificationWithFunction(unsigned type, const Parameters& parameters, const Completion& done) override {
        shown.push_back({type, parameters});
        // The notification is already recorded here, so the callback can look it up. It may also
        // still add the type to `holding`, which is read only afterwards.
        if (onShown) onShown(type);
        holding.contains(type) ? held_.push_back(done) : Quillmere::callFunctionAsync(done);
    }

    void release() {
        // Cleared first, so that notifications posted by the completions are not held again.
        // Taking the list out whole lets each completion run once.
        holding.clear();
        for (const Completion& done : std::exchange(held_, {})) done();
    }

    std::vector<unsigned> types() const {
        std::vector<unsigned> types;
        for (const Shown& each : shown) types.push_back(each.type);
        return types;
    }

    int count(unsigned type) const { return static_cast<int>(std::ranges::count(shown, type, &Shown::type)); }

    /// A parameter of the latest notification of that type.
    template <class T>
    T last(unsigned type, const ParameterKey<T>& key) const {
        // Searches from the newest backwards. If there is none, the test is marked as failed and a
        // default value is returned, so the test goes on.
        const auto found = std::ranges::find(shown.rbegin(), shown.rend(), type, &Shown::type);
        EXPECT_TRUE(found != shown.rend() && found->parameters.contains(key.text())) << NotificationType_Desc[type];
        return found == shown.rend() ? T{} : key.in(found->parameters);
    }

    std::vector<Shown> shown;
    std::set<unsigned> holding;
    std::function<void(unsigned type)> onShown;

private:
    std::vector<Completion> held_;
};

struct FakeAccount final : IAccount {
    AccountLogin lastLogin() const override { return login; }
    void setPlayerLastCoin(std::int64_t coins) override { login.coins = coins; }
    void reportUsage(UsageEvent) override {}

    AccountLogin login;
};

/// The engine and the shell that a client runs on. One for each test.
class GameTest : public testing::Test {
public:
    // Declared before the shell, and GameTest comes before Client among the bases of a fixture, so
    // the engine exists before the client starts and outlasts its end.
    support::Harness harness;
    support::RecordingShell shell;
};

/// The process's game controller with one screen and an account, for as long as this lives.
class Client {
public:
    explicit Client(support::Harness& harness) : harness_(harness) {
        AsyncCallManager::getAsyncCallManager().start();
        XyrConnectionManager::getXyrConnectionManager().start();
        // The account and the screen are declared further down but are already constructed when
        // this body runs. The account is in place before the controller is created.
        setSharedAccount(&account);
        getstGameController() = std::make_shared<GameController>();
        controller().addObserver(screen);
    }

    Client(const Client&) = delete;

    ~Client() {
        // The controller goes first, while the managers still run. Mission, game mode and account
        // belong to the process, so they are put back for the next test; the account pointer would
        // otherwise outlive its object.
        getstGameController().reset();
        sharedTaskManager()->onNewMissionReceived({});
        setCurrentGameModeType(GameModeType_Online);
        setSharedAccount(nullptr);
        Quillmere::UpdateManager::GetMe().Release();
        XyrConnectionManager::getXyrConnectionManager().close();
        AsyncCallManager::getAsyncCallManager().stop();
    }

    static GameController& controller() { return *getstGameController(); }
    static const std::string& stage() { return controller().currentStageName(); }

    /// Runs until one more notification of that type has been shown.
    [[nodiscard]] bool await(NotificationType type, float seconds = support::Harness::kPatienceSeconds) {
        // Counting from here leaves out earlier notifications of the same type.
        const int before = screen->count(type);
        return harness_.runUntil([&] { return screen->count(type) > before; }, seconds);
    }

    /// Posts a request and awaits its answer.
    [[nodiscard]] bool ask(RequestType request, NotificationType answer, Parameters parameters = {}) {
        // The count begins after the post, so the answer has to be shown in a later frame. A
        // request that is not accepted returns false without waiting.
        return postGameRequest(request, std::move(parameters)) && await(answer);
    }

    const std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    FakeAccount account;

protected:
    support::Harness& harness_;
};

inline std::vector<int> idsOf(const Tiles& tiles) {
    std::vector<int> ids;
    for (const TilePtr& tile : tiles) ids.push_back(static_cast<int>(tile->ID()));
    return ids;
}

inline Quillmere::ConfigTree treeOf(const std::string& json) {
    return Quillmere::ConfigTree::fromJson(json).value();
}

}  // namespace Mahjong
