#pragma once

#include <map>

#include "framework/config/config_tree.h"
#include "game/controller/connection_info.h"
#include "game/controller/controller.h"
#include "game/controller/stage.h"

namespace Mahjong {

/// The one object between the screens and the game: it runs the stage machine, carries requests down and
/// notifications up, and owns the model and the server connections.
class GameController final : public IGameController, public IGameDirector {
public:
    GameController();

    /// Reads "configuration", enters its initial stage and runs its initial scene.
    bool start();
    /// The start without any screen, at the stage of that name.
    bool startStages(const std::string& stageName);
    /// The same with a stage table other than the configured one.
    bool startStages(const std::string& stageName, const Quillmere::ConfigTree& stages);

    std::shared_ptr<IGameContext> context() const override { return context_; }
    bool postRequest(RequestPtr request) override;

    std::shared_ptr<Quillmere::Network::IConnection> connectionByName(const std::string& name) const override;
    bool isConnection(const std::string& name) const override { return connectionByName(name) != nullptr; }
    bool sendPacketByName(const std::string& name, std::uint32_t messageId, std::uint32_t extra,
                          const Quillmere::Network::MessagePtr& message) override;
    bool connectToServerWithCompletion(const std::string& name, const std::string& host, int port,
                                       ConnectCompletion completion) override;
    bool connectToZarloServerWithCompletion(const std::string& name, const std::string& host, int port,
                                            ConnectCompletion completion) override;
    void closeConnectionWithCompletion(const std::string& name, Completion completion) override;

    const std::string& currentStageName() const override { return currentStageName_; }
    IGameStageController* currentStageControler() const override { return currentStage_.get(); }
    void switchToNextStageWithCompletionFunc(int index, Completion completion) override;
    void switchToNextStageWithCompletionFunc(const std::string& name, Completion completion);

    using IGameDirector::postNotificationFunc;
    void postNotificationFunc(unsigned type, const Parameters& parameters, Completion completion,
                              OnStageSwitch onStageSwitch) override;

private:
    bool enterInitialStage(const std::string& stageName, const Quillmere::ConfigTree& stages);
    void notifyCompletion(unsigned type, const Completion& completion, int token) override;
    void feedActiveMission(unsigned type, const Parameters& parameters);
    std::shared_ptr<IGameStageController> createStage(const std::string& name) const;

    bool connect(ConnectionInfo::ConnectionFactory makeConnection, const std::string& name, const std::string& host,
                 int port, ConnectCompletion completion);
    void connectionDataArrivedCallback(const std::string& name, const Packet& packet, const Completion& completion);
    void connectionDisconnectedCallback(const std::string& name);

    std::shared_ptr<IGameContext> context_;
    Quillmere::ConfigTree stageTree_;
    std::string currentStageName_;
    std::shared_ptr<IGameStageController> currentStage_;
    /// Counts the switches, so that deferred work can tell whether its stage is still the current one.
    int stageNumber_ = 0;
    std::map<std::string, std::shared_ptr<ConnectionInfo>> connections_;
    Quillmere::Lifetime lifetime_;
};

/// The holder of the process's controller; empty until the game is started.
std::shared_ptr<GameController>& getstGameController();

}  // namespace Mahjong
