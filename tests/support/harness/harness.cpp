/*
 * Drives the engine one frame at a time and records what it shows and plays. Time passes only in
 * step, which the waits and the input methods all go through, so the virtual clock and the
 * director stay together. Queries walk the visible nodes afresh on each call, in drawing order,
 * and the last match is therefore the frontmost. Sounds arrive separately, through an audio
 * listener that lasts from the constructor to the destructor.
 */
#include "support/harness/harness.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/missing.h"
#include "engine/user_defaults.h"

namespace support {
namespace {

using namespace engine;

constexpr Rect kWindow{{}, kDesignSize};
// A little more than buttons demand between any two presses, and between two presses of the same one.
constexpr double kGapBetweenTaps = 0.35;
constexpr double kGapBetweenTapsOfOneButton = 0.65;
/// A button that moves less than this in a frame is at rest, as far as a finger is concerned.
constexpr float kRestingSpeed = 3;

// Rounds up to whole frames. The 0.01 absorbs float error: at 60 frames a second, 0.2 s may come
// to 12.0001 frames and must still give 12, not 13. Zero seconds give no frame.
int framesIn(float seconds) {
    return static_cast<int>(std::ceil(seconds / director().frameInterval() - 0.01f));
}

// A hidden node hides its whole subtree. The split into children behind and in front relies on
// children() being sorted by z-order.
void collectVisible(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;
    // Children behind their parent are drawn before it.
    auto child = node->children().begin();
    for (; child != node->children().end() && (*child)->zOrder() < 0; ++child) collectVisible(*child, nodes);
    nodes.push_back(node);
    for (; child != node->children().end(); ++child) collectVisible(*child, nodes);
}

bool canBeSeen(const Node& node) {
    return node.opacity() > 0 && node.worldBoundingBox().intersects(kWindow);
}

void useDataFolder(const std::string& folder) {
    files::setWritableFolder(folder);
    // Opened after the folder is set, because the path is read back from there.
    userDefaults().open(files::writableFolder());
}

}  // namespace

Harness::Harness(const std::string& dataFolder) : packageFolder_(files::packageFolder()) {
    Clock::useVirtual(kStartTime);
    clearMissingResources();
    useDataFolder(dataFolder.empty() ? temporaryFolder_.path() : dataFolder);
    audio::setListener([this](const audio::Event& event) { hear(event); });
}

// The director goes down first, while the listener, the virtual clock and the test's data folder
// are still in place for whatever the shutdown sets off. The listener holds `this`, so it must be
// removed before the members go.
Harness::~Harness() {
    director().shutDown();
    audio::setListener(nullptr);
    useDataFolder({});
    files::setPackageFolder(packageFolder_);
    Clock::useSystem();
}

void Harness::showInScene(const Ref<Node>& node) {
    const auto scene = make<Scene>();
    scene->addChild(node);
    director().replaceScene(scene);
    step();
}

void Harness::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The hook runs before the clock moves, so what it delivers is there for this frame's
        // tick.
        if (frameHook_) frameHook_();
        Clock::advance(director().frameInterval());
        director().tick(director().frameInterval());
    }
}

void Harness::run(float seconds) {
    step(framesIn(seconds));
}

