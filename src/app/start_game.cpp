/*
 * Brings the game up and takes it down around one shared controller, whose presence marks the game
 * as started. In between, the audio manager asks this code for the sex of whoever is speaking.
 */
#include "app/start_game.h"

#include "framework/audio/audio_manager.h"
#include "framework/runtime/update_manager.h"
#include "game/controller/game_controller.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "platform/xyran_server.h"

namespace Mahjong {
namespace {

/// Away from a table the local player speaks, whatever the seat.
std::optional<int> sexOfSpeaker(int seat) {
    const PlayerPtr speaker = currentGame() ? seatedPlayer(seat) : localPlayer();
    if (!speaker) return std::nullopt;
    return static_cast<int>(speaker->sex);
}

}  // namespace

bool startGame() {
    std::shared_ptr<GameController>& controller = getstGameController();
    // The controller stays in place even if its start fails, so another call returns false until
    // endGame has reset it.
    if (controller) return false;

    isSingleGame = isSingleGameInit;
    XyranServer::getMe().Init();
    controller = std::make_shared<GameController>();
    Quillmere::AudioManager::sharedAudioManager()->setSpeakerLookup(sexOfSpeaker);
    return controller->start();
}

void endGame() {
    // Withdraws the lookup before the controller goes.
    Quillmere::AudioManager::sharedAudioManager()->setSpeakerLookup(nullptr);
    getstGameController().reset();
    Quillmere::UpdateManager::GetMe().Release();
}

}  // namespace Mahjong
