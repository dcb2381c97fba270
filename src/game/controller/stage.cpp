/*
 * Supplies the default behaviour that concrete stages inherit. willEnterStage stores the director
 * and willLeaveStage clears it, and that one pointer decides whether delayed functions and stage
 * switches still take effect. An override of either method must therefore call the base version.
 */
#include "game/controller/stage.h"

#include "framework/runtime/async_call.h"
#include "framework/runtime/delayed_call.h"

namespace Mahjong {

void IGameStageController::afterEnterStage(Completion completion) {
    Quillmere::callFunctionAsync(std::move(completion));
}

bool IGameStageController::processMessageFromConnectionFunc(const std::string&, const Packet&, const Completion&) {
    return false;
}

void IGameStageController::onConnectionDisconnected(const std::string&) {}

bool MahjongStageController::initializeWithProperties(const Quillmere::ConfigTree&) {
    return true;
}

void MahjongStageController::willEnterStage(IGameDirector* director) {
    director_ = director;
}

void MahjongStageController::willLeaveStage() {
    director_ = nullptr;
}

bool MahjongStageController::processRequest(const RequestPtr& request) {
    if (request->requestID() != RequestType_XyranRechargeResult) return false;
    postNotification(NotificationType_XyranRechargeResult, request->parameters());
    return true;
}

void MahjongStageController::afterDelay(float seconds, Completion function) {
    // The stage must already be owned by a shared_ptr: inside a constructor weak_from_this is
    // empty, and the wrapped function would never run.
    Quillmere::ActionDelayCall::schedule(seconds, whileCurrent(std::move(function)));
}

void MahjongStageController::switchToNextStage(int index, Completion completion) {
    if (isCurrent()) director_->switchToNextStageWithCompletionFunc(index, std::move(completion));
}

}  // namespace Mahjong
