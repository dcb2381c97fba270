/*
 * Owns the local player, the channels and the current table, and offers free functions that reach
 * them through the shared controller. A table is created from a channel first and filled
 * afterwards, either by server messages or by a computer opponent. Messages that arrive without a
 * table are dropped.
 */
#include "game/model/game_context.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "framework/config/config_files_manager.h"
#include "game/chance.h"
#include "game/controller/controller.h"

namespace Mahjong {

bool GameContext::createNewGameInfo(int channelId) {
    const auto channel = std::ranges::find(channels_, channelId, &ChannelInfo::id);
    if (channel == channels_.end()) return false;
    // The release comes after the lookup, so an unknown id leaves the old table and its playing
    // flag alone.
    releaseCurrentGameInfo();
    lastCreateChannelId_ = channelId;
    currentGameInfo_ = std::make_shared<GameInfo>(*channel, localPlayer_);
    return true;
}

void GameContext::releaseCurrentGameInfo() {
    currentGameInfo_ = nullptr;
    playing_ = false;
}

void GameContext::setGameParameters(const std::shared_ptr<VLTellUserStartGame>& start) {
    if (!currentGameInfo_) return;
    currentGameInfo_->setGameParameters(*start);
    // The seat is stored twice, and playerAtSeat() compares the player's own copy, so both have to
    // change together.
    localPlayer_->setSeat(start->nseat());
}

void GameContext::setRoomInfo(const std::shared_ptr<VLReqMahJongRoomInfo>& room) {
    if (currentGameInfo_) currentGameInfo_->setRoomInfo(*room);
}

void GameContext::initSinglePlayerInfo() {
    localPlayer_->restoreInformationFromLocal();
}

bool GameContext::initRandAIPlayer() {
    // The roster is read once and kept for later tables; an empty one is read again on the next
    // call.
    if (aiPlayers_.empty()) {
        for (const auto& entry : Quillmere::configFile("singlePlayer/aiPlayers")) {
            aiPlayers_.emplace_back(entry.text("name"), static_cast<SexType>(entry.get("sex", 0)));
        }
    }
    if (aiPlayers_.empty() || !currentGameInfo_) return false;
    currentGameInfo_->initLocalGameInfo(aiPlayers_[pickByClock(aiPlayers_.size())]);
    return true;
}

// Needs an existing controller. currentGame() checks for one itself, which is why the helpers
// below ask it before they touch localPlayer().
IGameContext& gameContext() {
    return *sharedGameController()->context();
}

const std::shared_ptr<LocalPlayerInfo>& localPlayer() {
    return gameContext().localPlayer();
}

GameInfoPtr currentGame() {
    const auto controller = sharedGameController();
    return controller ? controller->context()->currentGameInfo() : nullptr;
}

PlayerPtr opponentPlayer() {
    const auto game = currentGame();
    return game ? game->anotherPlayer(localPlayer()) : nullptr;
}

PlayerPtr seatedPlayer(int seat) {
    const auto game = currentGame();
    // The seat check comes first because playerAtSeat(kNoSeat) would find a local player who has
    // not sat down.
    return game && isSeat(seat) ? game->playerAtSeat(seat) : nullptr;
}

bool openOfflineTable(int channelId) {
    IGameContext& context = gameContext();
    if (!context.createNewGameInfo(channelId) || !context.initRandAIPlayer()) {
        // This also covers a table created before the roster proved empty. After an unknown
        // channel id it closes the table that was open before.
        context.releaseCurrentGameInfo();
        return false;
    }
    const PlayerPtr opponent = opponentPlayer();
    const Coins stake = currentGame()->channel()->aiScore;
    // With an aiScore of 5000, an opponent holding 3000 is raised to 5000 in both amounts, while
    // one holding 8000 keeps them.
    if (opponent->coins < stake) {
        opponent->setCoins(stake);
        opponent->gameCoins = stake;
    }
    return true;
}

}  // namespace Mahjong
