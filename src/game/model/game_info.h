#pragma once

#include <string>

#include "game/model/channel_info.h"
#include "game/model/game_result_info.h"
#include "game/model/game_server_request.h"
#include "game/model/player_info.h"

class VLReqMahJongRoomInfo;
class VLTellUserStartGame;

namespace Mahjong {

/// A computer opponent's name (UTF-8) and sex.
using AIPlayerEntry = std::pair<std::string, SexType>;

/// The table that the local player sits at.
class IGameInfo {
public:
    virtual ~IGameInfo() = default;

    virtual ChannelPtr channel() const = 0;
    virtual int table() const = 0;
    /// The local player's seat.
    virtual int seat() const = 0;
    /// Null for the local player while no opponent has been found.
    virtual PlayerPtr anotherPlayer(const PlayerPtr& player) const = 0;
    /// Null for an empty seat. kNoSeat finds the local player who has not sat down yet.
    virtual PlayerPtr playerAtSeat(int seat) const = 0;
    virtual const std::string& gameServerAddress() const = 0;
    virtual int gameServerPort() const = 0;

    /// The rounds finished at this table.
    virtual int playCount() const = 0;
    virtual void increasePlayCount() = 0;
    /// Seconds allowed for a discard and for an answer; negative when there is no limit.
    virtual float thrownTimeOut() const = 0;
    virtual float waitTimeOut() const = 0;
    virtual const Tiles& doubleTiles() const = 0;
    virtual void addDoubleTile(TilePtr tile) = 0;

    virtual int bankerSeat() const = 0;
    virtual void setBankerSeat(int seat) = 0;
    /// The dice that chose the banker: the local player's, then the opponent's.
    virtual Dices bankerDices() const = 0;
    virtual void setBankerDices(Dices dices) = 0;
    virtual Dices dices() const = 0;
    virtual void setDices(Dices dices) = 0;
    /// The multiple last proposed for the next round.
    virtual int currentDoubleAmount() const = 0;
    virtual void setCurrentDoubleAmount(int amount) = 0;
    virtual PlayerPtr activePlayer() const = 0;
    virtual void setActivePlayer(PlayerPtr player) = 0;
    virtual PlayerPtr lastTakeTilePlayer() const = 0;
    virtual void setLastTakeTilePlayer(PlayerPtr player) = 0;
    virtual PlayerPtr lastThrownTilePlayer() const = 0;
    virtual void setLastThrownTilePlayer(PlayerPtr player) = 0;
    /// The last tile that entered play, drawn or discarded: the one a win would be made on.
    virtual TilePtr paoTile() const = 0;
    virtual void setPaoTile(TilePtr tile) = 0;
    virtual OfferPtr lastGameServerRequest() const = 0;
    virtual void setLastGameServerRequest(OfferPtr offer) = 0;
    virtual GameResultPtr lastGameResult() const = 0;
    virtual void setLastGameResult(GameResultPtr result) = 0;
    /// The round was resumed after an interruption.
    virtual bool isBreakPlay() const = 0;
    virtual void setBreakPlay(bool resumed) = 0;
    /// The tiles left in the wall when the round was resumed.
    virtual int getRemainderTileNum() const = 0;
    virtual void setRemainderTileNum(int count) = 0;
    /// The tiles drawn from the end of the wall when the round was resumed.
    virtual int getGangPaiCount() const = 0;
    virtual void setGangPaiCount(int count) = 0;

    /// Forgets the last round's turn, offer and result. The banker and the dice stay.
    virtual void startNewRound() = 0;
    /// Makes this an offline table against that computer opponent.
    virtual void initLocalGameInfo(const AIPlayerEntry& opponent) = 0;
};

using GameInfoPtr = std::shared_ptr<IGameInfo>;

class GameInfo final : public IGameInfo {
public:
    GameInfo(ChannelPtr channel, PlayerPtr localPlayer)
        : channel_(std::move(channel)), localPlayer_(std::move(localPlayer)) {}

