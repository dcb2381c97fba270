#pragma once

#include "support/standins/game_server.h"

namespace support {

/// A stand-in for the lobby server. Everybody gets in, and is matched against the game server's house.
class LobbyServer : public SessionServer {
public:
    struct Channel {
        int id;
        /// UTF-8.
        std::string name;
        Mahjong::Coins scorePerFan;
        /// A player with fewer finds the channel closed.
        Mahjong::Coins minCoins;
    };

    static constexpr int kFirstChannel = 701;
    static constexpr int kBoxCoins = 2000;
    static constexpr int kBoxesPerDay = 3;
    static constexpr int kSecondsBetweenBoxes = 300;

    LobbyServer(Wallet wallet, GameServer& game);

    /// Reports the balance unasked, as after a game.
    void sayCoins();

    std::vector<Channel> channels;
    /// What every login is answered with. Unless set here, the result is 4 with an unfinished round and otherwise 0,
    /// and the name is the login's; the coins are always the wallet's.
    AckLogin loginReply;
    /// How long it takes to find an opponent.
    float matchingSeconds = 0.5f;
    int boxesLeft = kBoxesPerDay;
    int secondsToNextBox = 0;

private:
    void logIn(const ReqLogin& request);
    void listChannels();
    VLAckEnterRoom admission(int channelId) const;
    void enterRoom(int channelId);
    void findInterruptedGame();
    void openBox();
    void describeBox();

    Wallet wallet_;
    GameServer& game_;
    /// Counts the entries and returns, so that a match is called off when the player has gone.
    int visit_ = 0;
};

}  // namespace support
