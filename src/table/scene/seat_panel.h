#pragma once

#include <optional>

#include "table/scene/count_down_controller.h"
#include "table/scene/player_summary.h"
#include "table/tiles/observing.h"

namespace Mahjong {

class PlayerInfo_DetialLayer;

/// One seat's strip: who sits there, their coins, and a light that blinks while it is their turn. A touch opens the
/// player's details.
class PlayerInfo_StandardLayer : public ObservingLayer {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    using Layer::show;
    /// Makes this the panel of that side and slides it in.
    void show(bool isLocal, const Completion& completion);
    void hideFunc(const Completion& completion);
    void startCountDown() { countDown_->startCountDown(); }
    void stopCountDown() { countDown_->stop(); }
    void onShowDialog();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onPlayerActiveFunc(const Parameters& parameters, const Completion& completion);
    void onTurnOverFunc(const Parameters& parameters, const Completion& completion);
    void onRoundFinishedFunc(const Parameters& parameters, const Completion& completion);
    void onPlayerInfoChangedFunc(const Parameters& parameters, const Completion& completion);
    void onSingleToLinkSuc(const Parameters& parameters, const Completion& completion);

    /// The player that the notification names, if this is their panel.
    PlayerPtr ownPlayer(const Parameters& parameters) const;
    PlayerPtr player() const;
    const char* sideName() const { return isLocal_ ? "local" : "another"; }
    engine::Point home() const;
    engine::Point offScreen() const;
    bool isOnPanel(const engine::Touch& touch) const;
    void dim();

    PlayerSummary summary_{*this};
    engine::Sprite* flushSprite_ = nullptr;
    PlayerInfo_DetialLayer* detailLayer_ = nullptr;
    std::optional<CountDownController> countDown_;
    bool isLocal_ = false;
};

}  // namespace Mahjong
