/*
 * Chooses the table's cloth once, at initialisation, and then keeps both players' titles up to
 * date as they join, leave or change title. The local title is the frame of a button, the
 * opponent's a separate sprite that is hidden when there is no title. The button's two states are
 * independent: the local player's coming and going shows and hides it, while an opponent's arrival
 * enables it.
 */
#include "table/tiles/game_play_desktop_layer.h"

#include <cstdlib>

#include "game/globals.h"
#include "table/tiles/player_view.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

constexpr char kOpponentTitle[] = "titleOfAnotherPlayer";
// Keeps offline cloths apart from online ones: channel 3 looks up "3" online and "103" offline.
constexpr int kOfflineTableIdBase = 100;

/// The key of the current channel's cloth; for a channel without one, that of any cloth.
std::string tableId(const Quillmere::ConfigTree& textures) {
    if (const GameInfoPtr game = currentGame()) {
        const std::string id = std::to_string(game->channel()->id + (isOnlineMode() ? 0 : kOfflineTableIdBase));
        if (!textures.text(id).empty()) return id;
    }
    // The list is tested for being empty first, because the modulo would otherwise divide by zero.
    return textures.empty() ? std::string() : textures.at(static_cast<std::size_t>(lrand48()) % textures.size()).key();
}

}  // namespace

REGISTER_CLASS(GamePlayDesktopLayer);

bool GamePlayDesktopLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    const std::string cloth = configuration.child("backgrounds").text(tableId(configuration.child("textures")));
    // A name without a frame leaves the background sprite untouched.
    if (engine::findFrame(cloth)) setSpriteFrame("background", cloth);
    return true;
}

void GamePlayDesktopLayer::onEnter() {
    Observing::onEnter();
    observe(NotificationType_PlayerJoinIn, &GamePlayDesktopLayer::onPlayerJoinedFunc);
    observe(NotificationType_PlayerLeft, &GamePlayDesktopLayer::onPlayerLeftFunc);
    observe(NotificationType_TitleChanged, &GamePlayDesktopLayer::onPlayerTitleChangedFunc);
    if (!isOnlineMode()) setButtonVisible(kChangeTitleButton, false);
}

void GamePlayDesktopLayer::onPlayerJoinedFunc(const Parameters& parameters, const Completion& completion) {
    if (const PlayerPtr player = playerConcerned(parameters)) {
        updateTitle(*player);
        if (!player->isLocalPlayer) {
            setButtonEnabled(kChangeTitleButton, true);
        } else if (isOnlineMode()) {
            // Brings back the button that onEnter() hides on a table opened offline, or that the
            // local player's leaving has hidden.
            setButtonVisible(kChangeTitleButton, true);
        }
    }
    Quillmere::callFunctionAsync(completion);
}

void GamePlayDesktopLayer::onPlayerLeftFunc(const Parameters& parameters, const Completion& completion) {
    // Whoever has left, the button is disabled until an opponent joins again.
    setButtonEnabled(kChangeTitleButton, false);
    const PlayerPtr player = playerConcerned(parameters);
    if (player && player->isLocalPlayer) setButtonVisible(kChangeTitleButton, false);
    if (player && !player->isLocalPlayer) setObjectVisible(kOpponentTitle, false);
    completion();
}

void GamePlayDesktopLayer::onPlayerTitleChangedFunc(const Parameters& parameters, const Completion& completion) {
    if (const PlayerPtr player = playerConcerned(parameters)) updateTitle(*player);
    completion();
}

void GamePlayDesktopLayer::updateTitle(const PlayerInfo& player) {
    if (!isOnlineMode()) return;
    const std::string frame = titleFrame(player.currentTitle);
    if (player.isLocalPlayer) return setButtonFrame(kChangeTitleButton, frame);
    // With no frame for the title the sprite keeps its old one, but the next line hides it.
    if (!frame.empty()) setSpriteFrame(kOpponentTitle, frame);
    setObjectVisible(kOpponentTitle, !frame.empty());
}

}  // namespace Mahjong
