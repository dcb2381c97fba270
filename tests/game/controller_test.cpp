/*
 * Checks the game controller with small logging stages in place of the real ones: switching
 * stages, notifying observers, starting the game and keeping connections. Stages, completions and
 * connection callbacks all write into one list of events, and the tests compare that list, so
 * order and number matter as much as content. Nothing moves by itself: a test acts, steps the
 * harness some frames and then reads the list. The connection tests add a local packet server and
 * use one connection name, link, throughout.
 */
#include "framework/config/config_files_manager.h"
#include "framework/ui/scene.h"
#include "game/client.h"
#include "kit/network/connection.h"
#include "support/loopback/packet_server.h"
#include "support/loopback/unanswering_port.h"

namespace Mahjong {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by every test in the process, so fixtures and helpers empty it before the part that is to
// be checked.
std::vector<std::string> events;

/// Logs what the controller asks of it under its configured name, and keeps the completions of packet 1.
class LoggingStage final : public MahjongStageController {
public:
    using MahjongStageController::afterDelay;
    using MahjongStageController::switchToNextStage;

    bool initializeWithProperties(const Quillmere::ConfigTree& properties) override {
        name_ = properties.text("name");
        // A configuration without a name makes the stage refuse to start, which the tests use as a
        // failing successor.
        return !name_.empty();
    }

    void willLeaveStage() override {
        log("left");
        MahjongStageController::willLeaveStage();
    }

    bool processRequest(const RequestPtr& request) override {
        const std::string mission = key::kMissionName.in(request->parameters());
        log(RequestType_Desc[request->requestID()] + (mission.empty() ? "" : " " + mission));
        return MahjongStageController::processRequest(request);
    }

    bool processMessageFromConnectionFunc(const std::string&, const Packet& packet, const Completion& done) override {
        log("packet " + std::to_string(packet.messageId));
        if (packet.messageId == 1) kept = done;
        // True means that the stage has taken charge of the completion and later packets wait for
        // it. With false the controller goes on to the next packet by itself.
        return packet.messageId == 1;
    }

    void onConnectionDisconnected(const std::string& connection) override { log("lost " + connection); }

    // Holds only the latest completion. Calling it can bring in another packet 1, which assigns
    // this very field, so tests call a copy.
    Completion kept;

private:
    void log(const std::string& event) const { events.push_back(name_ + " " + event); }

    std::string name_;
};

// Lets the stage configuration below create this class from its name.
REGISTER_CLASS(LoggingStage);

class ControllerTest : public GameTest, public Client {
public:
    ControllerTest() : Client(harness) {
        // The successors of a by index: 0 is b, 1 has no entry, 2 names a class that does not
        // exist, and 3 lacks the name that LoggingStage insists on.
        controller().startStages("a", treeOf(R"({
            "a": {"class": "LoggingStage", "properties": {"name": "a"}, "next": ["b", "absent", "unknown", "refusing"]},
            "b": {"class": "LoggingStage", "properties": {"name": "b"}},
            "unknown": {"class": "NoSuchStage"},
            "refusing": {"class": "LoggingStage"}})"));
        events.clear();
    }

