#pragma once

#include <functional>
#include <map>

#include "game/controller/notification.h"

namespace Mahjong {

/// The base of every scene, layer and dialog that listens to the controller.
class GameControllerObserver {
public:
    /// Must call the completion exactly once, usually when its animation has ended: the game waits for it.
    using NotificationHandler = std::function<void(const Parameters& parameters, const Completion& completion)>;

    virtual ~GameControllerObserver() = default;

    /// Without a handler for the type, the observer is done in the next frame.
    virtual void onNotificationWithFunction(unsigned type, const Parameters& parameters, const Completion& completion);

    /// The first handler of a type stays until it is removed.
    void addFuncNotificationHandler(unsigned type, NotificationHandler handler);
    void removeFuncNotificationHandler(unsigned type);

private:
    std::map<unsigned, NotificationHandler> handlers_;
};

}  // namespace Mahjong
