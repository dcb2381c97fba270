#pragma once

#include "XKit/XyranProtocol/protocol/VLMahJongProtocol.pb.h"
#include "XKit/XyranProtocol/protocol/command_ids.h"
#include "game/client.h"
#include "support/standins/standins.h"

namespace Mahjong {

inline constexpr int kChannel = support::LobbyServer::kFirstChannel;

/// A client that has logged in to the platform, with the stand-in servers, doing what the screens would do.
class OnlineClient : public Client {
public:
    explicit OnlineClient(support::Harness& harness);

    /// The code that the login ends with.
    int logIn(RequestType request = RequestType_Login);
    [[nodiscard]] bool enterLobby();
    /// From the start up to an open table at which both players are seated.
    [[nodiscard]] bool sitDown();
    /// From the start up to the player's first offer.
    [[nodiscard]] bool startRound(const support::FixedDeal& deal);
    [[nodiscard]] bool leave();
    /// From the lobby up to the table being handed back.
    [[nodiscard]] bool resume();

    /// The next offer that is shown to the player; null if none comes.
    OfferPtr awaitOffer();
    static void answer(ServerRequestType operation, Parameters parameters = {});
    /// Answers every offer from now on with something that it allows.
    void playAtRandom(unsigned seed);

    /// Hands, melds and declarations are those of the server's round.
    void expectSameTableAsServer() const;

    support::Standins servers;

private:
    void answerAtRandom(const GameServerRequest& offer);

    std::mt19937 random_;
};

class OnlineTest : public GameTest, public OnlineClient {
public:
    OnlineTest() : OnlineClient(harness) {}

    support::LobbyServer& lobby = servers.lobby;
    support::GameServer& game = servers.game;
};

}  // namespace Mahjong
