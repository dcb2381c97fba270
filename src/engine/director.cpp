/*
 * Runs the frames and moves scenes on and off the stage. A replacement only waits in `nextScene_`
 * until the next tick, which either swaps it in at once or starts a fade, with the old scene kept
 * in `leavingScene_` until the fade ends. Drawing derives from the same fade state which of the
 * two scenes to show and how dense the veil over it is. Scenes that were on the stage leave it
 * through `dismiss`, which puts off their release until the pool is drained.
 */
#include "engine/director.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/clock.h"
#include "engine/http/http_client.h"
#include "engine/input.h"
#include "engine/render/picture_store.h"
#include "engine/texture.h"
#include "engine/user_defaults.h"

namespace engine {
namespace {

constexpr float kDefaultFrameInterval = 0.025f;
/// A longer gap between frames, as after the background or a suspended machine, counts as this long.
constexpr double kLongestFrame = 0.25;

std::function<void(const std::string&, const std::string&)> messageBoxPresenter;

/// Draws nothing, and notes the textures that would be drawn, seen or not.
class TextureList final : public Canvas {
public:
    void stamp(const Transform&, const Stamp& stamp) override {
        // Compares by pointer, so a texture that is stamped many times is listed once.
        if (std::ranges::find(textures, stamp.texture, &Ref<Texture>::get) == textures.end()) {
            textures.emplace_back(stamp.texture);
        }
    }
    void fill(const Transform&, const Rect&, Color4, Color4) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}

    std::vector<Ref<Texture>> textures;
};

/// The textures that the scene draws as it stands.
std::vector<Ref<Texture>> texturesDrawnBy(Scene& scene) {
    TextureList list;
    scene.visit(list, {});
    // Callers may want only this side effect: `startSceneChange` drops the returned list.
    for (const Ref<Texture>& texture : list.textures) texture->decodeSoon();
    return std::move(list.textures);
}

}  // namespace

Director::Director() : overlay_(make<Node>()), frameInterval_(kDefaultFrameInterval) {
    overlay_->setContentSize(kDesignSize);
    overlay_->enter();
}

bool Director::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    // `application_` is set before this call, so `isLaunched` already holds inside `onLaunch`, and
    // it stays set even when the answer is false.
    const bool launched = application_->onLaunch();
    // Nothing is on show yet, so this is the time to make the first scene's pictures, all at once.
    if (nextScene_ && PictureFile::isDecodingAhead()) {
        for (const Ref<Texture>& texture : texturesDrawnBy(*nextScene_)) texture->pixels();
    }
    return launched;
}

void Director::enterBackground() {
    if (std::exchange(inBackground_, true)) return;
    input().touchCancelled();
    // The application hears of it before the flush, so that what it stores in the user defaults
    // now is saved too.
    if (application_) application_->onBackground();
    userDefaults().flush();
}

void Director::enterForeground() {
    if (std::exchange(inBackground_, false) && application_) application_->onForeground();
}

void Director::replaceScene(Ref<Scene> scene) {
    // Null is ignored, and a second call before the next tick replaces the first.
    if (scene) nextScene_ = std::move(scene);
}

void Director::tick(float elapsed) {
    ++frameCount_;
    // Stands outside the pause check: a paused game still changes scenes, though a fade then
    // stands still until it resumes.
    if (nextScene_) startSceneChange();
    if (!paused_) {
        Node::advanceAllActions(elapsed);
        runScheduledCalls(elapsed);
        if (fade_) advanceFade(elapsed);
    }
    drainReleasePool();
    audio::decodeNext();
    userDefaults().flushIfDue();
}

void Director::tickByClock() {
    const double now = Clock::monotonic();
    // A gap of 10 s counts as 0.25 s, and a clock that steps back counts as no time.
    tick(static_cast<float>(std::clamp(now - std::exchange(lastTickTime_, now), 0.0, kLongestFrame)));
}

void Director::startSceneChange() {
    // A fade still under way must end first, or its `leavingScene_` would be overwritten without
    // `exit` and `cleanup`.
    if (fade_) finishFade();
    input().touchCancelled();
    // Emptied before `enter` runs, so a replacement asked for from there is kept for the next
    // frame.
    const Ref<Scene> next = std::exchange(nextScene_, nullptr);
    fade_ = refCast<FadeTransition>(next);
    if (fade_) {
        fadeElapsed_ = 0;
        input().confineTo(overlay_);
        leavingScene_ = std::exchange(scene_, fade_->next());
    } else {
        dismiss(scene_);
        scene_ = next;
    }
    if (!scene_) return;
    scene_->enter();
    // Half the fade is time to decode what the new scene shows.
    if (fade_) texturesDrawnBy(*scene_);
    if (!fade_) scene_->finishTransition();
}

void Director::advanceFade(float elapsed) {
    fadeElapsed_ += elapsed;
    // The tolerance keeps rounding in the summed frame times from costing the fade an extra frame.
    if (fadeElapsed_ + kTimeTolerance >= fade_->duration()) finishFade();
}

void Director::finishFade() {
    // Cleared first, so that `finishTransition` finds the fade gone and the input free again.
    fade_.reset();
    input().confineTo(nullptr);
    dismiss(leavingScene_);
    if (scene_) scene_->finishTransition();
}

void Director::dismiss(Ref<Scene>& scene) {
    if (!scene) return;
    scene->exit();
    scene->cleanup();
    keepUntilFrameEnd(std::exchange(scene, nullptr));
}

float Director::fadePhase() const {
    // A fade of 1 s has phase -0.5 after 0.25 s. Without a fade, or with one of no length, the
    // answer is 1, which selects `scene_` and avoids dividing by zero.
    return fade_ && fade_->duration() > 0 ? 2 * fadeElapsed_ / fade_->duration() - 1 : 1;
}

void Director::draw(Canvas& canvas) {
    const float phase = fadePhase();
    if (Scene* shown = phase < 0 ? leavingScene_ : scene_) shown->visit(canvas, {});
    if (fade_) {
        // At phase -0.5 the veil has opacity 127 over the leaving scene; at 0 it is opaque, which
        // hides the switch to the new one.
        const Color4 veil = withOpacity(fade_->through(), static_cast<std::uint8_t>(kOpaque * (1 - std::abs(phase))));
        canvas.fill({}, {{}, kDesignSize}, veil, veil);
    }
    overlay_->visit(canvas, {});
}

void Director::shutDown() {
    input().touchCancelled();
    input().confineTo(nullptr);
    fade_.reset();
    dismiss(leavingScene_);
    dismiss(scene_);
    nextScene_.reset();
    overlay_->removeAllChildren();
    overlay_->cleanup();
    cancelScheduledCalls();
    // The pool is drained while the application still exists, since dismissed scenes are let go
    // here. The user defaults are flushed last, to catch what either stores on its way out.
    drainReleasePool();
    application_.reset();
    HttpClient::shared().stop();
    userDefaults().flush();
    paused_ = ended_ = inBackground_ = false;
}

Director& director() {
    // Never destroyed: a host that exits without `shutDown` must not run the game's code on what exit has left.
    static union Immortal {
        // A union does not destroy its members, so with the empty destructor below `~Director` is
        // not run at exit.
        Director director;
        Immortal() : director() {}
        ~Immortal() {}
    } instance;
    return instance.director;
}

void showMessageBox(const std::string& message, const std::string& title) {
    if (messageBoxPresenter) return messageBoxPresenter(message, title);
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
}

void setMessageBoxPresenter(std::function<void(const std::string&, const std::string&)> presenter) {
    messageBoxPresenter = std::move(presenter);
}

}  // namespace engine
