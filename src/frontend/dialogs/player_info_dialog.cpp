#include "framework/bridge/shell_views.h"
#include "frontend/common/drop_down_dialog.h"
#include "frontend/common/local_player_view.h"
#include "game/globals.h"
#include "game/model/game_context.h"
#include "table-effects/common/nodes.h"
#include "table/tiles/player_view.h"

namespace Mahjong {
namespace {

constexpr char kLevelButton[] = "level";
constexpr char kUpgradeLayer[] = "upgradeLayer";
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
        setButtonFrame(kLevelButton, levelBadgeFrame(player.level));
        enlargeTouchArea(buttonOfTag(kLevelButton), kBadgeTouchFactor);
        fillLabel(*this, "playerCoinLabel", player.coins);
        fillLabel(*this, "playerMaxFanLabel", player.maxHuFans);
        fillLabel(*this, "playerPlayTimesLabel", player.playTimes);
        setRanksShown(false);
        Quillmere::showBanner(true);
        return true;
    }

    void close() override {
        Quillmere::showBanner(false);
        DropDownDialog::close();
    }

    void onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button) override {
        if (tag == kLevelButton) return setRanksShown(editionShowsRanks());
        if (tag == "closeupgrade") setRanksShown(false);
        DropDownDialog::onButtonPressed(tag, button);
    }

private:
    void setRanksShown(bool shown) {
        Layer* ranks = subLayerByName(kUpgradeLayer);
        if (!ranks) return;
        ranks->setVisible(shown);
        setButtonVisible(kLevelButton, !shown);
    }
};

REGISTER_CLASS(PlayerinfoDialog);

}  // namespace Mahjong
