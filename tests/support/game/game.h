#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/desktop_shell.h"
#include "engine/host/browser.h"
#include "support/harness/harness.h"

namespace support {

/// The whole game with the desktop shell, headless. The game starts once in a process, so a test program with more
/// than one case links `support_game_main`, which gives each case a process of its own as CTest does.
class Game : public Harness {
public:
    using Harness::Harness;
    ~Game() override;

    /// Stores an offline player, as if the create-user form had been filled in on an earlier day.
    void createPlayer(const std::string& name = "小明", int sex = 1);

    /// Installs the shell, launches the game and runs its first frame. Servers to be named in the settings, and
    /// user defaults to be found at the start, are made between the constructor and this.
    bool launch(desktop::Settings settings = {});
    /// Launches, and waits for the home page.
    [[nodiscard]] bool launchToHomePage(desktop::Settings settings = {});

    /// The scene flow's name for the current scene; empty when there is none.
    std::string sceneName() const;
    /// The name of the dialog that the scene shows; empty when there is none.
    std::string dialogName() const;
    /// Waits until that scene is current and its transition is over.
    [[nodiscard]] bool waitForScene(std::string_view name, float seconds = kPatienceSeconds);
    [[nodiscard]] bool waitForDialog(std::string_view name, float seconds = kPatienceSeconds);
    [[nodiscard]] bool waitForText(std::string_view part, float seconds = kPatienceSeconds);
    /// Waits for a visible node; the shell's are "messageBox", "waitingIndicator", "createUserForm", "loginForm",
    /// "registrationForm" and "webPanel".
    [[nodiscard]] bool waitForNode(std::string_view name, float seconds = kPatienceSeconds);

    /// Clicks a field of the shell's form ("name", "account", "password", "passwordAgain", "verifyText") and
    /// replaces its text by typing. False when there is no such field.
    bool fillIn(std::string_view field, std::string_view text);

    /// Once the game is launched.
    shell::IShell& shell() const { return *shell_; }

    /// What the shell would have opened in a browser.
    const std::vector<std::string>& openedAddresses() const { return openedAddresses_; }
    /// Before `launch`: the shell hands pages to the desktop's opener, as the program does, and notes none; an opener
    /// that has not ended in failure within `patience` seconds has handed its page on.
    void useDesktopBrowser(double patience = engine::kOpenerPatience) { openerPatience_ = patience; }

private:
    std::vector<std::string> openedAddresses_;
    std::optional<double> openerPatience_;
    std::unique_ptr<desktop::DesktopShell> shell_;
};

}  // namespace support