    static LoggingStage& current() { return dynamic_cast<LoggingStage&>(*controller().currentStageControler()); }
    static void switchToB() { controller().switchToNextStageWithCompletionFunc(0, {}); }
    static Completion logging(const std::string& event) {
        return [event] { events.push_back(event); };
    }
};

TEST_F(ControllerTest, AFailedSwitchCompletesAtOnceAndKeepsTheStage) {
    // -1 and 4 lie outside the four successors; 1, 2 and 3 are the ones that cannot be started.
    for (const int index : {-1, 1, 2, 3, 4}) {
        events.clear();
        controller().switchToNextStageWithCompletionFunc(index, logging("done"));
        // No frame has been stepped, so the completion ran within the call. There is also no "a
        // left": the stage is not told to leave for a successor that fails.
        EXPECT_THAT(events, ElementsAre("done")) << index;
        EXPECT_EQ(stage(), "a");
    }
}

TEST_F(ControllerTest, ThePosterContinuesOnlyAfterEveryObserver) {
    // An observer without handlers must not keep the poster waiting; only the screen, which holds
    // its completion, does.
    const auto silent = std::make_shared<GameControllerObserver>();
    controller().addObserver(silent);
    screen->holding = {NotificationType_CastDice};
    postNotification(NotificationType_CastDice, {key::kDices({2, 5})}, logging("done"));
    harness.step(10);
    EXPECT_EQ(screen->last(NotificationType_CastDice, key::kDices), Dices(2, 5));
    EXPECT_THAT(events, IsEmpty());

    screen->release();
    harness.step();
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(ControllerTest, AMissionHearsANotificationBeforeTheScreensAndIsCheckedOnce) {
    setCurrentGameModeType(GameModeType_SinglePlayer);
    sharedTaskManager()->onNewMissionReceived("ting");
    // Logs the state of the mission at the moment the screen is notified, which shows who heard of
    // the event first.
    screen->onShown = [](unsigned) {
        events.push_back(sharedTaskManager()->activeMission()->completed ? "shown met" : "shown unmet");
    };
    for (int post = 0; post < 2; ++post) {
        postNotification(NotificationType_EventOccur, {key::kPlayerSeat(0), key::kEventType(GameEventType::Ting)});
    }
    harness.step(2);
    // The second post finds the mission already met, so two notifications lead to a single check.
    EXPECT_THAT(events, ElementsAre("shown met", "shown met", "a RequestType_CheckMission ting"));
}

TEST_F(ControllerTest, TheFirstHandlerOfATypeStaysUntilItIsRemoved) {
    GameControllerObserver observer;
    const auto handler = [](const char* name) { return [name](auto&, auto&) { events.emplace_back(name); }; };
    // The second handler is ignored while the first is there. Once that is removed, the type is
    // free and the third is accepted.
    for (const char* name : {"first", "second"}) observer.addFuncNotificationHandler(0, handler(name));
    observer.onNotificationWithFunction(0, {}, {});
    observer.removeFuncNotificationHandler(0);
    observer.addFuncNotificationHandler(0, handler("third"));
    observer.onNotificationWithFunction(0, {}, {});
    EXPECT_THAT(events, ElementsAre("first", "third"));
}

TEST_F(ControllerTest, AStageThatWasLeftDoesNothing) {
    // Keeps the old stage alive beyond the switch, so that it can still be asked to switch below.
    const auto outlived = current().shared_from_this();
    // With Drop the completion is lost in the switch, with Keep it still runs. The delayed call
    // and the start request go the way of the first.
    postNotification(NotificationType_CastDice, {}, logging("dropped"), OnStageSwitch::Drop);
    postNotification(NotificationType_RoundFinish, {}, logging("kept"), OnStageSwitch::Keep);
    current().afterDelay(0.5f, logging("delayed"));
    postGameRequest(RequestType_StartGame);
    switchToB();
    dynamic_cast<LoggingStage&>(*outlived).switchToNextStage(0, logging("switched"));
    // Long enough for the half second of the delayed call to have passed.
    harness.run(1);
    EXPECT_THAT(events, ElementsAre("a left", "kept"));
    EXPECT_EQ(stage(), "b");
}

TEST_F(ControllerTest, LeavingGoingOnlineAndPurchaseResultsOutliveASwitch) {
    // All three are posted while a is current but processed only after the switch, so b receives
    // them, in the order of posting.
    postGameRequest(RequestType_SingleToLink);
    postGameRequest(RequestType_LeaveGame);
    postGameRequest(RequestType_XyranRechargeResult, {key::kRechargeResult(-1)});
    switchToB();
    harness.step();
    EXPECT_THAT(events, ElementsAre("a left", "b RequestType_SingleToLink", "b RequestType_LeaveGame",
                                    "b RequestType_XyranRechargeResult"));
    EXPECT_EQ(screen->last(NotificationType_XyranRechargeResult, key::kRechargeResult), -1);
}

class StartTest : public GameTest, public Client {
public:
    StartTest() : Client(harness) {}

    ~StartTest() override {
        // start() runs with overridden configurations, so the shipped one is put back for later
        // tests, both in the file manager and in the scenes' work flow.
        Quillmere::ConfigFilesManager::sharedConfigManager()->overrideConfigFile(kConfiguration, shipped_);
        Quillmere::Scene::initializeSceneWorkFlow(shipped_);
    }

    static constexpr char kConfiguration[] = "configuration";

private:
    // Read when the fixture is constructed, before a test can override it.
    const Quillmere::ConfigTree shipped_ = Quillmere::configFile(kConfiguration);
};

TEST_F(StartTest, TheGameRunsOnlyWithItsInitialStageAndScene) {
    constexpr char kStage[] = R"("stage": {"a": {"class": "LoggingStage", "properties": {"name": "a"}}})";
    const struct {
        std::string configuration;
        bool started;
        std::string stage;
    } cases[] = {
        {"{}", false, ""},
        {std::string("{") + kStage + "}", false, ""},
        {std::string(R"({"initialStage": "a", )") + kStage + "}", true, "a"},
        {std::string(R"({"initialStage": "a", "initialScene": "nowhere", )") + kStage + "}", false, "a"},
    };
    for (const auto& [configuration, started, stageName] : cases) {
        // Each case begins with a fresh update manager and a fresh controller, so that a start
        // that succeeded cannot make the timers run in the next case.
        Quillmere::UpdateManager::GetMe().Release();
        Quillmere::ConfigFilesManager::sharedConfigManager()->overrideConfigFile(kConfiguration, treeOf(configuration));
        getstGameController() = std::make_shared<GameController>();
        int ticks = 0;
        Quillmere::UpdateManager::GetMe().RegisterUpdateFunc(
            "probe", [&](float) { ++ticks; }, 0);

        EXPECT_EQ(controller().start(), started) << configuration;
        EXPECT_EQ(stage(), stageName) << configuration;
        harness.step(2);
        EXPECT_EQ(ticks > 0, started) << "the timers run only in a game that has started: " << configuration;
        // The probe refers to `ticks`, which ends with this pass of the loop.
        Quillmere::UpdateManager::GetMe().UnRegisterUpdateFunc("probe");
    }
}

class ConnectionTest : public ControllerTest {
public:
    // The return value only says whether the attempt was accepted; it is false while the name is
    // in use. The outcome comes later as "up" or "failed", even for an address that cannot work.
    static bool connect(int port, const std::string& host = support::kLoopbackHost) {
        return controller().connectToServerWithCompletion(
            "link", host, port, [](bool connected) { events.emplace_back(connected ? "up" : "failed"); });
    }

    void open() {
        connect(server.port());
        harness.step(5);
        // Takes the events out as it checks them, so a test's own list starts after "up". Anything
        // else that arrives during these frames fails here.
        ASSERT_THAT(std::exchange(events, {}), ElementsAre("up"));
    }

    void send(std::initializer_list<std::uint32_t> ids) {
        // The newest peer is the current connection, also after link has been opened again.
        for (const std::uint32_t id : ids) server.send(server.peers().back(), {id, 0, {}});
        harness.step(10);
    }

    support::PacketServer server;
};

TEST_F(ConnectionTest, APacketWaitsForTheCompletionOfTheOneBefore) {
    open();
    // 7 is finished at once and the first 1 is kept by the stage, so the second 1 and the 8 stay
    // in the queue.
    send({7, 1, 1, 8});
    EXPECT_THAT(events, ElementsAre("a packet 7", "a packet 1"));

    const Completion first = current().kept;
    first();
    harness.step(5);
    // The second 1 is being processed now. If this repeated call counted for it, 8 would arrive as
    // a fourth event.
    first();
    harness.step(5);
    EXPECT_EQ(events.size(), 3) << "a repeated completion must not release the next packet";

    // This is the completion of the second 1, the only one that may release 8.
    Completion(current().kept)();
    harness.step();
    EXPECT_EQ(events.back(), "a packet 8");
}

TEST_F(ConnectionTest, APacketWhoseCompletionASwitchDropsIsReleased) {
    open();
    send({1, 8});
    // The stage gives its completion away without keeping a copy, so the switch destroys the last
    // one along with the notification. The queue has to notice that, or 8 would wait forever.
    postNotification(NotificationType_PlayerSendSmile, {}, std::exchange(current().kept, nullptr));
    switchToB();
    harness.step(10);
    EXPECT_THAT(events, ElementsAre("a packet 1", "a left", "b packet 8"));
}

TEST_F(ConnectionTest, ACompletionOfAnEndedConnectionDoesNotTouchItsSuccessor) {
    open();
    send({1});
    const Completion stale = current().kept;
    // The new connection takes the same name as soon as the close completes.
    controller().closeConnectionWithCompletion("link", [&] { connect(server.port()); });
    harness.step(10);
    send({1, 8});
    // The successor is waiting for its own packet 1. Were the stale completion taken for that one,
    // 8 would be delivered.
    stale();
    harness.step(5);
    EXPECT_THAT(events, ElementsAre("a packet 1", "up", "a packet 1"));
}

TEST_F(ConnectionTest, AFailedConnectReportsOnceAndFreesTheName) {
    // The port is noted before the server stops listening, which leaves a local port that refuses
    // connections.
    const int refusing = server.port();
    server.stopListening();
    for (const auto& [host, port] : {std::pair{"127.0.0.1", refusing},
                                     {"localhost", 80},
                                     {"", 80},
                                     {"127.0.0.1", 0},
                                     {"127.0.0.1", 65536 + refusing}}) {
        EXPECT_TRUE(connect(port, host));
        harness.step(5);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("failed")) << host << ":" << port;
        // The failed connection is gone from the table of names, and the next pass can use link
        // again.
        EXPECT_FALSE(controller().sendPacketByName("link", 1, 0, nullptr));
    }
}

TEST_F(ConnectionTest, AConnectThatIsNeverAnsweredFailsOnceAfterTwentySeconds) {
    const support::UnansweringPort silent;
    ASSERT_TRUE(silent.ready());
    EXPECT_TRUE(connect(silent.port()));
    // 19 seconds are just short of the limit; the 2 seconds below go past it.
    harness.run(19);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(connect(server.port())) << "the name is in use while the connect waits";

    harness.run(2);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("failed"));
    EXPECT_FALSE(controller().isConnection("link"));
    open();
}

