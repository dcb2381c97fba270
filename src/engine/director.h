#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene.h"

namespace engine {

/// What the engine tells the program that it runs.
class Application {
public:
    virtual ~Application() = default;

    /// Sets the program up and gives the director its first scene. False when it cannot start.
    virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// Owns the stage and runs the frames. A window, a Java shell or a test drives it through `tick` and `draw`.
class Director {
public:
    Director();

    /// Keeps the application and answers what its `onLaunch` does.
    bool launch(std::unique_ptr<Application> application);
    bool isLaunched() const { return application_ != nullptr; }
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground_; }

    /// Puts a scene, or a `FadeTransition` to one, on the stage in the next frame. Also for the first scene.
    void replaceScene(Ref<Scene> scene);
    /// During a fade, the scene that is coming.
    Scene* runningScene() const { return scene_; }
    /// In the first half of a fade, while the old scene is still drawn, the one that is coming.
    Scene* sceneToCome() const { return fadePhase() < 0 ? scene_.get() : nullptr; }
    /// Whether a replacement is waiting or a fade is under way.
    bool isChangingScene() const { return nextScene_ || fade_; }
    /// Always running, and drawn above every scene: the place for the shell's views.
    Node& overlay() { return *overlay_; }

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    std::uint64_t frameCount() const { return frameCount_; }

    /// While paused, a frame runs no actions and no timers.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// Asks whoever drives the frames to stop: the player has quit.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// One frame without its drawing: scene change, actions, per-frame callbacks, timers, release pool, saving.
    void tick(float elapsed);
    /// The same with the time that the clock has counted since the last such frame.
    void tickByClock();
    void draw(Canvas& canvas);
    /// Makes whatever draws forget its copies of the textures, as is needed after losing a graphics context.
    void reloadTextures() { ++textureGeneration_; }
    unsigned textureGeneration() const { return textureGeneration_; }

    /// Takes everything off the stage, stops every timer, saves, and is as new.
    void shutDown();

private:
    /// From -1 at the start of a fade through 0, where the colour hides everything, to 1 at its end.
    float fadePhase() const;
    void startSceneChange();
    void advanceFade(float elapsed);
    void finishFade();
    static void dismiss(Ref<Scene>& scene);

    std::unique_ptr<Application> application_;
    Ref<Scene> scene_;
    Ref<Scene> nextScene_;
    Ref<Scene> leavingScene_;
    Ref<FadeTransition> fade_;
    float fadeElapsed_ = 0;
    Ref<Node> overlay_;
    float frameInterval_;
    double lastTickTime_ = 0;
    std::uint64_t frameCount_ = 0;
    unsigned textureGeneration_ = 0;
    bool paused_ = false;
    bool ended_ = false;
    bool inBackground_ = false;
};

Director& director();

/// A plain message with one button and no answer, shown by the host; without a host it goes to standard error.
void showMessageBox(const std::string& message, const std::string& title);
void setMessageBoxPresenter(std::function<void(const std::string& message, const std::string& title)> presenter);

}  // namespace engine
