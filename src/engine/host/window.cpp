/*
 * Opens the game's window and runs its main loop. Each round of `run` empties SDL's event queue,
 * lets the director advance, draws and shows the frame, then sleeps until the next one is due.
 * Mouse events are turned into design points and go with keys and text to `input()`, while
 * closing, minimising and lost textures concern `director()`. In the other direction,
 * `followTextEntry` tells SDL where the game is taking text. All of it shares one `Parts`, which
 * `open` must fill completely before a `Window` is made.
 */
#include "engine/host/window.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/clock.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr float kPreferredScale = 1.5f;
constexpr float kSmallestScale = 0.5f;
constexpr float kShareOfScreen = 0.9f;
constexpr double kMillisecondsPerSecond = 1000;

/// Keeps SDL's video running.
struct Video {
    Video() : started(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    Video(const Video&) = delete;
    ~Video() {
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    const bool started;
};

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left alone, SDL falls back on a driver that shows nothing.
void chooseVisibleDrivers() {
    // SDL tries the listed drivers from left to right, so Wayland is used only where X11 cannot
    // start. A driver the user has named is left alone.
    if (!isSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
}

Size startingSize() {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kDesignSize;
    // The larger window is chosen only if it fits in nine tenths of the usable screen. On a screen
    // 1.6 times the design size this gives 0.9 * 1.6 = 1.44, below 1.5, so the window opens at
    // scale 1; from about 1.67 times it opens at 1.5.
    const float fitting = kShareOfScreen * std::min(screen.w / kDesignSize.width, screen.h / kDesignSize.height);
    return kDesignSize * (fitting >= kPreferredScale ? kPreferredScale : 1);
}

std::optional<Key> keyOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return key.mod & KMOD_SHIFT ? Key::BackTab : Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    default: return std::nullopt;
    }
}

void handleKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        if (const Handle<char, SDL_free> text{SDL_GetClipboardText()}) input().textTyped(text.get());
    }
    const std::optional<Key> key = keyOf(event.keysym);
    // Holding a key down repeats Tab and Backspace, but a held Back or Enter counts once, so that
    // it does not go on to act on whatever the first press brought up.
    const bool actsOnce = key == Key::Back || key == Key::Enter;
    if (key && !(event.repeat && actsOnce)) input().keyPressed(*key);
}

void handleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) director().enterBackground();
    // A minimised window can come back maximised as well as restored, so either event ends the
    // background.
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
        director().enterForeground();
}

}  // namespace

struct Window::Parts {
    /// On a high-density screen a window has more pixels than the units in which the mouse moves.
    float pixelsPerUnit() const {
        int units = 0;
        int pixels = 0;
        SDL_GetWindowSize(window.get(), &units, nullptr);
        SDL_GetRendererOutputSize(output.get(), &pixels, nullptr);
        // A window 800 units wide with 1600 pixels of output gives 2. A width of zero gives 1
        // instead of a division by zero.
        return units > 0 ? static_cast<float>(pixels) / units : 1;
    }

    Point toDesign(int x, int y) const { return renderer->toDesign(Point{x, y} * pixelsPerUnit()); }

    // Destroyed in reverse order: the renderers go before the window, and SDL's video is shut down
    // last, when nothing depends on it any more.
    Video video;
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Handle<SDL_Renderer, SDL_DestroyRenderer> output;
    std::optional<Renderer> renderer;
    Rect textEntryArea;
};

std::unique_ptr<Window> Window::open(const std::string& title, const std::string& iconPath, std::string& error) {
    // The hints come before `Parts` is made, because its `Video` member starts SDL's video, which
    // is when the driver is chosen.
    chooseVisibleDrivers();
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also reaches the game as a touch, instead of
    // being used up by the change of focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    auto parts = std::make_unique<Parts>();
    if (parts->video.started) {
        const Size size = startingSize();
        // Hidden for now, because making a renderer may replace the window with another.
        parts->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                             size.height,
                                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    }
    if (parts->window) parts->output.reset(SDL_CreateRenderer(parts->window.get(), -1, 0));
    // One check covers video, window and renderer: each step is skipped when the one before it
    // failed, so SDL's last error still names the cause. Returning here releases whatever was
    // made.
    if (!parts->output) {
        error = SDL_GetError();
        return nullptr;
    }
    const Size smallest = kDesignSize * kSmallestScale;
    SDL_SetWindowMinimumSize(parts->window.get(), smallest.width, smallest.height);
    // A picture that cannot be loaded is no error; the window simply keeps its default icon.
    if (const Handle<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(files::fullPath(iconPath).c_str())}) {
        SDL_SetWindowIcon(parts->window.get(), icon.get());
    }
    parts->renderer.emplace(parts->output.get());
    SDL_ShowWindow(parts->window.get());
    // SDL may start with text input switched on. It stays off until `followTextEntry` finds a
    // place where text is entered.
    SDL_StopTextInput();
    return std::make_unique<Window>(std::move(parts));
}

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

Window::~Window() = default;

void Window::run() {
    double nextFrame = Clock::monotonic();
    while (!director().hasEnded()) {
        handleEvents();
        // In the background events are still read, or the one that restores the window would never
        // be seen.
        if (!director().isInBackground()) {
            director().tickByClock();
            present();
        }
        const double finished = Clock::monotonic();
        // Frames are due at fixed steps, so the fraction of a millisecond cut off below does not
        // add up. With a step of 0.02 s, a frame due at 10.00 and finished at 10.005 sleeps about
        // 15 ms. One finished at 10.03 moves the schedule to 10.03 and does not sleep: lost time
        // is not made up by a burst of frames, and the delay cannot become negative.
        nextFrame = std::max(nextFrame + director().frameInterval(), finished);
        SDL_Delay(static_cast<Uint32>((nextFrame - finished) * kMillisecondsPerSecond));
    }
}

void Window::handleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::present() {
    followTextEntry();
    parts_->renderer->drawFrame();
    SDL_RenderPresent(parts_->output.get());
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: director().end(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window); break;
    // The graphics device has lost its textures, so they have to be made again before they can be
    // drawn.
    case SDL_RENDER_DEVICE_RESET: director().reloadTextures(); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchBegan(parts_->toDesign(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // Moving the mouse without the left button held is no touch.
        if (event.motion.state & SDL_BUTTON_LMASK) input().touchMoved(parts_->toDesign(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchEnded(parts_->toDesign(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL: input().wheelTurned(event.wheel.y); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_TEXTINPUT: input().textTyped(event.text.text); break;
    case SDL_TEXTEDITING: input().textComposed(event.edit.text); break;
    }
}

void Window::followTextEntry() {
    const Rect area = input().textEntryArea();
    // Runs before every frame, but speaks to SDL only when the area has changed.
    if (std::exchange(parts_->textEntryArea, area) == area) return;
    if (area.isEmpty()) return SDL_StopTextInput();
    // SDL wants the rectangle in window units, the reverse of `Parts::toDesign`: at 2 pixels per
    // unit, pixel 300 becomes unit 150.
    const float unitsPerPixel = 1 / parts_->pixelsPerUnit();
    const Rect units = parts_->renderer->toPixels().then({.a = unitsPerPixel, .d = unitsPerPixel}).apply(area);
    const SDL_Rect rect{static_cast<int>(units.minX()), static_cast<int>(units.minY()),
                        static_cast<int>(units.size.width), static_cast<int>(units.size.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

}  // namespace engine
