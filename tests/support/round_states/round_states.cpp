/*
 * Writes results, offers and missions straight into the running game's model, so that a test need
 * not play up to them. The tile helpers turn the text notation into model objects. The round
 * helpers fill in a shared object and hand it to the current game as its latest result or offer,
 * so a current game has to exist before they are called.
 */
#include "support/round_states/round_states.h"

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/missions/task_manager.h"
#include "game/model/tile_info.h"
#include "support/hands/hands.h"

namespace support {

using namespace Mahjong;

Tiles tilesOf(std::string_view text, int firstCopy) {
    Tiles tiles;
    for (const STONE& stone : stonesOf(text)) {
        // Copies of a face have consecutive ids: firstCopy 1 keeps the id as read, firstCopy 3
        // raises it by two.
        tiles.push_back(TileInfo::tileInfoWithID(static_cast<TileId>(stone.id + firstCopy - 1), kNoSeat));
    }
    return tiles;
}

WinTiles waitsOf(std::string_view text, int fans) {
    WinTiles waits;
    for (const STONE& stone : stonesOf(text)) waits.push_back(WinTileInfo::infoWithValues(fans, stone.id));
    return waits;
}

GameResultPtr endRoundWithWin(const PlayerPtr& winner, std::vector<int> fanIds, Coins score) {
    const auto result = std::make_shared<GameResultInfo>();
    result->winner = result->paoPlayer = winner;
    result->winnerScore = score;
    result->loserScore = -score;
    // Has to come before the move below, which empties the ids out of the parameter.
    result->fans = parseFanList(fanIds);
    result->fanIds = std::move(fanIds);
    for (const auto& [title, points] : result->fans) result->winnerFans += points;
    currentGame()->setLastGameResult(result);
    return result;
}

void endRoundDrawn() {
    const auto result = std::make_shared<GameResultInfo>();
    result->drawnGame = true;
    currentGame()->setLastGameResult(result);
}

void offerWin(const PlayerPtr& player, int doubleFlag, int fans, Coins coins) {
    const auto offer = std::make_shared<GameServerRequest>();
    offer->player = player;
    offer->enableRequestType(ServerRequestType::Win);
    offer->message = std::make_shared<VLReqMahJongRequest>();
    offer->message->set_ndoubleflag(doubleFlag);
    offer->message->set_nwinfans(fans);
    offer->message->set_nwincoin(coins);
    currentGame()->setLastGameServerRequest(offer);
}

void startMission(const std::string& name, const PlayerPtr& completedBy) {
    sharedTaskManager()->onNewMissionReceived(name);
    if (const auto& mission = sharedTaskManager()->activeMission()) {
        // Without a player the mission is started but stays open.
        mission->completed = completedBy != nullptr;
        mission->completedBy = completedBy;
    }
}

}  // namespace support
