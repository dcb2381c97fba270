/*
 * Resumes a two-player round that was interrupted, by fetching its saved state from the game
 * server and writing it into the players and the current game. The stage connects on entry, sends
 * the resume command and keeps a copy of the answer. Two events must meet before play goes on, the
 * start request and a usable answer, and handOverWhenReady runs after either of them. It then
 * rebuilds the model and switches to the playing stage, passing on the held packet completion.
 * Failures end in breakPlayFail, which reports them and returns to the lobby stage.
 */
#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "framework/runtime/async_call.h"
#include "game/missions/task_manager.h"
#include "game/model/game_context.h"
#include "game/stages/commands/game_commands.h"
#include "game/stages/common/table_steps.h"
#include "game/stages/online/basic_game_stage.h"
#include "game/stages/online/message_checks.h"
#include "game/stages/online/read_message.h"

namespace Mahjong {
namespace {

constexpr int kPlayingStage = 0;
constexpr int kHasDeclaredTing = 1;

/// One player's half of an interrupted round.
struct SavedSeat {
    // These refer into the message given to savedSeatOf, so a SavedSeat must not outlive that
    // message.
    const google::protobuf::RepeatedPtrField<VLStone>& hand;
    const google::protobuf::RepeatedPtrField<VLStone>& discards;
    const google::protobuf::RepeatedPtrField<VLStoneGroup>& melds;
    int callStatus;
    int callTileId;
    const VLMahJongCallInfoEx& waits;
    int doubleCount;
    int doubleValue;
};

// The message splits its fields into self and another rather than by seat, so isLocalPlayer picks
// the half. The values are matched to SavedSeat by position: swapping two of the integers would
// still compile and restore the wrong state.
SavedSeat savedSeatOf(const VLMahJongBreakPlayInfo& info, const PlayerInfo& player) {
    if (player.isLocalPlayer) {
        return {info.asselfhandstone(), info.asselfshowstone(),     info.asselfgroup(),      info.nselfcallstatus(),
                info.nselfcalltileid(), info.selfmahjongcallinfo(), info.nselfdoubletimes(), info.nselffans()};
    }
    return {info.asanotherhandstone(),  info.asanothershowstone(), info.asanothergroup(),
            info.nanothercallstatus(),  info.nanothercalltileid(), info.othermahjongcallinfo(),
            info.nanotherdoubletimes(), info.nanotherfans()};
}

/// For counts of which every unit takes a tile.
int withinTileSet(int count) {
    return std::clamp(count, 0, kTileSetSize);
}

void restoreLooseTiles(PlayerInfo& player, const SavedSeat& saved) {
    player.gameData->clean();
    player.startNewRoundWithTileValues(stoneIdsOf(saved.hand));
    // With melds laid down a full hand has fewer than fourteen tiles, but still ends in the one just drawn.
    if (saved.hand.size() % kMeldSize == kFullHandSize % kMeldSize) {
        // With melds of three, a full hand of fourteen leaves remainder 2, and so do 11, 8, 5 and
        // 2 tiles; 13 or 10 leave 1 and mean that no tile was just drawn. An empty hand leaves 0
        // and does not reach back().
        player.gameData->lastTakenTile = player.gameData->heldTiles.back();
    }
    player.gameData->setThrownTiles(tilesWithIDs(stoneIdsOf(saved.discards), player.seat));
}

void restoreDeclarations(PlayerInfo& player, const SavedSeat& saved) {
    PlayerGameData& data = *player.gameData;
    data.setTakeDownTiles(tileGroupsFromStoneGroups(saved.melds, player.seat));
    data.doubleCount = withinTileSet(saved.doubleCount);
    data.doubleValue = saved.doubleValue;
    // Without a declared ting, the call tile and the waits are not read from the message.
    if (saved.callStatus != kHasDeclaredTing) return;
    data.hasTing = true;
    data.tingTile = TileInfo::tileInfoWithID(static_cast<TileId>(saved.callTileId), player.seat);
    data.winTiles = winTilesFromMessage(saved.waits);
}

void restoreMission(const VLMahJongBreakPlayInfo& info) {
    sharedTaskManager()->onNewMissionReceived(info.strtaskkey());
    if (const auto& mission = sharedTaskManager()->activeMission()) {
        // The mission counts as completed only if its seat belongs to a seated player; otherwise
        // completedBy is null and the mission stays open.
        mission->completedBy = seatedPlayer(info.ncompleteseat());
        mission->completed = mission->completedBy != nullptr;
    }
}

void setBreakPlayInfo(const VLMahJongBreakPlayInfo& info) {
    const PlayerPtr players[] = {localPlayer(), opponentPlayer()};
    for (const PlayerPtr& player : players) WaitingSteps::onPlayJoinIn(player->seat, {});
    for (const PlayerPtr& player : players) WaitingSteps::onPlayGetReady(player->seat, {});

    // A meld's tiles find their owners among the tiles that the opponent has held, so those come first.
    for (const PlayerPtr& player : players) restoreLooseTiles(*player, savedSeatOf(info, *player));
    for (const PlayerPtr& player : players) {
        restoreDeclarations(*player, savedSeatOf(info, *player));
        // The list may be shorter than the number of seats; a player beyond its end keeps the
        // multiple already set.
        if (player->seat < info.ndoubleseatnum_size()) {
            player->gameData->roundMultiple = info.ndoubleseatnum(player->seat);
        }
    }
    restoreMission(info);

    // A die that the message leaves out counts as 0, since a repeated field must not be read past
    // its end.
    const auto die = [&](int index) { return index < info.nopendoorfrusta_size() ? info.nopendoorfrusta(index) : 0; };
    const auto game = currentGame();
    game->setBankerSeat(info.nbankerseat());
    game->setDices({die(0), die(1)});
    game->setBreakPlay(true);
    game->setRemainderTileNum(withinTileSet(info.nremaindertilenum()));
    // Bounded by the tiles already gone from the wall: with 50 remaining, the count can be at most
    // kTileSetSize - 50. The remainder must be set first, since it is read back here.
    game->setGangPaiCount(std::min(withinTileSet(info.ngangpaicount()), kTileSetSize - game->getRemainderTileNum()));
}

/// Fetches an interrupted round from its game server and rebuilds it in the model.
class BreakPlayStartStageController final : public BasicGameStageController {
public:
    void willEnterStage(IGameDirector* director) override {
        BasicGameStageController::willEnterStage(director);
        tryConnectToGameServer([this](bool connected) { postEnterChannelRequest(connected); });
    }

