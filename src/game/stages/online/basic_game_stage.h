#pragma once

#include "game/stages/online/lobby_stage.h"

namespace Mahjong {

/// The base of the stages at an online table: the game connection with its keep-alive, and the messages and requests
/// that can come at any point of a game.
class BasicGameStageController : public LobbyStageController {
public:
    bool processRequest(const RequestPtr& request) override;
    /// Hands the game connection's packets to processGameMessage, and all others to the lobby stage.
    bool processMessageFromConnectionFunc(const std::string& connection, const Packet& packet,
                                          const Completion& completion) override;
    void onConnectionDisconnected(const std::string& connection) override;

protected:
    void hookTimer() override;
    void unHookTimer() override;
    void returnToLobbyStage(Completion completion) override;

    /// An override passes the packets that it does not know on to this one.
    virtual bool processGameMessage(const Packet& packet, const Completion& completion);
    virtual void onGameConnectionLost() { announceLostGameConnection(); }
    static void announceLostGameConnection();

    bool isGameConnected() const { return director()->isConnection(connectionName::kGame); }
    void sendToGame(const Quillmere::Network::INetworkCommandPacket& command);
    /// Closes an open game connection, then connects to the current game's server. The completion is called only
    /// while this stage is current, and with true only while there is a current game.
    void tryConnectToGameServer(ConnectCompletion completion);

    static void processReqGameStatusFunc(const Packet& packet, const Completion& completion);

private:
    void connectToGameServer(const ConnectCompletion& completion);
    void sendGameServerKeepAliveMessage();

    static void processReqPlayerCoinChangedFunc(const Packet& packet, const Completion& completion);
    static void processAckTitleChangedFunc(const Packet& packet, const Completion& completion);
    static void processAckSmileFunc(const Packet& packet, const Completion& completion);
};

}  // namespace Mahjong
