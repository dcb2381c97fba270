/*
 * Slides the home page's title and edge buttons in and out, and shows or hides single buttons when
 * asked. Setting up records for each moving part its home and a place beyond or near the window's
 * edge; show and hide then send the parts to one or the other. While the layer is on stage it also
 * listens for the count of new notices and turns the badge on or off.
 */
#include "frontend/home/home_page_main_layer.h"

#include "frontend/common/mini_game_entry.h"

namespace Mahjong {
namespace {

constexpr float kPartSlideTime = 0.6f;
constexpr float kTitleFadeTime = 0.5f;
constexpr float kLoginButtonFadeTime = 0.8f;
constexpr int kMiniGameZOrder = 10;

constexpr float kFarLeft = -kWindowWidth / 2;
constexpr float kLeft = -kWindowWidth / 3;
constexpr float kBelow = -kWindowHeight / 4;

}  // namespace

REGISTER_CLASS(HomePageMainLayer);

bool HomePageMainLayer::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Layer::initWithConfiguration(configuration)) return false;

    // The homes are read while the parts still stand where the configuration put them; read after
    // a hide, they would be the away places.
    const Placed logo(objectByName("logo")), badge(objectByName("newNotice")), mark(objectByName("mark"));
    const Placed notice(buttonOfTag("notice")), miniGame(buttonOfTag("zarlo"));
    const Placed login(buttonOfTag("selectLogin")), settings(buttonOfTag("gameSet"));
    // The mark leaves at the height of the mini-game button, not at its own. The settings button
    // sinks by its own height: one 80 high goes to y = -80.
    parts_ = {
        {logo, {kFarLeft, logo.home.y}},
        {notice, {kLeft, notice.home.y}},
        {badge, {kLeft, badge.home.y}},
        {miniGame, {kLeft, miniGame.home.y}},
        {mark, {kFarLeft, miniGame.home.y}},
        {login, {login.home.x, kBelow}},
        {settings, {settings.home.x, -settings.size().height}},
    };
    setUpMiniGameEntry(*this, kMiniGameZOrder);
    return true;
}

void HomePageMainLayer::onEnter() {
    Observing::onEnter();
    observe(NotificationType_RequestNewNoticeCount, &HomePageMainLayer::onGetNewNoticeCountFinished);
}

void HomePageMainLayer::show() {
    slideIn(this, position());
    for (const Departing& part : parts_) slideTo(part.placed.node, part.placed.home, kPartSlideTime);
    setPartnerButtonsVisible(true);
}

// The partner buttons are not among the sliding parts, so they vanish at once.
void HomePageMainLayer::hide() {
    for (const Departing& part : parts_) slideTo(part.placed.node, part.away, kPartSlideTime);
    setPartnerButtonsVisible(false);
    // The layer itself stays where it is, and goes when its parts have.
    slideOut(this, position(), kPartSlideTime);
}

void HomePageMainLayer::setAnnouncementButtonVisible(bool visible) {
    setButtonEnabled("notice", visible);
    setButtonVisible("notice", visible);
    setObjectVisible("logo", visible);
    // Hiding is immediate; the fade belongs to appearing.
    if (!visible) return;
    fadeUp(buttonOfTag("notice"), kTitleFadeTime);
    fadeUp(objectByName("logo"), kTitleFadeTime);
}

void HomePageMainLayer::setSelectLoginModeButtonVisible(bool visible) {
    // Without a login button the whole call is void, and the partner and settings buttons stay as
    // they are.
    if (!buttonOfTag("selectLogin")) return;
    setPartnerButtonsVisible(visible);
    for (const char* tag : {"selectLogin", "gameSet"}) {
        setButtonVisible(tag, visible);
        if (visible) fadeUp(buttonOfTag(tag), kLoginButtonFadeTime);
    }
}

void HomePageMainLayer::setPartnerButtonsVisible(bool visible) {
    setButtonVisible("SpecialPlatform", visible);
    setButtonVisible("moregame", visible);
}

void HomePageMainLayer::onGetNewNoticeCountFinished(const Parameters& parameters, const Completion& completion) {
    Quillmere::callFunctionAsync(completion);
    // A count of 0 takes the badge away again.
    setNewNoticeVisible(key::kNewNoticeCount.in(parameters) > 0);
}

}  // namespace Mahjong
