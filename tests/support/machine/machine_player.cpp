#include "support/machine/machine_player.h"

namespace support {

using Mahjong::ZarloPanel;

MachinePlayer::MachinePlayer(Game& game, Mahjong::Coins coins) : OnlinePlayer(game), game_(game) {
    servers.wallet.setCoins(coins);
}

bool MachinePlayer::knock() {
    return logIn() && game_.tap("zarlo");
}

bool MachinePlayer::waitUntilOpen() {
    return game_.waitForScene(kScene) && waitInScene([this] {
               return !scene().getEffectLayer()->isLogoShowing() && !game_.find("waitingIndicator");
           });
}

bool MachinePlayer::startSpin(std::optional<int> awardIndex) {
    servers.miniGame.nextSpins.push_back(awardIndex);
    return game_.tap("goButton") && game_.waitForNode("stopButton");
}

bool MachinePlayer::winSpin(int awardIndex) {
    return startSpin(awardIndex) && waitForPanel(ZarloPanel::DoubleUp);
}

bool MachinePlayer::pick(bool wins, const char* lion) {
    servers.miniGame.nextDoubles.push_back(wins);
    return game_.tap(lion) && game_.waitForNode(wins ? "win" : "lose");
}

bool MachinePlayer::waitForPanel(ZarloPanel panel) {
    return waitInScene([&] { return controls().currentPanel() == panel; });
}

bool MachinePlayer::waitForRest() {
    return waitInScene([this] { return controls().areReelsAtRest(); });
}

// The cast to a reference throws std::bad_cast when the current scene is of another type.
Mahjong::ZarloCoinsGameScene& MachinePlayer::scene() const {
    return dynamic_cast<Mahjong::ZarloCoinsGameScene&>(*Quillmere::Scene::currentScene());
}

// The scene's name is tested first in every round, because the conditions call scene() and must
// not run while another scene is current.
bool MachinePlayer::waitInScene(const std::function<bool()>& condition) {
    return game_.runUntil([&] { return game_.sceneName() == kScene && condition(); });
}

}  // namespace support
