/*
 * Opens the page that fits the last result and unfolds the background behind it. When a doubled
 * round is to start, it hides both and opens the doubled start instead. openPage only replaces the
 * reference to the current page, so removing the old one is left to its caller.
 */
#include "table/effects/result/game_result_dialog.h"

#include "framework/ui/actions.h"
#include "table/effects/common/nodes.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

constexpr float kFoldedScale = 0.1f;
constexpr float kOldPageLifetime = 1.0f;

}  // namespace

REGISTER_CLASS(GameResultDialog);

bool GameResultDialog::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Dialog::initWithConfiguration(configuration)) return false;
    observe(NotificationType_NeedStartNewRoundWithDouble, &GameResultDialog::onNeedStartGameWithDouble);
    backgroundSprite_ = objectByName<engine::Sprite>("gameResultBackgroundSprite");
    return true;
}

void GameResultDialog::show(const Handler& handler) {
    const GameResultPtr result = lastResult();
    // Checked before the base class shows anything, so no empty dialog appears.
    if (!result) return withdrawCurrentDialog();

    Dialog::show(handler);
    openPage(result->drawnGame ? "drawLayerName" : "winLayerName");
    if (currentPage_) currentPage_->show();
    if (backgroundSprite_) {
        // Must be built before the background is folded, because it takes the present scale as its
        // goal. Built later, it would end at 0.1.
        const engine::ActionRef unfold =
            engine::scaleTo(kUnfoldTime, backgroundSprite_->scaleX(), backgroundSprite_->scaleY());
        backgroundSprite_->setScaleY(kFoldedScale);
        backgroundSprite_->runAction(unfold);
    }
}

void GameResultDialog::onNeedStartGameWithDouble(const Parameters&, const Completion& completion) {
    if (backgroundSprite_) backgroundSprite_->setVisible(false);
    // Answered first, so the sender does not wait for the change of pages.
    completion();
    if (currentPage_) {
        currentPage_->setVisible(false);
        // The old page is hidden now but removed a second later. The action is given the page
        // before openPage overwrites the reference.
        runAction(Quillmere::ActionRemoveChild::actionWithDuration(kOldPageLifetime, currentPage_));
    }
    openPage("doubleStartLayerName");
}

void GameResultDialog::openPage(const std::string& constant) {
    currentPage_ = layerWithConfiguration(constants().text(constant));
    addChild(currentPage_);
}

}  // namespace Mahjong