bool Harness::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. One that already
    // holds costs no time, and zero seconds still give it one look.
    for (int frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

bool Harness::tap(std::string_view buttonName, float seconds) {
    // These waiting frames are not taken from `seconds`. Taps at a point and drags also move
    // lastTapTime_, but leave lastTapped_ alone.
    const double earliest = lastTapTime_ + (buttonName == lastTapped_ ? kGapBetweenTapsOfOneButton : kGapBetweenTaps);
    while (Clock::monotonic() < earliest) step();
    std::optional<Point> center;
    const auto isReady = [&] {
        const MenuItem* item = director().isChangingScene() ? nullptr : button(buttonName);
        // Keeps this frame's centre and compares it with that of the frame before. A button that
        // vanishes, or a scene change, clears the centre, so two sightings in a row are needed
        // again.
        const auto before =
            std::exchange(center, item ? std::optional(item->worldBoundingBox().center()) : std::nullopt);
        return center && before && (*center - *before).length() < kRestingSpeed;
    };
    // The first look can never succeed, having nothing to compare with. The extra frame allows the
    // second look even when `seconds` is 0.
    if (!runUntil(isReady, seconds + director().frameInterval())) return false;
    tap(*center);
    lastTapped_ = buttonName;
    return true;
}

void Harness::tap(Point point) {
    drag(point, point, 0);
}

void Harness::drag(Point from, Point to, float seconds) {
    input().touchBegan(from);
    step();
    const int moves = framesIn(seconds);
    // The last move lands exactly on `to`: four moves from 0 to 100 go to 25, 50, 75 and 100. A
    // tap has no moves, so the division by `moves` is never reached with 0.
    for (int move = 1; move <= moves; ++move) {
        input().touchMoved(from + (to - from) * (static_cast<float>(move) / moves));
        step();
    }
    input().touchEnded(to);
    // Taken at the release, before the closing frame, so that frame counts towards the gap before
    // the next tap.
    lastTapTime_ = Clock::monotonic();
    step();
}

void Harness::press(Key key) {
    input().keyPressed(key);
    step();
}

void Harness::type(std::string_view text) {
    input().textTyped(text);
    step();
}

std::vector<Node*> Harness::visibleNodes() const {
    std::vector<Node*> nodes;
    collectVisible(director().runningScene(), nodes);
    // The overlay comes after the scene, so its nodes count as being in front.
    collectVisible(&director().overlay(), nodes);
    return nodes;
}

std::vector<MenuItem*> Harness::buttons() const {
    std::vector<MenuItem*> items = visible<MenuItem>();
    std::erase_if(items, [](const MenuItem* item) {
        const Rect box = item->worldBoundingBox();
        return !item->isEnabled() || box.isEmpty() || !kWindow.contains(box.center());
    });
    return items;
}

MenuItem* Harness::button(std::string_view name) const {
    const std::vector<MenuItem*> items = buttons();
    // Searches backwards, since the last button drawn is the frontmost.
    const auto item = std::ranges::find(items.rbegin(), items.rend(), name, &Node::name);
    return item == items.rend() ? nullptr : *item;
}

std::vector<std::string> Harness::texts() const {
    std::vector<std::string> found;
    for (const Label* label : visible<Label>()) {
        if (!label->text().empty() && canBeSeen(*label)) found.push_back(label->text());
    }
    return found;
}

std::vector<std::string> Harness::frames() const {
    std::vector<std::string> found;
    for (const Sprite* sprite : visible<Sprite>()) {
        if (canBeSeen(*sprite)) found.push_back(sprite->frameName());
    }
    return found;
}

bool Harness::showsText(std::string_view part) const {
    return std::ranges::any_of(texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

bool Harness::showsFrame(std::string_view name) const {
    return std::ranges::count(frames(), name) > 0;
}

void Harness::hear(const audio::Event& event) {
    if (event.kind == audio::Event::Kind::Stopped) {
        loops_.erase(event.effect);
        // An effect stays in played_ until it is told to stop, even if it has long since ended. An
        // unknown effect, or a second stop, extracts nothing and is not noted.
        if (const auto stopped = played_.extract(event.effect)) soundsStopped_.push_back(stopped.mapped());
        return;
    }
    // A path such as "sounds/win.mp3" is noted as "win".
    soundsPlayed_.push_back(std::filesystem::path(event.path).stem().string());
    played_[event.effect] = soundsPlayed_.back();
    if (event.kind == audio::Event::Kind::Looped) loops_[event.effect] = soundsPlayed_.back();
}

std::vector<std::string> Harness::soundsLooping() const {
    std::vector<std::string> names;
    for (const auto& [effect, name] : loops_) names.push_back(name);
    return names;
}

const Offscreen& Harness::picture(int scale) {
    // One surface is kept for each scale and drawn over. The returned reference stays valid, but
    // its picture changes with the next call for the same scale.
    Offscreen& offscreen = pictures_.try_emplace(scale, kDesignSize * scale).first->second;
    offscreen.draw();
    return offscreen;
}

}  // namespace support