TEST_F(ConnectionTest, EveryCloseCompletesAndNoneCountsAsADrop) {
    connect(server.port());
    EXPECT_FALSE(connect(server.port())) << "the name is in use";
    // The connect is still pending at the first close, so it reports "failed". The second finds
    // link closed or closing and the third a name never used, yet both complete. No "lost" appears
    // among the events.
    for (const char* name : {"link", "link", "unused"}) {
        controller().closeConnectionWithCompletion(name, logging(std::string("closed ") + name));
    }
    harness.step(10);
    EXPECT_THAT(events, testing::UnorderedElementsAre("failed", "closed link", "closed link", "closed unused"));
}

TEST_F(ConnectionTest, PacketsThatWaitWhenACloseBeginsAreDeliveredUntilTheSocketCloses) {
    open();
    // 7 and 8 have arrived but are held up behind packet 1 when the close begins.
    send({1, 7, 8});
    controller().closeConnectionWithCompletion("link", logging("closed"));
    Completion(current().kept)();
    harness.step(10);
    EXPECT_THAT(events, ElementsAre("a packet 1", "a packet 7", "a packet 8", "closed"));
}

TEST_F(ConnectionTest, ACloseAskedForJustAfterADropStillReportsTheDrop) {
    open();
    server.peers().back()->close();
    // Stops in the frame in which the connection is found to be gone, before the stage has been
    // told. The close therefore falls between the drop and its report.
    ASSERT_TRUE(harness.runUntil([] { return !controller().isConnection("link"); }));
    controller().closeConnectionWithCompletion("link", logging("closed"));
    harness.step(5);
    EXPECT_THAT(events, ElementsAre("a lost link", "closed"));
}

