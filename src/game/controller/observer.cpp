/*
 * Routes a notification to the one function registered for its type, and schedules the completion
 * itself when there is none, so that whoever waits for the completion is not held up by an
 * observer without interest in the type.
 */
#include "game/controller/observer.h"

#include "framework/runtime/async_call.h"

namespace Mahjong {

void GameControllerObserver::onNotificationWithFunction(unsigned type, const Parameters& parameters,
                                                        const Completion& completion) {
    const auto entry = handlers_.find(type);
    if (entry == handlers_.end()) return Quillmere::callFunctionAsync(completion);

    // A copy, because a handler may remove itself.
    const NotificationHandler handler = entry->second;
    handler(parameters, completion);
}

void GameControllerObserver::addFuncNotificationHandler(unsigned type, NotificationHandler handler) {
    handlers_.try_emplace(type, std::move(handler));
}

void GameControllerObserver::removeFuncNotificationHandler(unsigned type) {
    // Erasing a type that has no handler does nothing.
    handlers_.erase(type);
}

}  // namespace Mahjong
