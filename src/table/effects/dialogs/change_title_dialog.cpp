/*
 * Fills a row of buttons with the titles that the local player could change to, and slides the
 * panel in and out. Each opening builds the choices anew from the player's data. A choice posts a
 * request and hides the panel; the title worn is not changed here.
 */
#include "table/effects/dialogs/change_title_dialog.h"

#include <algorithm>

#include "framework/ui/dialog.h"
#include "game/controller/controller.h"
#include "game/controller/parameter_keys.h"
#include "game/model/game_context.h"
#include "table/effects/common/nodes.h"
#include "table/tiles/player_view.h"

namespace Mahjong {
namespace {

using namespace engine;

constexpr int kPlainTitle = 0;
constexpr float kSlideTime = 0.1f;
constexpr char kWornTitleTag[] = "invalid";
constexpr std::uint8_t kWornTitleOpacity = 204;

/// The titles held and, once, the plain one that everybody has; but not the one worn.
std::vector<int> titleChoices(const PlayerInfo& player) {
    std::vector<int> choices = player.titles;
    if (std::ranges::count(choices, kPlainTitle) == 0) choices.push_back(kPlainTitle);
    // Titles without a picture go too, as their button would have nothing to show.
    std::erase_if(choices, [&](int title) { return title == player.currentTitle || titleFrame(title).empty(); });
    return choices;
}

}  // namespace

REGISTER_CLASS(ChangeTitleDialog);

bool ChangeTitleDialog::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;
    // The origin is the panel's place when shown; hidden, it lies one panel height lower, so a
    // height of 200 puts it 200 below.
    region_ = {constants().point("position"), constants().size("size")};
    setTouchPriority(Quillmere::Dialog::kTouchPriority);
    return true;
}

void ChangeTitleDialog::show() {
    showTitles();
    restart(*this, sequence(place(hiddenPosition()), engine::show(), moveTo(kSlideTime, region_.origin)));
    setTouchEnabled(true);
}

void ChangeTitleDialog::hide() {
    // Touches are off before the slide starts, so the leaving panel swallows none.
    setTouchEnabled(false);
    // The buttons vanish only after the slide, so the panel does not empty in view. If show
    // interrupts it, restart drops this step and the new buttons stay.
    restart(*this, sequence(moveTo(kSlideTime, hiddenPosition()), engine::hide(), call([this] { hideAllbutton(); })));
}

bool ChangeTitleDialog::onTouchBegan(const Touch& touch) {
    // False lets the touch go on to the menu that holds the button.
    if (menuItemAt(*this, touch.location)) return false;
    if (!region_.contains(toLocal(touch.location))) hide();
    return true;
}

void ChangeTitleDialog::showTitles() {
    if (auto* worn = buttonOfTag(kWornTitleTag)) {
        const auto frame = findFrame(titleFrame(localPlayer()->currentTitle));
        worn->setVisible(frame != nullptr);
        // The title worn is shown, not offered: held down, it does not change.
        if (frame) {
            worn->setNormalImage(make<Sprite>(frame));
            worn->setSelectedImage(make<Sprite>(frame));
            worn->setDisabledImage(make<Sprite>(frame));
        }
        worn->setOpacity(kWornTitleOpacity);
    }

    // An earlier opening may have filled more slots than this one will.
    hideAllbutton();
    for (int slot = 0; const int title : titleChoices(*localPlayer())) {
        const std::string tag = std::to_string(slot++);
        auto* button = buttonOfTag(tag);
        // Slots are filled from "0" upwards, and titles beyond the last button are left out.
        if (!button) break;
        button->setFrame(frameNamed(titleFrame(title)));
        button->setVisible(true);
        button->setTag(title);
        // The title is captured by value, because the button needs it long after the loop has
        // ended.
        onButton(tag, [this, title] { choose(title); });
    }
}

void ChangeTitleDialog::choose(int titleId) {
    postGameRequest(RequestType_ChangeTitle, {key::kTitleId(titleId)});
    hide();
}

void ChangeTitleDialog::hideAllbutton() {
    for (int slot = 0; slot < kTitleCount; ++slot) setButtonVisible(std::to_string(slot), false);
}

}  // namespace Mahjong
