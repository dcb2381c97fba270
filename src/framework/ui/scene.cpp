/*
 * Runs the screens of the game: it builds a scene by name from the stored flow, replaces the
 * running one with it, and manages the one dialog that is current. The flow must be stored with
 * initializeSceneWorkFlow before sceneWithName can find an entry. A new scene reads its
 * configuration while it is built, becomes current on entering the stage, and builds its
 * "delayLoad" parts once the transition has finished. Dialogs come in through addDialog and stop
 * being current through retireCurrentDialog, whose callers then remove them at once or after a
 * delay.
 */
#include "framework/ui/scene.h"

#include <algorithm>

#include "engine/director.h"
#include "framework/bridge/device.h"
#include "framework/bridge/progress.h"
#include "framework/config/config_files_manager.h"
#include "framework/runtime/format_text.h"
#include "framework/ui/actions.h"

namespace Quillmere {
namespace {

constexpr float kDefaultFadeTime = 0.5f;

// Weak, so that remembering the scene does not keep it alive; the engine scene that holds it does.
engine::Weak<Scene> current;
ConfigTree sceneWorkFlow;

}  // namespace

REGISTER_CLASS(Scene);

// For "960x640" in a 1280 by 720 window the ratios are 1.333 and 1.125. The smaller one wins, the
// scene becomes 1080 by 720, and the offset is (640 - 540, 360 - 360) = (100, 0).
SceneFit fitScene(std::string_view sceneSize, engine::Size window) {
    const std::size_t cross = sceneSize.find_first_of("xX");
    if (cross == std::string_view::npos) return {};
    const engine::Size size{parseLeadingNumber<float>(sceneSize.substr(0, cross)),
                            parseLeadingNumber<float>(sceneSize.substr(cross + 1))};
    // Keeps the divisions below away from zero and the scale positive.
    if (size.width <= 0 || size.height <= 0) return {};

    const float scale = std::min(window.width / size.width, window.height / size.height);
    return {scale, window.center() - (size * scale).center()};
}

Scene* Scene::currentScene() {
    return current.get();
}

void Scene::initializeSceneWorkFlow(const ConfigTree& configuration) {
    sceneWorkFlow = configuration.child("sceneFlow");
}

engine::Ref<engine::Scene> Scene::sceneWithName(const std::string& name) {
    if (name.empty()) return nullptr;
    const ConfigTree& entry = sceneWorkFlow.child(name);
    // The name goes in with the configuration because initWithConfiguration already uses
    // sceneName(). The cast gives null when the entry builds a layer that is not a Scene.
    const auto scene = engine::refCast<Scene>(namedLayerWithConfiguration(name, entry));
    if (!scene) return nullptr;

    // Filled in after initialisation, so an override of initWithConfiguration still finds the
    // navigation and the previous scene's name empty.
    scene->navigation_ = entry.child("navigation");
    if (current) scene->previousSceneName_ = current->sceneName();
    auto root = engine::make<engine::Scene>();
    root->addChild(scene);
    return root;
}

engine::Ref<engine::Scene> Scene::transitionSceneWithParameter(const std::string& type,
                                                               const engine::Ref<engine::Scene>& scene,
                                                               const ConfigTree& parameters) {
    if (type != "fade") return nullptr;
    return engine::make<engine::FadeTransition>(parameters.get("time", kDefaultFadeTime), scene,
                                                parameters.color("color", engine::kBlack));
}

void Scene::navigate(const ConfigTree& entries, int index) {
    if (index < 0) return;
    const ConfigTree& entry = entries.at(index);
    engine::Ref<engine::Scene> next = sceneWithName(entry.text("name"));
    if (const std::string effect = entry.text("effect.type"); next && !effect.empty()) {
        // An effect that transitionSceneWithParameter does not know makes this null, and the
        // running scene then stays.
        next = transitionSceneWithParameter(effect, next, entry.child("effect/parameters"));
    }
    if (next) engine::director().replaceScene(next);
}

bool Scene::initWithConfiguration(const ConfigTree& configuration) {
    // Missing textures are reported, but initialisation goes on.
    if (configuration.child(getTextureNameInJson()).empty()) {
        progressDismissWithError(formatText("%1% not find textures,current textures head is [%2%],check it",
                                            sceneName(), getTextureNameInJson()));
    }
    if (!Layer::initWithConfiguration(configuration)) return false;
    // Kept because onTransitionFinished needs the whole tree again to decode its pictures ahead.
    configuration_ = configuration;
    delayLoad_ = configuration.child("delayLoad");
    dialogs_ = configuration.child("dialogs");

    // Worked out once, by the first scene to get here, and shared by all later ones.
    static const SceneFit fit = fitScene(configFile("loginAdapter").text("screen.scenesize"), engine::kDesignSize);
    // The offset is that of the lower-left corner, so the scene must scale about that corner.
    setAnchorPoint({});
    setPosition(fit.offset);
    setScale(fit.scale);
    return true;
}

bool Scene::showDialog(const std::string& name) {
    return showDialog(name, ownDialogHandler());
}

bool Scene::showDialog(const std::string& name, const Dialog::Handler& handler) {
    if (isDialogShowing()) return false;
    const engine::Ref<Dialog> dialog = addDialog(name);
    // The dialog is already a child and current when it is shown. The local reference keeps it
    // alive even if it is closed during this call.
    if (dialog) dialog->show(handler);
    return dialog != nullptr;
}

bool Scene::showDialog(const std::string& name, int first, bool second, int third) {
    return showDialog(name, ownDialogHandler(), first, second, third);
}

bool Scene::showDialog(const std::string& name, const Dialog::Handler& handler, int first, bool second, int third) {
    closeCurrentDialog();
    const engine::Ref<Dialog> dialog = addDialog(name);
    if (dialog) dialog->show(handler, first, second, third);
    return dialog != nullptr;
}

Dialog::Handler Scene::ownDialogHandler() {
    // The lambda holds a bare pointer to this scene, so the guard ties the handler to the scene's
    // lifetime.
    return engine::whileAlive(
        this, [this](const std::string& dialogName, const std::string& button) { onDialogHandle(dialogName, button); });
}

engine::Ref<Dialog> Scene::addDialog(const std::string& name) {
    // In "dialogs" the key is the dialog's name and the value is its configuration file.
    const auto entry = std::ranges::find(dialogs_, name, &ConfigTree::key);
    if (entry == dialogs_.end()) return nullptr;
    auto dialog = engine::refCast<Dialog>(namedLayerOfFile(name, entry->value()));
    if (!dialog) return nullptr;

    addChild(dialog, 0);
    // This assignment does not take a former dialog off the scene, so both kinds of showDialog
    // deal with that one before they call addDialog.
    currentDialog_ = dialog;
    willShowDialog();
    return dialog;
}

void Scene::closeCurrentDialog() {
    if (const engine::Ref<Dialog> dialog = retireCurrentDialog()) removeChild(dialog);
}

// During the delay the dialog is still a child of the scene but no longer current, so
// isDialogShowing() is false and another dialog can already be shown.
void Scene::closeCurrentDialogWithDuration(float seconds) {
    if (const engine::Ref<Dialog> dialog = retireCurrentDialog()) {
        runAction(ActionRemoveChild::actionWithDuration(seconds, dialog));
    }
}

// Ends the dialog's time as the current one but leaves it among the children. The returned
// reference keeps it alive through the hook and close(), and lets the caller decide when to remove
// it.
engine::Ref<Dialog> Scene::retireCurrentDialog() {
    engine::Ref<Dialog> dialog = currentDialog_;
    if (!dialog) return nullptr;
    willCloseDialog();
    dialog->close();
    // Either call may have put another dialog in its place.
    if (currentDialog_ == dialog) currentDialog_.reset();
    return dialog;
}

// Acts on whichever dialog is current, without comparing the name. Other buttons do nothing here
// and are left to overrides.
void Scene::onDialogHandle(const std::string&, const std::string& button) {
    if (!currentDialog_) return;
    if (button == kCancelTag || button == kCloseTag) {
        closeCurrentDialog();
    } else if (button == kDelayCloseTag) {
        // The delay is read from the dialog before the call retires it.
        closeCurrentDialogWithDuration(currentDialog_->getDelayCloseTime());
    }
}

void Scene::onEnter() {
    Layer::onEnter();
    current = this;
}

void Scene::onTransitionFinished() {
    Layer::onTransitionFinished();
    createObjectsFromConfiguration(delayLoad_.child("objects"));
    createSubLayersFromConfiguration(delayLoad_.child("layers"));
    // A dialog, which opens at a touch and is drawn in the next frame, and what the scene shows later in its sheets
    // leave no time to decode their pictures when they come. The dialogs go first: the room for pictures decoded
    // ahead may not hold all of the scene's pages, of which some are never shown.
    std::vector<ConfigTree> layers;
    // A dialog's file that is missing is recorded when the dialog is asked for, not here.
    for (const ConfigTree& dialog : dialogs_) {
        if (const ConfigTree* file = configFileIfAny(dialog.value())) layers.push_back(*file);
    }
    layers.push_back(configuration_);
    decodeTexturesAhead(layers);
}

void Scene::onExit() {
    // The base goes first, so currentScene() can still answer this scene while its children are
    // being removed.
    Layer::onExit();
    // In a fade the successor has entered already.
    if (current.get() == this) current.reset();
}

}  // namespace Quillmere
