/*
 * Plays the offline game by posting requests and then running frames until their effect shows. The
 * observer passes the controller's notifications to hear, which keeps roomsLoaded_ and offer_
 * current; the waiting methods poll these or the current stage. The controller and the async call
 * manager are global, set going by the constructor and taken down by the destructor.
 */
#include "support/offline/offline_game.h"

#include "framework/runtime/async_call.h"
#include "game/globals.h"
#include "game/missions/task_manager.h"
#include "game/offline/single_game_stage.h"
#include "kit/common/stored_settings.h"

using namespace Mahjong;

namespace support {

// Refers back to the game without owning it, so it must not be notified once the game is gone.
class OfflineGame::Observer final : public GameControllerObserver {
public:
    explicit Observer(OfflineGame& game) : game_(game) {}

    void onNotificationWithFunction(unsigned type, const Parameters& parameters,
                                    const Completion& completion) override {
        game_.hear(type, parameters);
        GameControllerObserver::onNotificationWithFunction(type, parameters, completion);
    }

private:
    OfflineGame& game_;
};

OfflineGame::OfflineGame(const std::string& dataFolder) : Harness(dataFolder) {
    ensureProfile();
    AsyncCallManager::getAsyncCallManager().start();
    setCurrentGameModeType(GameModeType_SinglePlayer);
    const auto controller = getstGameController() = std::make_shared<GameController>();
    // Added before the stages start, so that what the first stage announces is heard too.
    controller->addObserver(std::make_shared<Observer>(*this));
    controller->startStages("singleLobby");
}

OfflineGame::~OfflineGame() {
    AsyncCallManager::getAsyncCallManager().stop();
    // Lets go of the controller while the members that the observer writes to still exist.
    getstGameController() = nullptr;
    *sharedTaskManager() = {};
}

void OfflineGame::ensureProfile() {
    using namespace xyr::middleware;
    // An empty name counts as no profile; a stored player keeps both name and scores.
    if (CXyrDBQueryCommand::queryStringForKey("localPlayer.roleName").empty()) {
        CXyrDBSaveCommand::saveStringForKey("localPlayer.roleName", "Player");
        CXyrDBSaveCommand::saveIntegerForKey("localPlayer.scores", kStartingCoins);
    }
}

bool OfflineGame::openLobby() {
    // Cleared before the request, or an earlier load would end the wait at once.
    roomsLoaded_ = false;
    postGameRequest(RequestType_SingleLobbyScene, {key::kSceneIsEnter(true)});
    return runUntil([this] { return roomsLoaded_; });
}

bool OfflineGame::enterRoom(int room) {
    postGameRequest(RequestType_EnterChannel, {key::kChannelId(room)});
    return runUntil([this] { return stage() == "singleWaitingStart"; });
}

bool OfflineGame::startRound() {
    postGameRequest(RequestType_StartGame, {key::kStartReady(true)});
    return runUntil([this] { return round() != nullptr; });
}

bool OfflineGame::awaitTurn() {
    // Gives an answer posted just before a frame in which to take effect; otherwise the offer it
    // belongs to could still be set and end the wait.
    step();
    return runUntil([this] { return offer_ || isAtResult(); });
}

void OfflineGame::answer(ServerRequestType type, Parameters choice) {
    choice.insert(key::kRequestType(type));
    postGameRequest(RequestType_AnswerRequest, std::move(choice));
}

// The cast yields null while a stage of another type is current, and startRound waits for that to
// change.
const SingleGameStageController* OfflineGame::round() const {
    return dynamic_cast<const SingleGameStageController*>(getstGameController()->currentStageControler());
}

void OfflineGame::hear(unsigned notification, const Parameters& parameters) {
    switch (notification) {
    case NotificationType_ChannelListUpdated: roomsLoaded_ = true; break;
    case NotificationType_ServerRequest:
        // Requests to the other seat are passed over, so offer_ holds only what the local player
        // may answer.
        if (const OfferPtr shown = currentGame()->lastGameServerRequest(); shown->player->isLocalPlayer) offer_ = shown;
        break;
    case NotificationType_ServerRequestFinish:
        // Passing on one's own turn leaves the discard to be made.
        if (offer_ && offer_->checkRequestType(ServerRequestType::Discard) && key::kIsCancel.in(parameters)) break;
        offer_ = nullptr;
        break;
    case NotificationType_EventOccur:
    case NotificationType_EnterSingleGame: offer_ = nullptr; break;
    default: break;
    }
    // Comes after the switch, so a listener that asks for offer() sees the state this notification
    // has led to.
    if (listener_) listener_(notification, parameters);
}

}  // namespace support
