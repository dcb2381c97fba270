#include <utility>

#include "framework/bridge/shell_views.h"
#include "framework/config/config_files_manager.h"
#include "framework/runtime/format_text.h"
#include "frontend/common/drop_down_dialog.h"
#include "frontend/common/local_player_view.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "table/effects/common/nodes.h"

namespace Mahjong {
namespace {

constexpr char kLevelButton[] = "level";
constexpr char kUpgradeLayer[] = "upgradeLayer";
constexpr char kTitlesFile[] = "titles";
constexpr float kBadgeTouchFactor = 2;

bool editionShowsRanks() {
    return appPayType != payType::kJasko && appPayType != payType::kWexa && appPayType != payType::kFenn;
}

}  // namespace

/// The online player's card. Its level badge opens the panel of ranks.
class PlayerinfoDialog final : public DropDownDialog {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override {
        if (!DropDownDialog::initWithConfiguration(configuration)) return false;
        const PlayerInfo& player = *localPlayer();
        showCardHeader(*this);
        showLevelBadge(player.level);
        fillLabel(*this, "playerCoinLabel", player.coins);
        fillLabel(*this, "playerMaxFanLabel", player.maxHuFans);
        fillLabel(*this, "playerPlayTimesLabel", player.playTimes);
        setRanksShown(false);
        setBannerShown(true);
        return true;
    }

    void close() override {
        setBannerShown(false);
        DropDownDialog::close();
    }

    void onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button) override {
        if (tag == kLevelButton) return setRanksShown(editionShowsRanks());
        if (tag == "closeupgrade") setRanksShown(false);
        DropDownDialog::onButtonPressed(tag, button);
    }

private:
    /// The shell draws the banner over every scene, so it goes also when the scene leaves with the card still open.
    void onExit() override {
        setBannerShown(false);
        DropDownDialog::onExit();
    }

    /// A level that the badge table does not list keeps the badge of the layout.
    void showLevelBadge(int level) {
        const std::string badge = Quillmere::configFile(kTitlesFile).text(Quillmere::formatText("level.%1%", level));
        if (!engine::findFrame(badge)) return;
        setButtonFrame(kLevelButton, badge);
        enlargeTouchArea(buttonOfTag(kLevelButton), kBadgeTouchFactor);
    }

    void setBannerShown(bool shown) {
        if (std::exchange(bannerShown_, shown) != shown) Quillmere::showBanner(shown);
    }

    void setRanksShown(bool shown) {
        Layer* ranks = subLayerByName(kUpgradeLayer);
        if (!ranks) return;
        ranks->setVisible(shown);
        setButtonVisible(kLevelButton, !shown);
    }

    bool bannerShown_ = false;
};

REGISTER_CLASS(PlayerinfoDialog);

}  // namespace Mahjong
