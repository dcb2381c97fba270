/*
 * Sets up a two-player game that is already under way, so a derived test can begin by dealing
 * tiles. The constructor puts the shared game context into that state, and the static helpers then
 * reach the players through seatedPlayer instead of keeping copies here.
 */
#pragma once

#include "XKit/XyranProtocol/protocol/VLDulpRoomClientProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "game/client.h"

namespace Mahjong {

/// A round in play with empty hands and no stage behind it: the local player on seat 0, an opponent on seat 1.
class SeatedTest : public GameTest, public Client {
public:
    static constexpr int kHidden = static_cast<int>(kHiddenTileId);

    SeatedTest() : Client(harness) {
        gameContext().setChannels({std::make_shared<ChannelInfo>()});
        gameContext().createNewGameInfo(0);
        const auto start = std::make_shared<VLTellUserStartGame>();
        // The opponent's seat is the one field filled in; the rest of the message keeps its
        // protobuf defaults.
        start->mutable_anotherplayer()->set_nseat(1);
        gameContext().setGameParameters(start);
        gameContext().setIsPlaying(true);
    }

    static PlayerGameData& data(int seat) { return *seatedPlayer(seat)->gameData; }
    static void deal(int seat, const std::vector<int>& ids) { seatedPlayer(seat)->startNewRoundWithTileValues(ids); }
    static TilePtr tile(int id, int seat = 0) { return TileInfo::tileInfoWithID(static_cast<TileId>(id), seat); }

    static TileGroupPtr meld(TileGroupType type, const std::vector<int>& ids, int seat = 0) {
        return std::make_shared<TileGroupInfo>(type, tilesWithIDs(ids, seat), seat);
    }

    // Keeps tile order, so 0, 1, 0 means the middle tile came from seat 1.
    static std::vector<int> seatsOf(const TileGroupPtr& group) {
        std::vector<int> seats;
        for (const TilePtr& each : group->tiles()) seats.push_back(each->seat());
        return seats;
    }
};

}  // namespace Mahjong
