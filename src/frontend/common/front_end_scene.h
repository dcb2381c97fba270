#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "table/tiles/mahjong_scene.h"

namespace Mahjong {

/// The names under which the scenes list their dialogs.
namespace dialogName {
inline constexpr char kSelectLoginMode[] = "selectLoginMode";
inline constexpr char kSettings[] = "gameSet";
inline constexpr char kGuide[] = "gameGuide";
inline constexpr char kHelp[] = "helpDialog";
inline constexpr char kPlayerInfo[] = "playerinfo";
inline constexpr char kSinglePlayerInfo[] = "singleplayerinfo";
inline constexpr char kNoticeBox[] = "noticeBox";
inline constexpr char kMiniGameInvitation[] = "zarloNotice";
inline constexpr char kAdvertisement[] = "advertise";
inline constexpr char kChargeCenter[] = "chargeCenter";
inline constexpr char kFreeGetNotice[] = "freeGetNotice";
inline constexpr char kUpgrade[] = "upgrade";
}  // namespace dialogName

/// What the home page and the two lobbies have in common.
class FrontEndScene : public MahjongScene {
public:
    /// Opens the feedback view from the help, and the recharge centre from the player's card.
    void onDialogHandle(const std::string& dialog, const std::string& button) override;

protected:
    using ButtonBindings = std::initializer_list<std::pair<const char*, Completion>>;

    /// Does nothing for a null layer.
    static void bindButtons(Quillmere::Layer* layer, ButtonBindings bindings);
    Completion dialogOpener(const char* dialog);

    // Each moves along the scene flow in a moment. Only a scene's first move counts.
    void leaveForNextScene(int index);
    void leaveForPreviousScene(int index);
    bool isLeaving() const { return leaving_; }

    void hideAllLayers();
    void showAllLayers();

private:
    void leave(Completion navigate);

    bool leaving_ = false;
};

/// Shows a string-table text on the waiting indicator, which keeps touches away from the game.
void showWaiting(std::string_view textKey);
/// A message box without a title, whose one button only closes it.
void showPlainMessage(std::string_view textKey);
/// The sound of a button, for what is pressed but is no button.
void playButtonSound();

}  // namespace Mahjong
