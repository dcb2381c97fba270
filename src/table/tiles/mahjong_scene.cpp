/*
 * Listens for recharge results while a scene is entered, and posts the requests that announce a
 * scene's coming and going.
 */
#include "table/tiles/mahjong_scene.h"

#include "framework/bridge/progress.h"
#include "kit/text/string_buffer.h"

namespace Mahjong {

void MahjongScene::onEnter() {
    Observing::onEnter();
    observe(NotificationType_XyranRechargeResult, &MahjongScene::onPlayerXyranRechargeResult);
}

void MahjongScene::onPlayerXyranRechargeResult(const Parameters& parameters, const Completion& completion) {
    // Only a nonzero result shows the error; the notice count is requested either way.
    if (key::kRechargeResult.in(parameters) != 0) Quillmere::progressDismissWithError(xyr::localized("ChargeFail"));
    postGameRequest(RequestType_RequestNewNoticeCount);
    Quillmere::callFunctionAsync(completion);
}

void MahjongScene::announceEntry(RequestType sceneRequest) const {
    postGameRequest(sceneRequest, {key::kSceneIsEnter(true), key::kLastOrNextScene(previousSceneName())});
}

void MahjongScene::announceExit(RequestType sceneRequest) const {
    // The current scene is taken as the successor, so call this once it has changed; with none the
    // name is empty.
    const Quillmere::Scene* next = currentScene();
    postGameRequest(sceneRequest, {key::kSceneIsEnter(false), key::kLastOrNextScene(next ? next->sceneName() : "")});
}

}  // namespace Mahjong
