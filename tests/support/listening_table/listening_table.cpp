/*
 * Sets up an offline two-player round around a stage that records requests instead of acting on
 * them. Tests post notifications, let the harness run frames, and then read the requests or the
 * visible sprites and labels. Every posted notification gets a shared counter, and the destructor
 * checks them all. The harness is a member, so it is built before the constructor's body runs and
 * is still usable in the destructor's.
 */
#include "support/listening_table/listening_table.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/missing.h"
#include "framework/audio/audio_manager.h"
#include "framework/runtime/async_call.h"
#include "game/controller/game_controller.h"
#include "game/missions/task_manager.h"
#include "game/model/offline_channels.h"
#include "table/tiles/observing.h"

namespace Mahjong {
namespace {

using Quillmere::ConfigTree;

constexpr char kStages[] = R"({"listening": {"class": "ListeningStage"}})";

class ListeningStage : public MahjongStageController {
public:
    bool processRequest(const RequestPtr& request) override {
        heard.push_back(request);
        return true;
    }

    std::vector<RequestPtr> heard;
};
// The class is looked up by the name in kStages, so the two must match.
REGISTER_CLASS(ListeningStage);

}  // namespace

ListeningTableTest::ListeningTableTest() {
    AsyncCallManager::getAsyncCallManager().start();
    getstGameController() = std::make_shared<GameController>();
    getstGameController()->startStages("listening", *ConfigTree::fromJson(kStages));
    // Looks the player up anew for each call, so it can be set before the players have their
    // seats.
    Quillmere::AudioManager::sharedAudioManager()->setSpeakerLookup(
        [](int seat) { return static_cast<int>(seatedPlayer(seat)->sex); });
    setCurrentGameModeType(GameModeType_SinglePlayer);
    gameContext().setChannels(loadOfflineChannels());
    gameContext().initSinglePlayerInfo();
    openOfflineTable(1);
    gameContext().setIsPlaying(true);
    // A mission outlasts its round, and with it the case that started it: the empty name ends it and starts none.
    sharedTaskManager()->onNewMissionReceived({});
    me = localPlayer();
    opponent = opponentPlayer();
    me->setSeat(kOfflinePlayerSeat);
    opponent->setSeat(kOfflineOpponentSeat);
}

ListeningTableTest::~ListeningTableTest() {
    // Gives completions still under way five seconds of game time. The counts are checked after
    // that, because a late second call is as much a failure as a missing one.
    game.run(5);
    EXPECT_THAT(completions_, testing::Each(testing::Pointee(1)));
    // A handler that a reset cuts short may drop its completion, which then counts as called; none may call it twice.
    EXPECT_THAT(takeCompletionFaults(), testing::Each(testing::EndsWith("dropped its completion")));
    EXPECT_THAT(engine::missingResources(), testing::IsEmpty());
    // The scene is let go before the director shuts down, and the controller before the async
    // calls stop. The harness, destroyed later, shuts the director down once more.
    scene.reset();
    engine::director().shutDown();
    getstGameController().reset();
    AsyncCallManager::getAsyncCallManager().stop();
}

std::shared_ptr<const int> ListeningTableTest::post(NotificationType type, const Parameters& parameters) {
    const auto count = completions_.emplace_back(std::make_shared<int>());
    // The callback shares ownership of the counter, so it may fire after the caller has dropped
    // its pointer.
    postNotification(type, parameters, [count] { ++*count; });
    return count;
}

float ListeningTableTest::play(NotificationType type, const Parameters& parameters) {
    const double start = engine::Clock::monotonic();
    const auto count = post(type, parameters);
    // A notification that completes while it is being posted takes 0 seconds. One that exceeds the
    // harness's patience fails the test, but the time is still returned.
    EXPECT_TRUE(game.runUntil([&] { return *count > 0; }));
    return static_cast<float>(engine::Clock::monotonic() - start);
}

std::vector<RequestPtr> ListeningTableTest::requests() {
    game.step(2);
    // Takes the list and leaves an empty one. The cast throws if another stage has become the
    // current one.
    return std::exchange(dynamic_cast<ListeningStage&>(*getstGameController()->currentStageControler()).heard, {});
}

Texts ListeningTableTest::numbers() const {
    Texts numbers;
    float lastRight = 0;
    for (const auto* sprite : game.visible<engine::Sprite>()) {
        const std::string frame = sprite->frameName();
        // Other sprites are skipped before lastRight changes, so one drawn between two digits does
        // not split their number.
        if (!frame.starts_with("number/")) continue;
        const engine::Rect box = sprite->worldBoundingBox();
        // A glyph continues the number if its left edge is within 1 of the last right edge. After
        // a glyph from 100 to 120, one at 120 joins it and one at 300 starts a new number.
        if (std::abs(box.minX() - std::exchange(lastRight, box.maxX())) > 1) numbers.emplace_back();
        // The glyph is what follows the first underscore: "number/x_7" gives "7". The names "jia"
        // and "jian" stand for the signs.
        const std::string glyph = frame.substr(frame.find('_') + 1);
        numbers.back() += glyph == "jia" ? "+" : glyph == "jian" ? "-" : glyph;
    }
    return numbers;
}

std::string ListeningTableTest::frameOf(const std::string& spriteName) const {
    const auto* sprite = game.find<engine::Sprite>(spriteName);
    return sprite ? sprite->frameName() : "";
}

std::string ListeningTableTest::textOf(const std::string& labelName) const {
    const auto* label = game.find<engine::Label>(labelName);
    return label ? label->text() : "";
}

}  // namespace Mahjong
