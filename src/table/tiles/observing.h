#pragma once

#include <string>
#include <vector>

#include "framework/runtime/async_call.h"
#include "framework/runtime/ref_object.h"
#include "framework/ui/layer.h"
#include "game/controller/controller.h"
#include "game/controller/notification.h"
#include "game/controller/observer.h"
#include "game/controller/parameter_keys.h"

namespace Mahjong {

/// A completion that runs exactly once: at the first call, or in the frame after its last copy was dropped uncalled.
/// An animation that is cut short therefore cannot leave the game waiting. A second call, or a drop, is noted under
/// `handler` as a fault.
Completion assured(Completion completion, std::string handler = {});

/// The handlers that called their completion twice or dropped it uncalled since the last call, such as
/// "GamePlayTilesLayer on NotificationType_TakeTile dropped its completion".
std::vector<std::string> takeCompletionFaults();

/// A layer, dialog or scene that observes the game controller for as long as it is on the stage.
template <class Base>
class Observing : public Base, public GameControllerObserver {
public:
    void onNotificationWithFunction(unsigned type, const Parameters& parameters,
                                    const Completion& completion) override {
        const std::string handler = std::string(this->get_classname()) + " on " +
                                    (type < NotificationType_Desc.size() ? NotificationType_Desc[type] : "?");
        GameControllerObserver::onNotificationWithFunction(type, parameters, assured(completion, handler));
    }

protected:
    template <class Self>
    void observe(NotificationType type, void (Self::*handler)(const Parameters&, const Completion&)) {
        addFuncNotificationHandler(type, std::bind_front(handler, static_cast<Self*>(this)));
    }

    void onEnter() override {
        Base::onEnter();
        if (const auto controller = sharedGameController()) {
            controller->addObserver(Quillmere::makeSharedFromEngineObject(this));
        }
    }

    void onExit() override {
        if (const auto controller = sharedGameController()) {
            controller->removeObserver(Quillmere::makeSharedFromEngineObject(this));
        }
        Base::onExit();
    }
};

using ObservingLayer = Observing<Quillmere::Layer>;

}  // namespace Mahjong
