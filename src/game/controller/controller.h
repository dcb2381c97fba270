#pragma once

// The game controller as the screens see it.

#include "framework/runtime/observer_support.h"
#include "game/controller/observer.h"
#include "game/controller/request.h"

namespace Mahjong {

class IGameContext;

class IGameController : public Quillmere::ObserverSupport<GameControllerObserver> {
public:
    virtual std::shared_ptr<IGameContext> context() const = 0;

    /// The current stage processes the request in the next frame. False when there is no stage.
    virtual bool postRequest(RequestPtr request) = 0;
};

/// Null before the game has started.
std::shared_ptr<IGameController> sharedGameController();

/// Makes a request and posts it to the running controller, if there is one.
bool postGameRequest(RequestType type, Parameters parameters = {});

}  // namespace Mahjong
