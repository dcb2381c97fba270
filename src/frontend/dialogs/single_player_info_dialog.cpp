/*
 * Fills the offline player's card once, when the dialog is initialised, from the local player's
 * record. Labels take the numbers, and each title's badge gets its picture, darkened if the title
 * has not been earned. Later changes to the record do not reach a card that is already built.
 */
#include <algorithm>

#include "engine/sprite.h"
#include "framework/runtime/format_text.h"
#include "frontend/common/drop_down_dialog.h"
#include "frontend/common/local_player_view.h"
#include "game/model/game_context.h"
#include "table/tiles/player_view.h"

namespace Mahjong {
namespace {

constexpr float kCardDropTime = 0.4f;
constexpr float kCardRiseTime = 0.5f;
constexpr engine::Color kUnearned{80, 80, 80};
/// Everyone has it, so it is no badge of anything.
constexpr int kNoTitle = 0;

}  // namespace

/// The offline player's card: the record, and the titles that have been earned.
class SinglePlayerInfoDialog final : public DropDownDialog {
public:
    SinglePlayerInfoDialog() : DropDownDialog(kCardDropTime, kCardRiseTime) {}

    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override {
        if (!DropDownDialog::initWithConfiguration(configuration)) return false;
        const LocalPlayerInfo& player = *localPlayer();
        showCardHeader(*this);
        fillLabel(*this, "playerCoinLabel", player.coins);
        fillLabel(*this, "playerMaxFanLabel", player.maxHuFans);
        fillLabel(*this, "playerPlayTimesLabel", player.playTimes);
        fillLabel(*this, "playerLevelLabel", player.level);
        fillLabel(*this, "playerShengfuLabel", player.winCount, player.loseCount);
        // Goes through all titles, not just the player's, so that unearned ones get their picture
        // too. A title listed twice counts as earned once.
        for (int title = 0; title < kTitleCount; ++title)
            showBadge(title, std::ranges::count(player.titles, title) > 0);
        return true;
    }

private:
    /// The badges are numbered from the highest title down.
    void showBadge(int title, bool earned) {
        // With ten titles, title 0 would be "chenhao9" and title 9 "chenhao0".
        auto* badge = objectByName<engine::Sprite>(Quillmere::formatText("chenhao%1%", kTitleCount - 1 - title));
        const auto frame = engine::findFrame(titleFrame(title));
        // Without the sprite or its picture, the badge stays as the layout made it.
        if (!badge || !frame) return;
        badge->setFrame(frame);
        if (!earned) badge->setColor(kUnearned);
        if (title == kNoTitle) badge->setVisible(false);
    }
};

REGISTER_CLASS(SinglePlayerInfoDialog);

}  // namespace Mahjong
