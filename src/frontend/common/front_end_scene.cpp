/*
 * Sends two particular dialog buttons to their own actions and the rest to the base scene, and
 * gives derived scenes shared ways to bind buttons, open dialogs, toggle sub-layers and leave.
 * Both ways of leaving end in one delayed step, guarded by a flag that is never reset, so the
 * first move decides the destination. The free functions at the end need no scene.
 */
#include "frontend/common/front_end_scene.h"

#include "framework/audio/audio_manager.h"
#include "framework/bridge/message_box.h"
#include "framework/bridge/progress.h"
#include "framework/bridge/shell_views.h"
#include "kit/text/string_buffer.h"

namespace Mahjong {
namespace {

/// Long enough for the waiting indicator to appear before the next scene is built.
constexpr float kNavigationDelay = 0.1f;

}  // namespace

void FrontEndScene::onDialogHandle(const std::string& dialog, const std::string& button) {
    if (dialog == dialogName::kHelp && button == "tickling") {
        Quillmere::showtickling();
    } else if (dialog == dialogName::kPlayerInfo && button == "charge") {
        closeCurrentDialog();
        showDialog(dialogName::kChargeCenter);
    } else {
        MahjongScene::onDialogHandle(dialog, button);
    }
}

void FrontEndScene::bindButtons(Quillmere::Layer* layer, ButtonBindings bindings) {
    if (!layer) return;
    for (const auto& [tag, handler] : bindings) layer->onButton(tag, handler);
}

Completion FrontEndScene::dialogOpener(const char* dialog) {
    // The handler keeps the pointer, not a copy of the text, so `dialog` must outlive it, as the
    // dialogName constants do.
    return [this, dialog] { showDialog(dialog); };
}

void FrontEndScene::leaveForNextScene(int index) {
    leave([this, index] { navigateToNextScene(index); });
}

void FrontEndScene::leaveForPreviousScene(int index) {
    leave([this, index] { navigateBack(index); });
}

void FrontEndScene::leave(Completion navigate) {
    // The exchange hands back the old flag: the first call gets false and schedules its move,
    // later ones get true and drop theirs. A leaveForNextScene(1) followed at once by
    // leaveForPreviousScene(0) still goes forward.
    if (!std::exchange(leaving_, true)) afterDelay(kNavigationDelay, std::move(navigate));
}

void FrontEndScene::hideAllLayers() {
    for (const auto& [name, layer] : subLayers()) layer->hide();
}

void FrontEndScene::showAllLayers() {
    for (const auto& [name, layer] : subLayers()) layer->show();
}

void showWaiting(std::string_view textKey) {
    Quillmere::progressShowWithStatusmaskType(xyr::localized(textKey));
}

void showPlainMessage(std::string_view textKey) {
    Quillmere::showMessageBoxWithCompletion({}, xyr::localized(textKey), xyr::localized("OK"));
}

void playButtonSound() {
    Quillmere::playEffect("buttonEffect");
}

}  // namespace Mahjong
