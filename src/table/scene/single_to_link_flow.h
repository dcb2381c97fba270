#pragma once

#include <functional>
#include <string>

#include "table/tiles/mahjong_scene.h"

namespace Mahjong {

/// Turns an offline table into an online one while it stays on the screen: platform login, lobby login, channel, start.
/// A step that fails goes back to the offline game or, once the lobby knows the player, on to the lobby.
class SingleToLinkFlow {
public:
    /// What the flow needs of the table.
    struct Table {
        std::function<void()> leave;
        std::function<void(bool visible)> setLinkButtonVisible;
    };

    SingleToLinkFlow(MahjongScene& scene, Table table) : scene_(scene), table_(std::move(table)) {}

    /// Registers the flow's notification handlers with the scene.
    void observe();
    void start();
    /// The player is leaving the table, whatever has become of the flow.
    void abandon();
    bool isSwitching() const { return switching_; }

private:
    using Step = void (SingleToLinkFlow::*)();

    void onSingleToLink(const Parameters& parameters);
    void onPlayerLoginXyranBeign(const Parameters& parameters);
    void onPlayerLoginXyranFinished(const Parameters& parameters);
    void onPlayerLoginFinished(const Parameters& parameters);
    void onGameChannelRefreshCompleted(const Parameters& parameters);
    void onEnterChannelFinished(const Parameters& parameters);
    void onBreakPlay(const Parameters& parameters);

    void onPlatformLoginFailed(LoginResultType result);
    /// Shows the text for long enough to be read, and then takes the step.
    void failWith(const std::string& text, Step followUp);
    /// The step as a callback that is dropped when the flow has ended in another way meanwhile.
    Completion later(Step step);
    void finish();
    void succeed();
    void onSingleToLinkFail();
    void returnToOfflinePlay();
    void leaveTable();
    void startGame();

    MahjongScene& scene_;
    Table table_;
    bool switching_ = false;
    /// Changes whenever a flow starts or ends.
    int attempt_ = 0;
};

}  // namespace Mahjong
