#pragma once

#include <memory>
#include <string>

#include "framework/runtime/class_registry.h"
#include "game/controller/director.h"
#include "game/controller/request.h"

namespace Quillmere {
class ConfigTree;
}

namespace Mahjong {

using Packet = Quillmere::Network::PacketHeader;

/// One state of the game. Stages are created by class name, afresh for every switch.
class IGameStageController : public Quillmere::DynamicObject,
                             public std::enable_shared_from_this<IGameStageController> {
public:
    /// False abandons the switch.
    virtual bool initializeWithProperties(const Quillmere::ConfigTree& properties) = 0;
    virtual void willEnterStage(IGameDirector* director) = 0;
    virtual void willLeaveStage() = 0;
    /// The last step of a switch: the stage calls the completion when it has settled.
    virtual void afterEnterStage(Completion completion);

    /// Whether the stage handled the request.
    virtual bool processRequest(const RequestPtr& request) = 0;
    /// The packet is valid only during the call. A stage that answers true holds the connection's next packet back
    /// until it calls the completion, or lets go of its last copy.
    virtual bool processMessageFromConnectionFunc(const std::string& connection, const Packet& packet,
                                                  const Completion& completion);
    /// A connection has ended that the game did not close.
    virtual void onConnectionDisconnected(const std::string& connection);
};

/// The base of every stage.
class MahjongStageController : public IGameStageController {
public:
    bool initializeWithProperties(const Quillmere::ConfigTree& properties) override;
    void willEnterStage(IGameDirector* director) override;
    void willLeaveStage() override;
    /// Passes the result of a purchase on to the screens.
    bool processRequest(const RequestPtr& request) override;

protected:
    bool isCurrent() const { return director_ != nullptr; }
    /// Null once the stage has been left, which includes the statements after switchToNextStage.
    IGameDirector* director() const { return director_; }

    /// Wraps a continuation so that it does nothing once the stage has been left. Every callback that captures `this`
    /// goes through here.
    template <class Function>
    auto whileCurrent(Function function) {
        return [this, weak = weak_from_this(), function = std::move(function)](auto&&... arguments) {
            const auto held = weak.lock();
            if (held && isCurrent()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Calls the function later, unless the stage has been left by then.
    void afterDelay(float seconds, Completion function);

    /// Does nothing once the stage has been left, so that a late call cannot switch away from the stage that took its
    /// place. The completion outlives the stage: it must not capture `this`.
    void switchToNextStage(int index, Completion completion = {});

private:
    IGameDirector* director_ = nullptr;
};

}  // namespace Mahjong
