/*
 * Shows the rules as a stack of pictures of which one is visible at a time. The pictures are made
 * at initialisation; the arrows call turnTo(), which swaps the visible one and hides the arrow
 * that would lead past an end. The page is kept when the dialog closes, so the same dialog reopens
 * where the player left it.
 */
#include <algorithm>
#include <array>

#include "engine/actions.h"
#include "minigame/dialogs/box_dialog.h"

namespace Mahjong {
namespace {

constexpr int kPageCount = 7;
constexpr char kArrowLeft[] = "arrowLeft";
constexpr char kArrowRight[] = "arrowRight";
constexpr float kBobDistance = 15;
constexpr float kBobTime = 0.5f;

void bob(engine::Node* arrow, float distance) {
    using namespace engine;
    // Out and back by the same distance, so the arrow does not drift.
    if (arrow) arrow->runAction(forever(sequence(moveBy(kBobTime, {distance, 0}), moveBy(kBobTime, {-distance, 0}))));
}

/// The mini-game's rules, a picture to a page.
class ZarloCoinsGameHelpDialog : public ZarloBoxDialog {
public:
    bool initWithConfiguration(const Quillmere::ConfigTree& configuration) override {
        if (!ZarloBoxDialog::initWithConfiguration(configuration)) return false;
        addPicture("zarloCoinsGameHelp/help_title", "titlePosition");
        for (int page = 0; page < kPageCount; ++page) {
            const std::string number = std::to_string(page + 1);
            helpPages_[page] = addPicture("zarloCoinsGameHelp/help_page" + number, "helpPage" + number + "Position");
            helpPages_[page]->setVisible(page == pageIndex_);
        }
        onButton(kArrowLeft, [this] { turnTo(pageIndex_ - 1); });
        onButton(kArrowRight, [this] { turnTo(pageIndex_ + 1); });
        return true;
    }

private:
    void showButtons() override {
        ZarloBoxDialog::showButtons();
        // Turns to the current page for the sake of the arrows, which were hidden until now.
        turnTo(pageIndex_);
        bob(buttonOfTag(kArrowLeft), -kBobDistance);
        bob(buttonOfTag(kArrowRight), kBobDistance);
    }

    void turnTo(int page) {
        // Hidden before the new page is shown: from page 0, a turn to -1 is clamped to 0, and the
        // other order would leave no page visible.
        helpPages_[pageIndex_]->setVisible(false);
        pageIndex_ = std::clamp(page, 0, kPageCount - 1);
        helpPages_[pageIndex_]->setVisible(true);
        setButtonVisible(kArrowLeft, pageIndex_ > 0);
        setButtonVisible(kArrowRight, pageIndex_ < kPageCount - 1);
    }

    std::array<engine::Sprite*, kPageCount> helpPages_{};
    int pageIndex_ = 0;
};

}  // namespace

REGISTER_CLASS(ZarloCoinsGameHelpDialog);

}  // namespace Mahjong
