#pragma once

#include "table/tiles/observing.h"

namespace Mahjong {

/// The table's surface: the cloth of the channel being played, and online the players' titles.
class GamePlayDesktopLayer : public ObservingLayer {
public:
    /// The button that shows the local player's title.
    static constexpr char kChangeTitleButton[] = "changeTitle";

    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override;

protected:
    void onEnter() override;

private:
    void onPlayerJoinedFunc(const Parameters& parameters, const Completion& completion);
    void onPlayerLeftFunc(const Parameters& parameters, const Completion& completion);
    void onPlayerTitleChangedFunc(const Parameters& parameters, const Completion& completion);
    void updateTitle(const PlayerInfo& player);
};

}  // namespace Mahjong
