/*
 * Entering the lobby scene restores the offline player first and loads the rooms only from the
 * completion handed to that player's notification. Choosing a room tries to open a table, reports
 * success or failure, and switches stage only if the table opened. Requests the lobby has no case
 * for go to the base stage.
 */
#include "game/controller/stage.h"
#include "game/model/game_context.h"
#include "game/model/offline_channels.h"

namespace Mahjong {

/// The single-player lobby: restores the offline profile, lists the rooms, and opens a table in the one chosen.
class SingleLobbyStageController final : public MahjongStageController {
public:
    void willEnterStage(IGameDirector* director) override {
        MahjongStageController::willEnterStage(director);
        gameContext().releaseCurrentGameInfo();
        postNotification(NotificationType_EnterSingleGame);
    }

    bool processRequest(const RequestPtr& request) override {
        const Parameters& parameters = request->parameters();
        const bool entering = key::kSceneIsEnter.in(parameters);
        switch (request->requestID()) {
        case RequestType_HomeScene:
            // Only entry to the home scene that names the single lobby moves the stage; other home
            // scene requests count as handled and change nothing.
            if (entering && key::kLastOrNextScene.in(parameters) == sceneName::kSingleLobby)
                switchToNextStage(kHomePage);
            return true;
        case RequestType_SingleLobbyScene:
            if (entering) restoreProfile();
            return true;
        case RequestType_EnterChannel: enterChannel(key::kChannelId.in(parameters)); return true;
        default: return MahjongStageController::processRequest(request);
        }
    }

private:
    // The order differs from the list the table stages share: kHomePage is 0 here and 3 there.
    enum NextStage { kHomePage, kTable };

    static void restoreProfile() {
        gameContext().initSinglePlayerInfo();
        postNotification(NotificationType_PlayerInfoChanged, {key::kPlayerSeat(kOfflinePlayerSeat)}, loadChannels);
    }

    static void loadChannels() {
        gameContext().setChannels(loadOfflineChannels());
        // An empty list is announced as unsuccessful, not as a success without rooms.
        const bool any = !gameContext().channels().empty();
        postNotification(NotificationType_ChannelListUpdated, {key::kIsSuccessful(any)}, {}, OnStageSwitch::Keep);
    }

    void enterChannel(int channelId) {
        const bool opened = openOfflineTable(channelId);
        postNotification(NotificationType_EnterChannelFinished,
                         {key::kErrorCode(opened ? errorCode::kSuccess : errorCode::kFailed)}, {}, OnStageSwitch::Keep);
        if (opened) switchToNextStage(kTable);
    }
};

REGISTER_CLASS(SingleLobbyStageController);

}  // namespace Mahjong
