#pragma once

// The game controller as the stages see it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/controller/notification.h"
#include "kit/network/connection.h"

namespace Mahjong {

class IGameStageController;

using ConnectCompletion = std::function<void(bool connected)>;

class IGameDirector {
public:
    virtual ~IGameDirector() = default;

    /// Null when the name is not in use.
    virtual std::shared_ptr<Quillmere::Network::IConnection> connectionByName(const std::string& name) const = 0;
    virtual bool isConnection(const std::string& name) const = 0;
    /// False, with nothing sent, when the name is not in use.
    virtual bool sendPacketByName(const std::string& name, std::uint32_t messageId, std::uint32_t extra,
                                  const Quillmere::Network::MessagePtr& message) = 0;

    /// False, without a completion, when the name is in use. A host that is no numeric IPv4 address, or a port
    /// outside 1 to 65535, fails at once, inside this call.
    virtual bool connectToServerWithCompletion(const std::string& name, const std::string& host, int port,
                                               ConnectCompletion completion) = 0;
    /// The same with the mini-game server's framing.
    virtual bool connectToZarloServerWithCompletion(const std::string& name, const std::string& host, int port,
                                                    ConnectCompletion completion) = 0;
    /// The completion runs in a later frame, also when the name is not in use. The stage is not told of a drop.
    virtual void closeConnectionWithCompletion(const std::string& name, Completion completion) = 0;

    virtual const std::string& currentStageName() const = 0;
    virtual IGameStageController* currentStageControler() const = 0;
    /// Moves to that entry of the current stage's "next" list. When it cannot, the completion runs at once.
    virtual void switchToNextStageWithCompletionFunc(int index, Completion completion) = 0;

    /// Calls every observer now; the completion runs in the frame after the last of them is done.
    virtual void postNotificationFunc(unsigned type, const Parameters& parameters, Completion completion,
                                      OnStageSwitch onStageSwitch) = 0;

    void postNotificationFunc(unsigned type, Completion completion, OnStageSwitch onStageSwitch) {
        postNotificationFunc(type, {}, std::move(completion), onStageSwitch);
    }

    bool sendCommand(const std::string& name, const Quillmere::Network::INetworkCommandPacket& command) {
        return sendPacketByName(name, command.messageId(), 0, command.getPacket());
    }
};

/// Null before the game has started.
std::shared_ptr<IGameDirector> sharedGameDirector();

/// Posts through the running controller. By default a stage switch drops the completion.
void postNotification(NotificationType type, const Parameters& parameters = {}, Completion completion = {},
                      OnStageSwitch onStageSwitch = OnStageSwitch::Drop);

}  // namespace Mahjong
