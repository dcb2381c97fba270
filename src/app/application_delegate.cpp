/*
 * Ties the game's services to the life of the application. startRenderer launches the delegate
 * once, and onLaunch then brings up deferred calls, connections and the store watch before the
 * game itself. Going to the background pauses the director and audio, and the destructor takes
 * everything down.
 */
#include "app/application_delegate.h"

#include "app/start_game.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/user_defaults.h"
#include "framework/bridge/message_box.h"
#include "framework/runtime/async_call.h"
#include "kit/sockets/connection_manager.h"
#include "kit/text/string_buffer.h"

namespace {

// In seconds: 40 frames in each.
constexpr float kFrameInterval = 0.025f;

const char* messageKeyOf(engine::StoreProblem problem) {
    switch (problem) {
    case engine::StoreProblem::Damaged: return "storeDamaged";
    case engine::StoreProblem::Unreadable: return "storeUnreadable";
    case engine::StoreProblem::CannotSave: break;
    }
    // Stands outside the switch so that every path returns a key.
    return "storeCannotSave";
}

void reportStoreProblem() {
    const std::optional<engine::StoreProblem> problem = engine::userDefaults().takeProblem();
    if (!problem) return;
    Quillmere::showMessageBoxWithCompletion(xyr::localized("Tip"),
                                            xyr::localized(messageKeyOf(*problem), engine::files::writableFolder()),
                                            xyr::localized("OK"));
}

}  // namespace

// Runs against the order of onLaunch: the game ends while connections and deferred calls still
// exist.
ApplicationDelegate::~ApplicationDelegate() {
    Mahjong::endGame();
    XyrConnectionManager::getXyrConnectionManager().close();
    AsyncCallManager::getAsyncCallManager().stop();
    engine::audio::close();
}

bool ApplicationDelegate::onLaunch() {
    engine::director().setFrameInterval(kFrameInterval);
    // In every frame the deferred calls run before the network is polled.
    AsyncCallManager::getAsyncCallManager().start();
    XyrConnectionManager::getXyrConnectionManager().start();
    // Watching starts before the game, so a problem from opening the store ahead of the launch can
    // be shown too.
    storeWatch_.every(0, [](float) { reportStoreProblem(); });
    return Mahjong::startGame();
}

void ApplicationDelegate::onBackground() {
    engine::director().pause();
    engine::audio::pause();
}

void ApplicationDelegate::onForeground() {
    engine::director().resume();
    engine::audio::resume();
}

bool startRenderer() {
    engine::Director& director = engine::director();
    // Only the first surface launches; a false here makes nativeInit end the director. Later
    // surfaces keep the running game and just reload its textures.
    if (!director.isLaunched()) return director.launch(std::make_unique<ApplicationDelegate>());
    director.reloadTextures();
    return true;
}
