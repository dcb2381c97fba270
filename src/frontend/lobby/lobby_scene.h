#pragma once

#include <optional>

#include "frontend/common/front_end_scene.h"
#include "frontend/lobby/free_get_notice_dialog.h"
#include "frontend/lobby/lobby_panels.h"
#include "frontend/lobby/lobby_selection_layer.h"

namespace Mahjong {

/// The online lobby. It logs in anew on every visit, shows the channels, and leads to a table or to the mini-game.
class LobbyScene final : public FrontEndScene {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;
    void onDialogHandle(const std::string& dialog, const std::string& button) override;
    void onBackKey() override;

    /// The carrier's product that makes up for the coins which the player lacks; nothing without a known carrier.
    std::optional<int> GetQuickIndex() const;

private:
    /// The entries of the scene flow's "nextScenes".
    enum NextScene { kTable, kMiniGame };

    // The scene and its dialogs (lobby_scene.cpp).
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;
    void willShowDialog() override;
    void willCloseDialog() override;
    void bindHandlers();
    bool dialogReplacesLayers() const;
    void setChannelEnable(bool enabled);
    void backHomepage(std::string_view textKey);
    void onEnterBackDown() { backHomepage("ReturnHomePage"); }
    void onZarloDown();

    // From the login to a table (lobby_entry.cpp).
    void onPlayerLoginFinished(const Parameters& parameters, const Completion& completion);
    void onLoggedInDuringGame(int code);
    void onGameChannelRefreshCompleted(const Parameters& parameters, const Completion& completion);
    void onEnterQuickStartDown();
    void enterChannel(int channelId);
    void onEnterChannelFinished(const Parameters& parameters, const Completion& completion);
    void onChannelRefused(int code);
    void enterBreakChannel();
    void onBreakPlay(const Parameters& parameters, const Completion& completion);
    void onLobbyGameResult(const Parameters& parameters, const Completion& completion);
    void onPlayerXyranRechargeResult(const Parameters& parameters, const Completion& completion) override;
    void onLostConnection(const Parameters& parameters, const Completion& completion);
    void refreshWith(RequestType request, std::string_view waitingKey);

    // Free coins and the notice that coins are short (lobby_free_coins.cpp).
    void isTouchedHigherChannel(Coins required);
    void isMoneyNotEnoughChannel(Coins required);
    void offerCoins(Coins required = 0);
    void showFreeGetNotice(FreeGetNoticeMode mode, bool offerWall, int claimsLeft);
    void closeFreeGetNotice();
    void freeCoin();
    void onHelpBoxRequestFinished(const Parameters& parameters, const Completion& completion);
    void onFreeCoinsClaimed();
    void onFreeCoinsRefused(int code);
    void onGetFreeCountFinished(const Parameters& parameters, const Completion& completion);
    void onFreeGetNoticeButton(const std::string& button);
    void onFreeGetNoticeChargeButtonDown();
    void onFreeGetNoticeMoreButtonDown();

    LobbyPlayerInfoLayer* playerInfoLayer_ = nullptr;
    BuyActionLayer* buyActionLayer_ = nullptr;
    LobbySelectionLayer* lobbySelectionLayer_ = nullptr;

    /// The channel that the player has chosen, to be entered once the login and a fresh channel list are through.
    std::optional<int> pendingChannelId_;
    /// The next channel list replaces the waiting indicator with a word of success.
    bool announceChannelList_ = true;
    FreeGetNoticeMode freeGetNoticeMode_ = FreeGetNoticeMode::None;
    int helpBoxLeftCount_ = 0;
    /// What the channel that brought the notice up asks for.
    Coins requiredCoins_ = 0;
};

}  // namespace Mahjong
