/*
 * Switches between the fan pages, which it keeps by index and as its children. Showing the dialog
 * or pressing a tab leads to setCurrentFanIndex, which shows a page at hand or asks the loader for
 * a missing one. The loader answers through setFanList, and close() detaches the pages again.
 */
#include "table/effects/fans/fan_show_dialog.h"

#include "framework/config/text_parsing.h"
#include "framework/runtime/async_call.h"
#include "table/effects/fans/fan_show_button_layer.h"

namespace Mahjong {
namespace {

constexpr bool isPage(int index) {
    return index >= 0 && index < kFanPageCount;
}

}  // namespace

REGISTER_CLASS(FanShowDialog);

FanShowDialog::FanShowDialog() : SlidingDialog({.slideIn = 0.6f, .slideOut = 0.8f, .backdropDelay = 0.5f}) {}

void FanShowDialog::setFanList(const Pages& pages) {
    for (int index = 0; index < kFanPageCount; ++index) setFanList(pages[index], index);
}

void FanShowDialog::setFanList(FanShowLayer* page, int index) {
    if (!page || !isPage(index)) return;
    pages_[index] = page;
    // A page that arrives after the player has turned to another tab is kept but stays hidden.
    page->setVisible(index == currentPage_);
    if (page->parent() != this) addChild(page);
}

void FanShowDialog::setCurrentFanIndex(int index) {
    if (!isPage(index) || index == currentPage_) return;
    if (auto* tabs = subLayerByName<FanShowButtonLayer>("button")) {
        tabs->hide(currentPage_);
        tabs->show(index);
    }
    if (isPage(currentPage_) && pages_[currentPage_]) pages_[currentPage_]->hide();
    // Must be set before the loader runs, because setFanList compares with it to decide whether
    // the new page is seen.
    currentPage_ = index;

    if (pages_[index]) {
        pages_[index]->show();
    } else if (pageLoader_) {
        Quillmere::callFunctionAsync(whileOnStage([this, index] { pageLoader_(index); }));
    }
}

void FanShowDialog::show(const Handler& handler) {
    SlidingDialog::show(handler);
    setCurrentFanIndex(0);
}

void FanShowDialog::close() {
    SlidingDialog::close();
    // The next dialog may take the pages while this one is still sliding away.
    for (const auto& page : std::exchange(pages_, {})) {
        if (!page) continue;
        page->hide();
        removeChild(page, false);
    }
}

void FanShowDialog::onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button) {
    // A tag that is no number becomes kNoPage, fails isPage and goes on to the base class.
    const int index = Quillmere::parseNumber<int>(tag).value_or(kNoPage);
    if (isPage(index)) return setCurrentFanIndex(index);
    SlidingDialog::onButtonPressed(tag, button);
}

}  // namespace Mahjong
