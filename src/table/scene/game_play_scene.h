#pragma once

#include <optional>
#include <string>

#include "table/effects/fans/fan_show_dialog.h"
#include "table/scene/single_to_link_flow.h"
#include "table/tiles/mahjong_scene.h"

namespace Mahjong {

class GamePlayDesktopLayer;
class GamePlayEffectLayer;
class GamePlayTilesLayer;
class GamePlayUILayer;
class PlayerInfoLayer;

namespace tableDialog {
inline constexpr char kGameResult[] = "gameResult";
inline constexpr char kFanShow[] = "fanShow";
inline constexpr char kWinRequest[] = "winRequest";
inline constexpr char kWaitingForDouble[] = "waitingForDouble";
inline constexpr char kExitToLobby[] = "exitToLobby";
inline constexpr char kSmileSelection[] = "smileSelection";
inline constexpr char kGameSet[] = "gameSet";
}  // namespace tableDialog

/// The scene in which every round is played, online and offline. Its layers show the play; it sees to the round as a
/// whole, the dialogs, the local player's turn and the way off the table.
class GamePlayScene : public MahjongScene {
public:
    GamePlayScene();

    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    /// Asks the stage to leave the table; during a round it asks the player first.
    void backToLobby(LeaveGameType type);
    /// Hands the fan dialog a page, which is built on first use.
    void loadFanLayers(int page);

    /// Limits the hand to the discards that leave it ready, and lets the player choose one.
    void playerWantTing();
    void playerCancelSelectTingTiles();

    void onDialogHandle(const std::string& dialogName, const std::string& button) override;
    void onBackKey() override;

protected:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;
    void willShowDialog() override;
    void willCloseDialog() override;

private:
    void onGameWillStart(const Parameters& parameters, const Completion& completion);
    void onGamePlayerLeftFunc(const Parameters& parameters, const Completion& completion);
    void onRoundFinishedFunc(const Parameters& parameters, const Completion& completion);
    void afterRoundFinished(const Completion& completion);
    void onShowGameResult(const Parameters& parameters, const Completion& completion);
    void onNeedBackToLobbyFunc(const Parameters& parameters, const Completion& completion);
    void onConnectionLost(const Parameters& parameters, const Completion& completion);
    /// An offline round has been won, but its coins have not changed hands yet.
    bool isResultPending() const;
    void replaceDialog(const std::string& name);
    void singleToLink();
    void onGoOnlineFromResult();
    void onChangeTitle();
    void onSendSmile(const std::string& tag);

    // The local player's turn.
    void observeTurns();
    void onPlayerBeingRequested(const Parameters& parameters, const Completion& completion);
    void onPlayerRequestFinished(const Parameters& parameters, const Completion& completion);
    void onNeedDisplayEventFunc(const Parameters& parameters, const Completion& completion);
    void onEnterTrustMode(const Parameters& parameters, const Completion& completion);
    void onLeftTrustMode(const Parameters& parameters, const Completion& completion);
    void onTileSelected(const TilePtr& tile);
    void onWinRequestAnswered(const std::string& button);
    void askForDiscard();
    void armSelection();
    void endSelection();
    void setChoosingTing(bool choosing);

    GamePlayTilesLayer* tilesLayer_ = nullptr;
    GamePlayDesktopLayer* desktopLayer_ = nullptr;
    GamePlayUILayer* uiLayer_ = nullptr;
    GamePlayEffectLayer* effectLayer_ = nullptr;
    PlayerInfoLayer* seatPanels_ = nullptr;
    FanShowDialog::Pages fanPages_;
    SingleToLinkFlow linkFlow_;

    bool roundInProgress_ = false;
    bool resultShown_ = false;
    bool choosingTing_ = false;
    bool leaving_ = false;
    /// A leave that waits for the result to be booked.
    std::optional<LeaveGameType> heldLeave_;
};

}  // namespace Mahjong
