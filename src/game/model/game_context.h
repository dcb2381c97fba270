#pragma once

#include "game/model/game_info.h"
#include "game/model/local_player_info.h"

namespace Mahjong {

/// The root of the game model. The stages fill it and the screens read it.
class IGameContext {
public:
    virtual ~IGameContext() = default;

    virtual const std::shared_ptr<LocalPlayerInfo>& localPlayer() const = 0;
    /// True from the start of a round to its end.
    virtual bool isPlaying() const = 0;
    virtual void setIsPlaying(bool playing) = 0;
    virtual const Channels& channels() const = 0;
    virtual void setChannels(Channels channels) = 0;

    /// Null away from a table.
    virtual GameInfoPtr currentGameInfo() const = 0;
    /// False, changing nothing, when no channel has that id.
    virtual bool createNewGameInfo(int channelId) = 0;
    /// Leaves the table; a round in play ends with it.
    virtual void releaseCurrentGameInfo() = 0;
    virtual int lastCreateChannelID() const = 0;
    virtual void setGameParameters(const std::shared_ptr<VLTellUserStartGame>& start) = 0;
    virtual void setRoomInfo(const std::shared_ptr<VLReqMahJongRoomInfo>& room) = 0;

    /// Loads the offline profile into the local player.
    virtual void initSinglePlayerInfo() = 0;
    /// Seats a computer opponent from the roster. False without a table or a roster.
    virtual bool initRandAIPlayer() = 0;
};

class GameContext final : public IGameContext {
public:
    const std::shared_ptr<LocalPlayerInfo>& localPlayer() const override { return localPlayer_; }
    bool isPlaying() const override { return playing_; }
    void setIsPlaying(bool playing) override { playing_ = playing; }
    const Channels& channels() const override { return channels_; }
    void setChannels(Channels channels) override { channels_ = std::move(channels); }
    GameInfoPtr currentGameInfo() const override { return currentGameInfo_; }
    bool createNewGameInfo(int channelId) override;
    void releaseCurrentGameInfo() override;
    int lastCreateChannelID() const override { return lastCreateChannelId_; }
    void setGameParameters(const std::shared_ptr<VLTellUserStartGame>& start) override;
    void setRoomInfo(const std::shared_ptr<VLReqMahJongRoomInfo>& room) override;
    void initSinglePlayerInfo() override;
    bool initRandAIPlayer() override;

private:
    std::shared_ptr<LocalPlayerInfo> localPlayer_ = std::make_shared<LocalPlayerInfo>();
    bool playing_ = false;
    Channels channels_;
    std::shared_ptr<GameInfo> currentGameInfo_;
    int lastCreateChannelId_ = 0;
    std::vector<AIPlayerEntry> aiPlayers_;
};

// Short ways into the running controller's model.

IGameContext& gameContext();
const std::shared_ptr<LocalPlayerInfo>& localPlayer();
/// Null away from a table.
GameInfoPtr currentGame();
/// The local player's opponent; null without a table or an opponent.
PlayerPtr opponentPlayer();
/// Null without a table, for an empty seat and for a number that is no seat.
PlayerPtr seatedPlayer(int seat);

/// Opens an offline table in that channel against a computer opponent who brings at least the channel's aiScore.
/// False, leaving no table, for an unknown channel or an empty roster.
bool openOfflineTable(int channelId);

}  // namespace Mahjong
