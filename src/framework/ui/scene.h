#pragma once

#include <string>
#include <string_view>

#include "engine/scene.h"
#include "framework/ui/dialog.h"

namespace Quillmere {

/// How a scene of some size is placed to fill as much of the window as it can, centred.
struct SceneFit {
    float scale = 1;
    engine::Point offset;
};

/// The fit of a size written as "960x640"; the neutral one for any other text.
SceneFit fitScene(std::string_view sceneSize, engine::Size window);

/// A screen: the root layer of an engine scene, with its "dialogs" and its place in the scene flow.
class Scene : public Layer {
public:
    /// The scene that entered the stage last; null once it has left.
    static Scene* currentScene();

    /// Keeps the "sceneFlow" of the start-up configuration.
    static void initializeSceneWorkFlow(const ConfigTree& configuration);
    /// A new engine scene holding the flow's scene of that name; null if there is none.
    static engine::Ref<engine::Scene> sceneWithName(const std::string& name);
    /// The transition to `scene`; null for a type other than "fade".
    static engine::Ref<engine::Scene> transitionSceneWithParameter(const std::string& type,
                                                                   const engine::Ref<engine::Scene>& scene,
                                                                   const ConfigTree& parameters);

    bool initWithConfiguration(const ConfigTree& configuration) override;

    /// The scene's name in the flow.
    const std::string& sceneName() const { return name(); }
    /// The name of the scene that was current when this one was built, or empty.
    const std::string& previousSceneName() const { return previousSceneName_; }

    /// Move to an entry of "navigation.nextScenes" or "navigation.previousScene"; nothing if there is no such entry.
    void navigateToNextScene(int index) { navigate(navigation_.child("nextScenes"), index); }
    void navigateBack(int index) { navigate(navigation_.child("previousScene"), index); }

    /// False while another dialog shows, or if the name builds no dialog. The default handler is `onDialogHandle`.
    bool showDialog(const std::string& name);
    bool showDialog(const std::string& name, const Dialog::Handler& handler);
    /// These forms close the dialog on show first, and hand the three values to the new one's `show`.
    bool showDialog(const std::string& name, int first, bool second, int third);
    bool showDialog(const std::string& name, const Dialog::Handler& handler, int first, bool second, int third);

    bool isDialogShowing() const { return currentDialog_ != nullptr; }
    /// Null if no dialog shows or it is not a `T`.
    template <class T = Dialog>
    T* currentDialog() const {
        return dynamic_cast<T*>(currentDialog_.get());
    }
    /// Empty if no dialog shows.
    std::string currentDialogName() const { return currentDialog_ ? currentDialog_->dialogName() : std::string(); }

    void closeCurrentDialog();
    /// The dialog stops being current at once, and leaves the scene after so many seconds.
    void closeCurrentDialogWithDuration(float seconds);

    /// Closes the dialog on "cancel", "close" and "delayclose".
    virtual void onDialogHandle(const std::string& dialogName, const std::string& button);

protected:
    // In both hooks the dialog concerned is the current one.
    virtual void willShowDialog() {}
    virtual void willCloseDialog() {}

    void onEnter() override;
    /// Builds the "objects" and "layers" of "delayLoad".
    void onTransitionFinished() override;
    void onExit() override;

private:
    static void navigate(const ConfigTree& entries, int index);
    Dialog::Handler ownDialogHandler();
    engine::Ref<Dialog> addDialog(const std::string& name);
    engine::Ref<Dialog> retireCurrentDialog();

    std::string previousSceneName_;
    ConfigTree navigation_;
    ConfigTree configuration_;
    ConfigTree dialogs_;
    ConfigTree delayLoad_;
    engine::Ref<Dialog> currentDialog_;
};

}  // namespace Quillmere
