#pragma once

#include <cstdint>

#include "game/controller/stage.h"

namespace Mahjong {

/// The stage of the coin mini-game: the whole conversation with its server. It turns the screens' requests into
/// messages and the server's messages into notifications, and decides nothing itself.
class ZarloStageController : public MahjongStageController {
public:
    void willEnterStage(IGameDirector* director) override;
    void willLeaveStage() override;
    bool processRequest(const RequestPtr& request) override;
    bool processMessageFromConnectionFunc(const std::string& connection, const Packet& packet,
                                          const Completion& completion) override;
    void onConnectionDisconnected(const std::string& connection) override;

private:
    void send(const Quillmere::Network::INetworkCommandPacket& command);

    void hookTimer();
    void unHookTimer();
    void sendZarloKeepAliveMessage();

    void login();
    void reLogin();
    void connectToZarloServer();
    void postLoginRequest(bool connected);
    void processAckLoginMessageFunc(const Packet& packet, const Completion& completion);
    void closeGame(int result, const Completion& completion);

    /// From the last accepted login. A secret: never logged.
    std::int64_t sessionId_ = 0;
};

}  // namespace Mahjong
