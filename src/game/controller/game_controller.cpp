/*
 * Joins the screens to the stage logic. Requests are deferred to the current stage, notifications
 * go out to the observers, and packets and drops on named connections reach whichever stage is
 * current when they arrive. Stages are built by class name from the stage table, and stageNumber_
 * grows by one with each switch, which tells deferred requests and completions that their stage
 * has ended. A stage must have been entered before requests are accepted. The free functions at
 * the end work on the process's one controller and do nothing without it.
 */
#include "game/controller/game_controller.h"

#include "engine/director.h"
#include "framework/config/config_files_manager.h"
#include "framework/runtime/async_call.h"
#include "framework/runtime/update_manager.h"
#include "framework/ui/scene.h"
#include "game/missions/task_manager.h"
#include "game/model/game_context.h"

namespace Mahjong {
namespace {

constexpr char kConfigurationFile[] = "configuration";
constexpr char kMissionsFile[] = "missions";

/// A notification's token is the number of the stage whose end drops its completion, or this.
constexpr int kSurvivesStageSwitch = -1;

/// These are not about the stage that was current when they were posted, and a screen waits for their answer.
bool isForAnyStage(const IRequest& request) {
    switch (request.requestID()) {
    case RequestType_LoginXyranBegin:
    case RequestType_LoginXyranFinished:
    case RequestType_XyranRechargeResult:
    case RequestType_SingleToLink:
    case RequestType_LeaveGame: return true;
    default: return false;
    }
}

}  // namespace

using Quillmere::configFile;
using Quillmere::ConfigTree;
namespace Network = Quillmere::Network;

GameController::GameController() : context_(std::make_shared<GameContext>()) {}

bool GameController::start() {
    const ConfigTree& configuration = configFile(kConfigurationFile);
    Quillmere::Scene::initializeSceneWorkFlow(configuration);
    // The stage comes before the scene, so a scene that asks for the current stage while it is
    // being built finds one.
    if (!enterInitialStage(configuration.text("initialStage", "default"), configuration.child("stage"))) return false;

    // Without its first scene the game does not run, and neither do its timers.
    if (const std::string sceneName = configuration.text("initialScene"); !sceneName.empty()) {
        const auto scene = Quillmere::Scene::sceneWithName(sceneName);
        if (!scene) return false;
        engine::director().replaceScene(scene);
    }
    Quillmere::UpdateManager::GetMe().Init();
    return true;
}

bool GameController::startStages(const std::string& stageName) {
    return startStages(stageName, configFile(kConfigurationFile).child("stage"));
}

bool GameController::startStages(const std::string& stageName, const ConfigTree& stages) {
    if (!enterInitialStage(stageName, stages)) return false;
    Quillmere::UpdateManager::GetMe().Init();
    return true;
}

// The table and the missions must be in place before the switch, because createStage reads the
// table and a notification posted while entering already consults the missions. The switch itself
// returns nothing, so success is read from currentStage_.
bool GameController::enterInitialStage(const std::string& stageName, const ConfigTree& stages) {
    stageTree_ = stages;
    sharedTaskManager()->initWithConfigFileName(kMissionsFile);
    switchToNextStageWithCompletionFunc(stageName, {});
    return currentStage_ != nullptr;
}

// True means only that the request was queued. If it was posted in stage 3 and stage 4 is current
// when it runs, it is dropped unless isForAnyStage accepts it.
bool GameController::postRequest(RequestPtr request) {
    if (!currentStage_) return false;
    Quillmere::callFunctionAsync(lifetime_.guard([this, addressee = stageNumber_, request = std::move(request)] {
        // Processing may switch stages, so the copy keeps this one alive until it returns. It is
        // not null: once set, currentStage_ is only ever replaced by another stage.
        const auto stage = currentStage_;
        if (addressee == stageNumber_ || isForAnyStage(*request)) stage->processRequest(request);
    }));
    return true;
}

void GameController::switchToNextStageWithCompletionFunc(int index, Completion completion) {
    const ConfigTree& next = stageTree_.child(currentStageName_).child("next");
    switchToNextStageWithCompletionFunc(next.at(static_cast<std::size_t>(index)).value(), std::move(completion));
}

// The new stage is created and initialized before the old one hears anything, so a failure leaves
// the old stage running undisturbed. The completion then runs inside this call.
void GameController::switchToNextStageWithCompletionFunc(const std::string& name, Completion completion) {
    const auto stage = createStage(name);
    if (!stage) {
        if (completion) completion();
        return;
    }
    // Usually it is the old stage that is calling, so it is held to the end.
    const auto oldStage = currentStage_;
    // The number changes only after the old stage has been told to leave. A request it posts from
    // willLeaveStage thus still carries the old number and is not delivered to the new stage,
    // unless it is one meant for any stage.
    if (oldStage) oldStage->willLeaveStage();
    ++stageNumber_;
    currentStage_ = stage;
    currentStageName_ = name;
    // The members already name the new stage here, so it can post requests or query the director
    // while it enters.
    stage->willEnterStage(this);
    stage->afterEnterStage(std::move(completion));
}

std::shared_ptr<IGameStageController> GameController::createStage(const std::string& name) const {
    const ConfigTree& entry = stageTree_.child(name);
    auto stage = Quillmere::dynamic_class_create<IGameStageController>(entry.text("class"));
    // Null both when no stage could be made from the class name and when the stage refuses its
    // properties. The caller treats the two alike.
    return stage && stage->initializeWithProperties(entry.child("properties")) ? stage : nullptr;
}

void GameController::postNotificationFunc(unsigned type, const Parameters& parameters, Completion completion,
                                          OnStageSwitch onStageSwitch) {
    // The mission sees the notification before the observers do, but the check it may trigger is a
    // posted request and runs later.
    feedActiveMission(type, parameters);
    const auto notify = [&](GameControllerObserver& observer, const Completion& done) {
        observer.onNotificationWithFunction(type, parameters, done);
    };
    const int token = onStageSwitch == OnStageSwitch::Drop ? stageNumber_ : kSurvivesStageSwitch;
    notifyObserverFunc(type, notify, std::move(completion), token);
}

void GameController::notifyCompletion(unsigned type, const Completion& completion, int token) {
    // A completion posted with Drop in stage 3 carries token 3 and is dropped once the number is
    // 4. The number starts at 0 and counts up, so it does not meet the -1 of a completion that is
    // kept.
    const bool dropped = token != kSurvivesStageSwitch && token != stageNumber_;
    // The base class is called even for a dropped completion, with an empty one in its place.
    IGameController::notifyCompletion(type, dropped ? Completion() : completion, token);
}

void GameController::feedActiveMission(unsigned type, const Parameters& parameters) {
    const auto mission = sharedTaskManager()->activeMission();
    if (mission && !mission->completed && mission->processNotification(type, parameters)) {
        // This goes to the stage that is current now. The type is not among those for any stage,
        // so a switch before the next frame discards it.
        postRequest(makeRequest(RequestType_CheckMission, {key::kMissionName(mission->name)}));
    }
}

// Also null for a record whose connection has ended, so a dead record counts as a name not in use.
std::shared_ptr<Network::IConnection> GameController::connectionByName(const std::string& name) const {
    const auto entry = connections_.find(name);
    return entry == connections_.end() ? nullptr : entry->second->connection();
}

bool GameController::sendPacketByName(const std::string& name, std::uint32_t messageId, std::uint32_t extra,
                                      const Network::MessagePtr& message) {
    const auto connection = connectionByName(name);
    if (connection) connection->sendPacket(messageId, extra, message);
    return connection != nullptr;
}

bool GameController::connectToServerWithCompletion(const std::string& name, const std::string& host, int port,
                                                   ConnectCompletion completion) {
    return connect(&Network::connectionWithDelegate<Network::SMsgHeader>, name, host, port, std::move(completion));
}

bool GameController::connectToZarloServerWithCompletion(const std::string& name, const std::string& host, int port,
                                                        ConnectCompletion completion) {
    return connect(&Network::connectionWithDelegate<Network::ZArloHeader>, name, host, port, std::move(completion));
}

// A record stays, dead, until the next connect under its name replaces it; its deferred work ends with it, so that a
// late report of the old connection's drop is never taken for a drop of the new one.
bool GameController::connect(ConnectionInfo::ConnectionFactory makeConnection, const std::string& name,
                             const std::string& host, int port, ConnectCompletion completion) {
    // The completion is not called on this path; the false result is the only answer.
    if (isConnection(name)) return false;
    const auto record = connections_[name] = std::make_shared<ConnectionInfo>(
        [this, name](const Packet& packet, const Completion& done) {
            connectionDataArrivedCallback(name, packet, done);
        },
        [this, name] { connectionDisconnectedCallback(name); });
    // A bad address fails inside this call, and its completion may connect again under the same
    // name, which replaces the map entry. The local pointer keeps this record alive meanwhile.
    record->connectToServer(makeConnection, host, port, std::move(completion));
    return true;
}

void GameController::closeConnectionWithCompletion(const std::string& name, Completion completion) {
    const auto entry = connections_.find(name);
    if (entry == connections_.end()) return Quillmere::callFunctionAsync(std::move(completion));
    entry->second->close(std::move(completion));
}

void GameController::connectionDataArrivedCallback(const std::string& name, const Packet& packet,
                                                   const Completion& completion) {
    const auto stage = currentStage_;
    // The connection holds back further packets until the completion runs, so a packet that no
    // stage takes is released at once. A stage that returns true takes over the duty to run it.
    if (!stage || !stage->processMessageFromConnectionFunc(name, packet, completion)) completion();
}

void GameController::connectionDisconnectedCallback(const std::string& name) {
    // The copy keeps the stage alive if it answers the drop by switching to another.
    if (const auto stage = currentStage_) stage->onConnectionDisconnected(name);
}

std::shared_ptr<GameController>& getstGameController() {
    static std::shared_ptr<GameController> controller;
    return controller;
}

std::shared_ptr<IGameController> sharedGameController() {
    return getstGameController();
}

std::shared_ptr<IGameDirector> sharedGameDirector() {
    return getstGameController();
}

bool postGameRequest(RequestType type, Parameters parameters) {
    const auto& controller = getstGameController();
    return controller && controller->postRequest(makeRequest(type, std::move(parameters)));
}

// Without a controller the completion is discarded and does not run.
void postNotification(NotificationType type, const Parameters& parameters, Completion completion,
                      OnStageSwitch onStageSwitch) {
    if (const auto& controller = getstGameController()) {
        controller->postNotificationFunc(type, parameters, std::move(completion), onStageSwitch);
    }
}

}  // namespace Mahjong
