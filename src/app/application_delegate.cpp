#include "app/application_delegate.h"

#include "app/start_game.h"
#include "engine/audio.h"
#include "framework/runtime/async_call.h"
#include "kit/sockets/connection_manager.h"

namespace {

constexpr float kFrameInterval = 0.025f;

}  // namespace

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
    if (!director.isLaunched()) return director.launch(std::make_unique<ApplicationDelegate>());
    director.reloadTextures();
    return true;
}
