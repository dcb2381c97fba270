/*
 * Keeps the state of one table: the seats, the server to play on, the time limits and what has
 * happened in the round. An online table is filled from the start and room messages, an offline
 * one by initLocalGameInfo().
 */
#include "game/model/game_info.h"

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/model/local_player_info.h"

namespace Mahjong {
namespace {

constexpr float kNoTimeLimit = -1.0f;

}  // namespace

void GameInfo::setGameParameters(const VLTellUserStartGame& start) {
    seat_ = start.nseat();
    table_ = start.ntable();
    gameServerAddress_ = start.gameip();
    gameServerPort_ = start.gameport();
    opponent_ = playerInfoFromMessage(start.anotherplayer());
}

void GameInfo::setRoomInfo(const VLReqMahJongRoomInfo& room) {
    thrownTimeOut_ = static_cast<float>(room.ndiscardtime());
    waitTimeOut_ = static_cast<float>(room.nwaittime());
}

PlayerPtr GameInfo::anotherPlayer(const PlayerPtr& player) const {
    // The choice rests on the isLocalPlayer flag, not on comparing pointers. A null player
    // therefore gives the local player.
    return player && player->isLocalPlayer ? opponent_ : localPlayer_;
}

PlayerPtr GameInfo::playerAtSeat(int seat) const {
    // The opponent may still be missing, so it is tested before its seat is read.
    if (opponent_ && opponent_->seat == seat) return opponent_;
    return localPlayer_->seat == seat ? localPlayer_ : nullptr;
}

void GameInfo::startNewRound() {
    activePlayer_ = nullptr;
    doubleTiles_.clear();
    lastGameServerRequest_ = nullptr;
    lastGameResult_ = nullptr;
    paoTile_ = nullptr;
}

void GameInfo::initLocalGameInfo(const AIPlayerEntry& opponent) {
    seat_ = kOfflinePlayerSeat;
    table_ = 0;
    gameServerPort_ = 0;
    // Replaces the zero that both limits start with, because only a negative value means no limit.
    thrownTimeOut_ = waitTimeOut_ = kNoTimeLimit;
    auto computer = std::make_shared<LocalPlayerInfo>();
    computer->restoreAIPlayer(opponent.first, opponent.second);
    opponent_ = std::move(computer);
}

}  // namespace Mahjong