    void setGameParameters(const VLTellUserStartGame& start);
    void setRoomInfo(const VLReqMahJongRoomInfo& room);

    ChannelPtr channel() const override { return channel_; }
    int table() const override { return table_; }
    int seat() const override { return seat_; }
    PlayerPtr anotherPlayer(const PlayerPtr& player) const override;
    PlayerPtr playerAtSeat(int seat) const override;
    const std::string& gameServerAddress() const override { return gameServerAddress_; }
    int gameServerPort() const override { return gameServerPort_; }
    int playCount() const override { return playCount_; }
    void increasePlayCount() override { ++playCount_; }
    float thrownTimeOut() const override { return thrownTimeOut_; }
    float waitTimeOut() const override { return waitTimeOut_; }
    const Tiles& doubleTiles() const override { return doubleTiles_; }
    void addDoubleTile(TilePtr tile) override { doubleTiles_.push_back(std::move(tile)); }
    int bankerSeat() const override { return bankerSeat_; }
    void setBankerSeat(int seat) override { bankerSeat_ = seat; }
    Dices bankerDices() const override { return bankerDices_; }
    void setBankerDices(Dices dices) override { bankerDices_ = dices; }
    Dices dices() const override { return dices_; }
    void setDices(Dices dices) override { dices_ = dices; }
    int currentDoubleAmount() const override { return currentDoubleAmount_; }
    void setCurrentDoubleAmount(int amount) override { currentDoubleAmount_ = amount; }
    PlayerPtr activePlayer() const override { return activePlayer_; }
    void setActivePlayer(PlayerPtr player) override { activePlayer_ = std::move(player); }
    PlayerPtr lastTakeTilePlayer() const override { return lastTakeTilePlayer_; }
    void setLastTakeTilePlayer(PlayerPtr player) override { lastTakeTilePlayer_ = std::move(player); }
    PlayerPtr lastThrownTilePlayer() const override { return lastThrownTilePlayer_; }
    void setLastThrownTilePlayer(PlayerPtr player) override { lastThrownTilePlayer_ = std::move(player); }
    TilePtr paoTile() const override { return paoTile_; }
    void setPaoTile(TilePtr tile) override { paoTile_ = std::move(tile); }
    OfferPtr lastGameServerRequest() const override { return lastGameServerRequest_; }
    void setLastGameServerRequest(OfferPtr offer) override { lastGameServerRequest_ = std::move(offer); }
    GameResultPtr lastGameResult() const override { return lastGameResult_; }
    void setLastGameResult(GameResultPtr result) override { lastGameResult_ = std::move(result); }
    bool isBreakPlay() const override { return breakPlay_; }
    void setBreakPlay(bool resumed) override { breakPlay_ = resumed; }
    int getRemainderTileNum() const override { return remainderTileNum_; }
    void setRemainderTileNum(int count) override { remainderTileNum_ = count; }
    int getGangPaiCount() const override { return gangPaiCount_; }
    void setGangPaiCount(int count) override { gangPaiCount_ = count; }
    void startNewRound() override;
    void initLocalGameInfo(const AIPlayerEntry& opponent) override;

private:
    ChannelPtr channel_;
    PlayerPtr localPlayer_;
    PlayerPtr opponent_;
    int table_ = -1;
    int seat_ = kNoSeat;
    std::string gameServerAddress_;
    int gameServerPort_ = 0;
    int playCount_ = 0;
    float thrownTimeOut_ = 0;
    float waitTimeOut_ = 0;
    Tiles doubleTiles_;
    int bankerSeat_ = kNoSeat;
    Dices bankerDices_;
    Dices dices_;
    int currentDoubleAmount_ = 1;
    PlayerPtr activePlayer_;
    PlayerPtr lastTakeTilePlayer_;
    PlayerPtr lastThrownTilePlayer_;
    TilePtr paoTile_;
    OfferPtr lastGameServerRequest_;
    GameResultPtr lastGameResult_;
    bool breakPlay_ = false;
    int remainderTileNum_ = 0;
    int gangPaiCount_ = 0;
};

}  // namespace Mahjong
