#pragma once

#include <memory>
#include <string>

union SDL_Event;

namespace engine {

/// A resizable window that shows the stage and feeds it the mouse as the finger and Esc as the back key.
/// Minimising it sends the game to the background.
class Window {
public:
    /// Null when there is no display, with the reason in `error`. `iconPath` is a picture of the package.
    static std::unique_ptr<Window> open(const std::string& title, const std::string& iconPath, std::string& error);

    struct Parts;
    explicit Window(std::unique_ptr<Parts> parts);
    ~Window();

    /// Runs frames at the director's rate until the game ends or the window is closed.
    void run();

private:
    void handleEvents();
    void present();
    void handle(const SDL_Event& event);
    void followTextEntry();

    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
