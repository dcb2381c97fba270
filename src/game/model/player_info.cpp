/*
 * Maintains what is known of a player at the table: level, balance, titles and round data. Changes
 * of the balance go through setCoins, which calls the virtual updateLevel, so a LocalPlayerInfo
 * can apply its own rule. Players described by a message are built here from the same parts.
 */
#include "game/model/player_info.h"

#include <algorithm>

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "framework/config/config_files_manager.h"
#include "game/account.h"
#include "game/globals.h"

namespace Mahjong {

void PlayerInfo::updateLevel() {
    // The thresholds are listed from the highest down.
    for (const auto& entry : Quillmere::configFile("level").child("levels")) {
        const auto threshold = Quillmere::parseNumber<Coins>(entry.key());
        // The first threshold reached wins, so the descending order matters. With 1000: 3 and 500:
        // 2, a balance of 700 gives level 2. When none is reached the old level stays.
        if (threshold && *threshold <= coins) {
            level = entry.as<int>();
            return;
        }
    }
}

void PlayerInfo::setSeat(int newSeat) {
    if (newSeat >= 0) seat = newSeat;
}

void PlayerInfo::setCoins(Coins amount) {
    coins = amount;
    updateLevel();
    if (isLocalPlayer && isOnlineMode()) sharedAccount().setPlayerLastCoin(coins);
}

void PlayerInfo::updateTitles(int mask) {
    titles.clear();
    for (int title = 0; title < kTitleCount; ++title) {
        // The shift binds tighter than the mask, so each pass tests one bit. Bits from kTitleCount
        // upwards are ignored.
        if (mask >> title & 1) titles.push_back(title);
    }
}

void PlayerInfo::updateTitles(const std::vector<int>& fanIds) {
    const auto& titlesByFan = Quillmere::configFile("titles").child("fanMatchs");
    for (const int fanId : fanIds) {
        const auto title = titlesByFan.find<int>(std::to_string(fanId));
        // Fans without a title are skipped, and a title already held is not listed twice.
        if (title && std::ranges::count(titles, *title) == 0) titles.push_back(*title);
    }
}

void PlayerInfo::resetGameData() {
    isReady = false;
    seat = kNoSeat;
    // A new object also resets roundMultiple and exitStatus, which clean() would keep.
    gameData = std::make_shared<PlayerGameData>();
}

void PlayerInfo::startNewRoundWithTileValues(const std::vector<int>& tileIds) {
    // The tiles take the current seat, so it must be set before the deal. The local player's hand
    // keeps the order given.
    gameData->setNewHandTiles(tilesWithIDs(tileIds, seat), !isLocalPlayer);
}

PlayerPtr playerInfoFromMessage(const VLOtherPlayerInfo& message) {
    auto player = std::make_shared<PlayerInfo>();
    player->roleName = message.rolename();
    player->userName = message.username();
    player->seat = message.nseat();
    player->sex = static_cast<SexType>(message.nsex());
    // isLocalPlayer is still false here, so the account is not touched.
    player->setCoins(message.nallcoins());
    player->gameCoins = message.ncoins();
    player->readStanding(message);
    return player;
}

}  // namespace Mahjong
