/*
 * Runs the two result pages that need no button: each starts a timer once its transition has
 * finished and then has the parent dialog move on.
 */
#include "table/effects/result/timed_pages.h"

#include "framework/runtime/format_text.h"
#include "framework/ui/actions.h"
#include "table/effects/result/game_result_dialog.h"
#include "table/tiles/table_model.h"

namespace Mahjong {
namespace {

constexpr float kDrawTime = 6.0f;
constexpr float kDoubleStartTime = 5.0f;
constexpr char kDefaultMultipleFrame[] = "gamePlay/gameResult/doubelResult/2bei";

}  // namespace

REGISTER_CLASS(GameResult_Drawlayer);
REGISTER_CLASS(GameResult_DoubleStartLayer);

void GameResult_Drawlayer::show() {
    runAction(Quillmere::ActionShow::actionWithDuration(GameResultDialog::kUnfoldTime));
}

void GameResult_Drawlayer::onTransitionFinished() {
    Layer::onTransitionFinished();
    afterDelay(kDrawTime, [this] { onTimeOut(); });
}

// The parent is looked up when the six seconds are over, so a page that no longer sits in a result
// dialog does nothing.
void GameResult_Drawlayer::onTimeOut() {
    auto* dialog = dynamic_cast<GameResultDialog*>(parent());
    if (!dialog) return;
    if (localPlayer()->gameData->inTrustMode) return dialog->exitGame();
    dialog->continueGame();
}

void GameResult_DoubleStartLayer::onTransitionFinished() {
    Layer::onTransitionFinished();
    // Without a current game the timer is not started either, and the page does not move on by
    // itself. Without a banker only the picture stays as configured.
    if (!currentGame()) return;
    if (const PlayerPtr banker = bankerPlayer()) {
        const std::string constant = Quillmere::formatText("doubleSprites.%d", banker->gameData->roundMultiple);
        setSpriteFrame("doubleSprite", constants().text(constant, kDefaultMultipleFrame));
    }
    afterDelay(kDoubleStartTime, [this] { onTimeOut(); });
}

void GameResult_DoubleStartLayer::onTimeOut() {
    if (auto* dialog = dynamic_cast<GameResultDialog*>(parent())) dialog->continueGame();
}

}  // namespace Mahjong