    bool processRequest(const RequestPtr& request) override {
        if (request->requestID() != RequestType_StartGame) return BasicGameStageController::processRequest(request);
        startRequested_ = true;
        handOverWhenReady();
        return true;
    }

    void onConnectionDisconnected(const std::string& connection) override {
        // Without the lobby the screens offer other ways on, and those start from the lobby stage.
        if (connection == connectionName::kLobby && !breakPlayInfo_) breakPlayFail();
        BasicGameStageController::onConnectionDisconnected(connection);
    }

private:
    bool processGameMessage(const Packet& packet, const Completion& completion) override {
        if (packet.messageId != GameCommand::kBreakPlayAck) {
            return BasicGameStageController::processGameMessage(packet, completion);
        }
        processAckBreakPlayFunc(packet, completion);
        return true;
    }

    void onGameConnectionLost() override {
        BasicGameStageController::onGameConnectionLost();
        breakPlayFail();
    }

    void postEnterChannelRequest(bool connected) {
        if (!connected || !isGameConnected()) return breakPlayFail();
        sendToGame(BreakPlayCommand());
        // A resume that the game server never answers would hold the page under its indicator for good.
        afterDelay(kAnswerTimeOut, [this] {
            // The delayed call is not cancelled by an answer, so the saved info shows whether one
            // came in time.
            if (!breakPlayInfo_) breakPlayFail();
        });
    }

    void processAckBreakPlayFunc(const Packet& packet, const Completion& completion) {
        const auto answer = readIntactMessage<VLDulpAckEnterChannelBreakPlay>(packet);
        // The null check must stay first, since the other two tests read the answer.
        if (!answer || answer->nresult() != errorCode::kResumed || !isResumable(answer->vlbreakinfo())) {
            Quillmere::callFunctionAsync(completion);
            return breakPlayFail();
        }
        // The copy keeps the round beyond this call, as the start request may come later.
        breakPlayInfo_ = std::make_unique<VLMahJongBreakPlayInfo>(answer->vlbreakinfo());
        pendingCompletion_ = completion;
        announce(NotificationType_BreakPlay, {key::kErrorCode(errorCode::kResumed)});
        handOverWhenReady();
    }

    void handOverWhenReady() {
        if (!startRequested_ || !breakPlayInfo_) return;
        // setBreakPlayInfo dereferences both players, so a missing opponent has to end the resume
        // first.
        if (!opponentPlayer()) return breakPlayFail();
        setBreakPlayInfo(*breakPlayInfo_);
        switchToNextStage(kPlayingStage, std::exchange(pendingCompletion_, nullptr));
    }

    void breakPlayFail() {
        announce(NotificationType_BreakPlay, {key::kErrorCode(errorCode::kFailed)});
        director()->closeConnectionWithCompletion(connectionName::kGame, {});
        returnToLobbyStage({});
    }

    bool startRequested_ = false;
    std::unique_ptr<VLMahJongBreakPlayInfo> breakPlayInfo_;
    /// Holds the game connection back until the table can show what comes next.
    Completion pendingCompletion_;
};

REGISTER_CLASS(BreakPlayStartStageController);

}  // namespace
}  // namespace Mahjong
