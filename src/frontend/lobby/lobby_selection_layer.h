#pragma once

#include <functional>
#include <vector>

#include "frontend/common/sliding_layer.h"
#include "frontend/lobby/lobby_selection_page.h"
#include "table/tiles/observing.h"

namespace Mahjong {

/// Whether this is the channel that asks for no coins in advance.
bool isFreeChannel(int channelId);

/// The lobby's channels, one page in each of the layout's "positions". Further channels are not shown.
class LobbySelectionLayer final : public Sliding<ObservingLayer> {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch&) override { press(nullptr); }

    std::function<void(int channelId)> enterChannelFunc;
    /// The player has touched a channel that asks for more coins than they have.
    std::function<void(Coins required)> touchedHigherChannelFunc;
    /// The player has touched the free channel without a coin.
    std::function<void(Coins required)> moneyNotEnoughChannelFunc;

private:
    void onEnter() override;
    engine::Point awayFrom(engine::Point home) const override { return {home.x, -kWindowHeight}; }

    void onGameChannelRefreshCompleted(const Parameters& parameters, const Completion& completion);
    void showChannels(const Channels& channels);
    /// Reports it, if the player cannot afford the channel.
    bool reportShortage(const ChannelInfo& channel) const;
    LobbySelectionPage* openPageUnder(const engine::Touch& touch) const;
    void press(LobbySelectionPage* page);

    std::string pageConfiguration_;
    std::vector<engine::Point> pagePositions_;
    std::vector<engine::Ref<LobbySelectionPage>> pages_;
    LobbySelectionPage* pressedPage_ = nullptr;
    double lastTouchTime_ = 0;
};

}  // namespace Mahjong
