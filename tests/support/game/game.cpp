/*
 * Drives the whole game for tests: it installs a desktop shell, starts the renderer, and then
 * waits on scenes, dialogs, texts and nodes. Each wait polls a condition through runUntil with a
 * limit in seconds.
 */
#include "support/game/game.h"

#include "app/application_delegate.h"
#include "desktop/views/text_field.h"
#include "framework/bridge/single_user.h"
#include "framework/ui/scene.h"
#include "game/controller/parameter_keys.h"

namespace support {

// Members are destroyed only after this body, so shell_ is still there during the shutdown.
Game::~Game() {
    // The game talks to the shell until it has ended.
    engine::director().shutDown();
}

void Game::createPlayer(const std::string& name, int sex) {
    Quillmere::createSingleUser(name, sex);
}

bool Game::launch(desktop::Settings settings) {
    // The patience is looked up when a page is opened. Without one, the address is only noted and
    // the handover reports itself done at once, so no browser starts.
    shell_ = std::make_unique<desktop::DesktopShell>(std::move(settings), [this](const std::string& address) {
        if (openerPatience_) return engine::openInBrowser(address, *openerPatience_);
        openedAddresses_.push_back(address);
        return engine::HandoverCheck([] { return engine::Handover::Done; });
    });
    const bool started = startRenderer();
    step();
    return started;
}

bool Game::launchToHomePage(desktop::Settings settings) {
    return launch(std::move(settings)) && waitForScene(Mahjong::sceneName::kHomePage);
}

std::string Game::sceneName() const {
    const Quillmere::Scene* scene = Quillmere::Scene::currentScene();
    return scene ? scene->sceneName() : std::string();
}

std::string Game::dialogName() const {
    const Quillmere::Scene* scene = Quillmere::Scene::currentScene();
    return scene ? scene->currentDialogName() : std::string();
}

bool Game::waitForScene(std::string_view name, float seconds) {
    // The name alone can match while the transition is still running, so both conditions must hold
    // in the same check.
    return runUntil([&] { return sceneName() == name && !engine::director().isChangingScene(); }, seconds);
}

bool Game::waitForDialog(std::string_view name, float seconds) {
    return runUntil([&] { return dialogName() == name; }, seconds);
}

bool Game::waitForText(std::string_view part, float seconds) {
    return runUntil([&] { return showsText(part); }, seconds);
}

bool Game::waitForNode(std::string_view name, float seconds) {
    return runUntil([&] { return find(name) != nullptr; }, seconds);
}

bool Game::fillIn(std::string_view name, std::string_view text) {
    const engine::Ref<desktop::TextField> field = find<desktop::TextField>(name);
    if (!field) return false;
    tap(field->worldBoundingBox().center());
    // One Backspace is sent per byte, not per character: "小明" is 6 bytes in UTF-8, so it gets 6
    // presses for 2 characters. The surplus presses reach a field that is already empty.
    for (std::size_t bytes = field->text().size(); bytes > 0; --bytes)
        engine::input().keyPressed(engine::Key::Backspace);
    type(text);
    return true;
}

}  // namespace support
