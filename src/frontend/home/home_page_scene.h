#pragma once

#include "frontend/common/front_end_scene.h"
#include "frontend/home/home_page_announcement_layer.h"
#include "frontend/home/home_page_main_layer.h"
#include "frontend/home/home_page_player_login_layer.h"

namespace Mahjong {

/// The title screen. It logs the player in, and leads to the lobbies, to a table and to the mini-game.
class HomePageScene final : public FrontEndScene {
public:
    void onDialogHandle(const std::string& dialog, const std::string& button) override;
    void onBackKey() override;

    /// Enters the coin mini-game, after a login if need be.
    void onZarloDown();

private:
    /// The entries of the scene flow's "nextScenes".
    enum NextScene { kLobby, kTable, kSingleLobby, kMiniGame };
    /// What the offline player is needed for.
    enum class OfflineTarget { Lobby, Card };

    /// What the player asked for while logged out, to be done once the login has succeeded.
    struct Pending {
        bool quickStart = false;
        bool enterLobby = false;
        bool miniGame = false;

        bool needsLobby() const { return quickStart || enterLobby; }
        bool any() const { return needsLobby() || miniGame; }
    };

    // The scene and its dialogs (home_page_scene.cpp).
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;
    void willShowDialog() override;
    void willCloseDialog() override;
    void bindHandlers();
    void greetPlayer();
    void onGuideAnswer(const std::string& button);
    void setLayersShown(bool shown);
    void foldAnnouncement();
    void showPlayer(ELoginType kind);
    void showLoggedInPlayer();
    void showOfflinePlayer();

    // Logging in (home_page_login.cpp).
    void autoLogin();
    void reLoginLobby(bool showWait);
    void playerOffLine();
    void onLoginKindChosen(const std::string& button);
    void onSpecialLoginButtonDown();
    void showNoNetworkBox();
    void onPlayerLoginXyranBeign(const Parameters& parameters, const Completion& completion);
    void onPlayerLoginXyranFinished(const Parameters& parameters, const Completion& completion);
    void onPlatformLoginFailed(LoginResultType result);
    void onPlatformLoginSucceeded();
    void welcomeFirstLogin();
    void onPlayerLoginFinished(const Parameters& parameters, const Completion& completion);
    void onLobbyLoginSucceeded();
    void onLobbyLoginFailed(int code);
    void runLoginExtras();
    void showQuickGameTipOnce();
    void onLostConnection(const Parameters& parameters, const Completion& completion);
    void onLobbyGameResult(const Parameters& parameters, const Completion& completion);
    void onPlayerXyranRechargeResult(const Parameters& parameters, const Completion& completion) override;

    // The ways into the game (home_page_entries.cpp).
    void onQuickStartButtonDown();
    void onGameChannelRefreshCompleted(const Parameters& parameters, const Completion& completion);
    void onEnterChannelFinished(const Parameters& parameters, const Completion& completion);
    void onBreakPlay(const Parameters& parameters, const Completion& completion);
    void onEnterLobbyButtonDown();
    void onChargeButtonDown();
    void onNoticeBoxButtonDown();
    void onShowPlayerInfoButtonDown();
    void onLocalGameButtonDown();
    void visitLocalPlayer(OfflineTarget target);
    void createLocalPlayer(OfflineTarget target, bool created);
    void onLocalPlayerOk(OfflineTarget target);
    void onEnterLocalGame(const Parameters& parameters, const Completion& completion);

    HomePageMainLayer* mainLayer_ = nullptr;
    HomePagePlayerLoginLayer* playerLoginLayer_ = nullptr;
    HomePageAnnouncementOutsideLayer* announcementLayer_ = nullptr;
    Pending pending_;
    /// The running lobby login has no waiting indicator of its own.
    bool silentLobbyLogin_ = false;
    /// The player is on the way to the offline lobby, so a login that ends now no longer matters.
    bool offlineEntered_ = false;
};

/// Whether an offline player has been created on this device.
bool hasOfflinePlayer();
/// Whether the carrier's edition has generated a guest account on this device.
bool hasRememberedGuest();

}  // namespace Mahjong
