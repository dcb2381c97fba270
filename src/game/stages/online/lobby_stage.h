#pragma once

#include "engine/http/http_request.h"
#include "framework/runtime/lifetime.h"
#include "game/controller/stage.h"

namespace Mahjong {

/// The online lobby: logs in, keeps the lobby connection alive and turns the lobby server's answers into
/// notifications. The table stages derive from it, so all of this goes on during a game.
class LobbyStageController : public MahjongStageController, public engine::HttpResponseListener {
public:
    bool initializeWithProperties(const Quillmere::ConfigTree& properties) override;
    void willEnterStage(IGameDirector* director) override;
    void willLeaveStage() override;
    bool processRequest(const RequestPtr& request) override;
    bool processMessageFromConnectionFunc(const std::string& connection, const Packet& packet,
                                          const Completion& completion) override;
    void onConnectionDisconnected(const std::string& connection) override;
    void onResponseReceive(const engine::HttpRequest& request, const engine::HttpResponse& response) override;

protected:
    /// Seconds that a server may take over an answer for which the player has to wait. Without a limit a silent server
    /// would leave the screen under its modal indicator for good.
    static constexpr float kAnswerTimeOut = 40.0f;

    virtual void hookTimer();
    virtual void unHookTimer();
    /// Moves to the stage that serves the lobby screen; this one already does.
    virtual void returnToLobbyStage(Completion completion) { completion(); }
    /// Where the stage that resumes a game stands in this stage's "next" list.
    virtual int breakPlayStageIndex() const;

    /// Posts a notification that nothing waits for, or whose completion survives a stage switch.
    static void announce(NotificationType type, const Parameters& parameters = {}, Completion completion = {});

private:
    void sendToLobby(const Quillmere::Network::INetworkCommandPacket& command);
    /// Sends a request that a screen waits on. A lobby server that stays silent counts as a lost connection.
    void askLobby(const Quillmere::Network::INetworkCommandPacket& command);
    void sendLobbyKeepAliveMessage();
    void requestNewNoticeCount();
    static void completionAfterCloseGameConnection();

    // Logging in.
    void login();
    void reconnect(void (LobbyStageController::*connect)());
    void connectToLobbyServer();
    void connectToLastLobbyServer();
    void connectToChosenServer();
    void postLoginRequest(bool connected);
    void ackLoginOuttime();
    void stopLoginTimer();
    void processAckLoginMessageFunc(const Packet& packet, const Completion& completion);
    static void saveRoomIP();

    void processAckEnterRoomFunc(const Packet& packet, const Completion& completion);
    void processAckBreakPlayCompletionFunc(const Packet& packet, const Completion& completion);
    static void processAckHelpBoxFunc(const Packet& packet, const Completion& completion);
    static void processAckHelpBoxTimerFunc(const Packet& packet, const Completion& completion);
    static void processAckGetMobileCanEnterChannelMessageFunc(const Packet& packet, const Completion& completion);
    static void processReqGameResultCompletionFunc(const Packet& packet, const Completion& completion);

    bool switchToNextStageAfterEnterChannel_ = false;
    bool loginTimedOut_ = false;
    /// This login has been sent on to another server once already.
    bool redirected_ = false;
    /// Guards the outcome of a connect, which counts for nothing once another has been asked for.
    Quillmere::Lifetime connectAttempt_;
    /// The message that answers the latest askLobby, and the guard of that request's time-out.
    std::uint32_t awaitedAnswer_ = 0;
    Quillmere::Lifetime answerWait_;
};

}  // namespace Mahjong
