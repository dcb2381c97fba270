#pragma once

#include <optional>

#include "frontend/common/front_end_scene.h"
#include "minigame/dialogs/charge_guide_dialog.h"
#include "minigame/dialogs/charge_guide_host.h"
#include "minigame/scene/effect_layer.h"
#include "minigame/scene/main_ui_layer.h"
#include "minigame/scene/result_layer.h"
#include "minigame/scene/select_layer.h"
#include "minigame/scene/start_layer.h"

namespace Mahjong {

/// One visit to the coin mini-game: it logs in, turns presses into requests, watches whether the player may go on,
/// and leaves. Its five layers do the showing.
class ZarloCoinsGameScene : public FrontEndScene, public ChargeGuideHost {
public:
    /// Fails unless all five layers are there, so the accessors never answer null.
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    ZarloCoinsGameMainUILayer* getMainUILayer() const { return mainUILayer_; }
    ZarloCoinsGameStartLayer* getStartLayer() const { return startLayer_; }
    ZarloCoinsGameSelectLayer* getSelectLayer() const { return selectLayer_; }
    ZarloCoinsGameResultLayer* getResultLayer() const { return resultLayer_; }
    ZarloCoinsGameEffectLayer* getEffectLayer() const { return effectLayer_; }

    /// What the last spin won, 0 for nothing, and with which line of the pay table.
    Coins awardMoney() const { return awardMoney_; }
    int awardIndex() const { return awardIndex_; }

    /// Leaves the mini-game. Only the first call counts.
    void onBackButtonDown() override;

protected:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;
    void update(float elapsed) override;
    void willShowDialog() override;
    void willCloseDialog() override;
    void onPlayerXyranRechargeResult(const Parameters& parameters, const Completion& completion) override;

private:
    void bindControls();
    Completion afterLogo(Completion press) const;
    void onAutoSelectButtonDown();
    void onGoButtonDown();
    void pickZarlo(gambleKind zarlo);

    void logIn(RequestType request, std::string_view waitingTextKey);
    /// At once, or as soon as the reels rest.
    void reLogIn();
    void loginTimeOut();
    void awaitAnswer();
    void suspectRefusal();
    void loseConnection();
    void leaveWithMessage(const std::string& message);
    void stopPlaying();
    std::optional<ChargeGuideMode> reasonToStop() const;

    void onPlayerLoginInFinished(const Parameters& parameters, const Completion& completion);
    void onZarloServerOpen(const Parameters& parameters, const Completion& completion);
    void onPlayerChipInResult(const Parameters& parameters, const Completion& completion);
    void onPlayerBetResult(const Parameters& parameters, const Completion& completion);
    void onTipMessageResult(const Parameters& parameters, const Completion& completion);
    void onZarloLoseTooMuch(const Parameters& parameters, const Completion& completion);
    void onZarloServerInMaintaining(const Parameters& parameters, const Completion& completion);
    void onZarloCloseConnection(const Parameters& parameters, const Completion& completion);
    void onZarloServerClose(const Parameters& parameters, const Completion& completion);

    ZarloCoinsGameMainUILayer* mainUILayer_ = nullptr;
    ZarloCoinsGameStartLayer* startLayer_ = nullptr;
    ZarloCoinsGameSelectLayer* selectLayer_ = nullptr;
    ZarloCoinsGameResultLayer* resultLayer_ = nullptr;
    ZarloCoinsGameEffectLayer* effectLayer_ = nullptr;

    Coins awardMoney_ = 0;
    int awardIndex_ = kLeastLineAward;
    bool loseTooMuch_ = false;
    bool serverUnavailable_ = false;
    bool reLoginWanted_ = false;
    bool closing_ = false;
};

}  // namespace Mahjong
