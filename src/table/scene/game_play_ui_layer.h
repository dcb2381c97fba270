#pragma once

#include <vector>

#include "game/model/game_server_request.h"
#include "table/tiles/observing.h"

namespace Mahjong {

class GamePlayScene;

/// The table's buttons: those that answer an offer, "start", and the ways to the dialogs.
class GamePlayUILayer : public ObservingLayer {
public:
    class GamePlayUI_ChiDialog;

    // The buttons whose presses the scene handles.
    static constexpr char kBackButton[] = "backToLobby";
    static constexpr char kSmileButton[] = "showSmileSelection";
    static constexpr char kLinkButton[] = "linkgame";

    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    void onShowFanButton(bool show);
    void setLinkGameBtnVisable(bool visible) { setButtonVisible(kLinkButton, visible); }

protected:
    void onEnter() override;

private:
    enum class Group : std::size_t { Claims, Start, Pass };

    void onGamePlayerJoinedFunc(const Parameters& parameters, const Completion& completion);
    void onGamePlayerLeftFunc(const Parameters& parameters, const Completion& completion);
    void onPlayerGetReadyFunc(const Parameters& parameters, const Completion& completion);
    void onNewRoundStart(const Parameters& parameters, const Completion& completion);
    void onPlayerBeingRequested(const Parameters& parameters, const Completion& completion);
    void onPlayerRequestFinished(const Parameters& parameters, const Completion& completion);
    void onEnterTrustMode(const Parameters& parameters, const Completion& completion);
    void onLeftTrustMode(const Parameters& parameters, const Completion& completion);
    void onRoundFinished(const Parameters& parameters, const Completion& completion);

    void onStartGame();
    void onChi();
    void onTing();
    void onQi();
    void onExitTrustMode();
    void claimFirst(ServerRequestType answer, TileGroups GameServerRequest::*melds);
    void showSceneDialog(const std::string& name);

    void enableButtonsOfRequest(const GameServerRequest& offer);
    void hideOffer();
    void hideStart();
    void setGroupVisible(Group group, bool visible);
    void showSubdued(const char* tag);
    GamePlayScene* scene() const;

    /// The slots of the claim buttons, from the one next to the pass button outwards.
    std::vector<engine::Point> places_;
    /// The player is choosing the discard that declares ting.
    bool wantTing_ = false;
    /// The chooser that was opened last.
    GamePlayUI_ChiDialog* chiDialog_ = nullptr;
};

}  // namespace Mahjong
