#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/host/offscreen.h"
#include "engine/input.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "support/harness/temporary_folder.h"

namespace support {

/// Runs the engine without a display, on a virtual clock and with a data folder of its own. One at a time. It leaves
/// the package folder as it found it.
class Harness {
public:
    /// Noon UTC on 15 January 2025, where the wall clock starts.
    static constexpr double kStartTime = 1'736'942'400;
    static constexpr float kPatienceSeconds = 30;

    /// Without a data folder it uses a temporary one.
    explicit Harness(const std::string& dataFolder = {});
    Harness(const Harness&) = delete;
    virtual ~Harness();

    /// Puts a node on the stage in a scene of its own and runs one frame.
    template <class T>
    engine::Ref<T> show(engine::Ref<T> node) {
        showInScene(node);
        return node;
    }

    void step(int frames = 1);
    void run(float seconds);
    /// Steps until the condition holds. False when it has not within that much game time.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);
    /// Called before every frame; the place to serve sockets or to wait for another thread.
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

    /// Waits until a button of that name is on show and at rest, and the last tap is long enough ago for this one to
    /// count, then taps it. False when no such button came in that much game time.
    bool tap(std::string_view buttonName, float seconds = 5);
    /// Down, one frame, up, one frame.
    void tap(engine::Point point);
    void drag(engine::Point from, engine::Point to, float seconds = 0.2f);
    void pressBack() { press(engine::Key::Back); }
    void press(engine::Key key);
    void type(std::string_view text);

    /// The visible nodes of the running scene and the overlay, in drawing order, wherever they stand.
    std::vector<engine::Node*> visibleNodes() const;
    template <class T>
    std::vector<T*> visible() const {
        std::vector<T*> found;
        for (engine::Node* node : visibleNodes()) {
            if (auto* wanted = dynamic_cast<T*>(node)) found.push_back(wanted);
        }
        return found;
    }
    /// The frontmost visible node of a class and, if one is given, of that name; or null.
    template <class T = engine::Node>
    T* find(std::string_view name = {}) const {
        T* found = nullptr;
        for (T* node : visible<T>()) {
            if (name.empty() || static_cast<engine::Node*>(node)->name() == name) found = node;
        }
        return found;
    }

    /// The visible, enabled buttons whose centre is in the window. A dialog may still cover them.
    std::vector<engine::MenuItem*> buttons() const;
    /// The frontmost of those with that name, or null.
    engine::MenuItem* button(std::string_view name) const;
    /// The texts and the frame names that are visible, not transparent, and at least partly in the window.
    std::vector<std::string> texts() const;
    std::vector<std::string> frames() const;
    bool showsText(std::string_view part) const;
    bool showsFrame(std::string_view name) const;

    /// The file names, without folder and extension, of the sounds played so far and of those still looping.
    const std::vector<std::string>& soundsPlayed() const { return soundsPlayed_; }
    std::vector<std::string> soundsLooping() const;
    /// Those that were told to stop, whether or not they were still to be heard.
    const std::vector<std::string>& soundsStopped() const { return soundsStopped_; }

    /// Draws the stage with `scale` pixels to a design point.
    const engine::Offscreen& picture(int scale = 1);
    bool savePng(const std::string& path, int scale = 1) { return picture(scale).savePng(path); }

private:
    void showInScene(const engine::Ref<engine::Node>& node);
    void hear(const engine::audio::Event& event);

    TemporaryFolder temporaryFolder_;
    std::string packageFolder_;
    std::function<void()> frameHook_;
    double lastTapTime_ = 0;
    std::string lastTapped_;
    std::vector<std::string> soundsPlayed_;
    std::vector<std::string> soundsStopped_;
    std::map<engine::audio::EffectId, std::string> played_;
    std::map<engine::audio::EffectId, std::string> loops_;
    std::map<int, engine::Offscreen> pictures_;
};

}  // namespace support