TEST_F(ConnectionTest, ACloseCompletesTwoFramesAfterTheSocketHasClosed) {
    open();
    controller().closeConnectionWithCompletion("link", logging("closed"));
    int frame = 0;
    int socketClosed = 0;
    while (events.empty() && frame < 20) {
        harness.step();
        ++frame;
        // 0 stands for not yet seen. The frame is counted before this line, so a real value is at
        // least 1.
        if (!socketClosed && !controller().isConnection("link")) socketClosed = frame;
    }
    ASSERT_THAT(events, ElementsAre("closed"));
    EXPECT_EQ(frame - socketClosed, 2);
}

TEST_F(ConnectionTest, AServerThatSendsTooMuchWhileTheStageWaitsIsALostConnection) {
    open();
    send({1});
    std::string flood;
    // The bound is included, so one packet more is sent than may wait. Packet 1 is never
    // completed, so none of them can leave the queue.
    for (std::size_t i = 0; i <= Quillmere::Network::kMostWaitingPackets; ++i) {
        flood += support::framed(support::Framing::SMsg, {7});
    }
    server.peers().back()->sendBytes(flood);
    ASSERT_TRUE(harness.runUntil([] { return !events.empty() && events.back() == "a lost link"; }));
    // The waiting packets go with the connection; not a single 7 reaches the stage.
    EXPECT_THAT(events, ElementsAre("a packet 1", "a lost link"));
}

TEST_F(ConnectionTest, ADropIsReportedUnlessANewerConnectionHasTheName) {
    open();
    server.peers().back()->close();
    harness.step(5);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("a lost link"));

    open();
    server.peers().back()->close();
    ASSERT_TRUE(harness.runUntil([] { return !controller().isConnection("link"); }));
    // The name is taken anew before the drop is reported. open() accepts nothing but "up", so a
    // late "a lost link" would fail there.
    open();
    EXPECT_TRUE(controller().isConnection("link"));
}

}  // namespace
}  // namespace Mahjong
