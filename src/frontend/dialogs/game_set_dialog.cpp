/*
 * Runs the settings dialog, with its sound switch, recommendation buttons, portal link and about
 * page. Setup sorts the layout's nodes into groups that show and close fade together, and loads
 * the about page out of sight. The switch is made of two buttons, one visible at a time, and a
 * press sets the sound and swaps them. The about page takes the place of the settings after a
 * short delay and is closed with the dialog.
 */
#include "frontend/dialogs/game_set_dialog.h"

#include "engine/actions.h"
#include "engine/files.h"
#include "framework/audio/audio_manager.h"
#include "framework/bridge/device.h"
#include "framework/bridge/shell_views.h"
#include "framework/bridge/single_user.h"
#include "framework/runtime/format_text.h"
#include "frontend/common/front_end_scene.h"
#include "kit/text/string_buffer.h"
#include "shell/settings.h"

namespace Mahjong {
namespace {

using xyr::localized;

constexpr char kOnKnob[] = "soundSwitchOn";
constexpr char kOffKnob[] = "soundSwitchOff";
constexpr char kSmsButton[] = "recommendOnSms";
constexpr char kMailButton[] = "recommendOnEmail";
constexpr char kAboutButton[] = "aboutUs";
constexpr char kPortalButton[] = "moregame";
constexpr char kAboutView[] = "aboutWebView";
constexpr char kPortalView[] = "kavohelp";

constexpr float kFadeInTime = 0.2f;
constexpr float kLabelFadeInTime = 0.5f;
constexpr float kCloseTime = 0.4f;
constexpr float kLeaveTime = 0.6f;
constexpr float kKnobTime = 0.1f;
constexpr float kAboutDelay = 0.3f;

std::string portalAddress() {
    return shell::setting(shell::settings::kGamePortalAddress);
}

/// The two knobs are one to the eye: the other takes the pressed one's place and glides to its own.
void flipKnob(const Placed& pressed, const Placed& other) {
    // With only one knob in the layout nothing is swapped, as hiding it would leave the switch
    // without a knob.
    if (!pressed.node || !other.node) return;
    pressed.node->setVisible(false);
    other.node->setVisible(true);
    // Starts from where the pressed knob is now, so the eye sees no jump. If the pressed knob is
    // at x 60 and the other's home is x 100, the other appears at 60 and glides to 100.
    other.node->setPosition(pressed.node->position());
    other.node->runAction(engine::moveTo(kKnobTime, other.home));
}

}  // namespace

REGISTER_CLASS(GameSetDialog);

bool GameSetDialog::initWithConfiguration(const Quillmere::ConfigTree& configuration) {
    if (!Dialog::initWithConfiguration(configuration)) return false;

    // The box and the close button form a group of their own because they stay when the about page
    // replaces the settings.
    frame_ = nodesNamed(*this, {"setbox", Quillmere::kDelayCloseTag});
    settingsPage_ = nodesNamed(*this, {"title", "soundItem", "soundLabelBg", kOnKnob, kOffKnob, "recommendItem",
                                       kSmsButton, kMailButton, kAboutButton, kPortalButton});
    // Kept apart from the settings page because the labels fade in more slowly, 0.5 seconds
    // against 0.2, and vanish at once on closing.
    switchLabels_ = nodesNamed(*this, {"soundLabelOpen", "soundLabelClose"});
    // Both homes are taken here, before the first flip can move a knob away from its configured
    // place.
    onKnob_ = Placed(buttonOfTag(kOnKnob));
    offKnob_ = Placed(buttonOfTag(kOffKnob));
    // The switch is one control: a click on its track or on either label turns it, as one on the knob does.
    const std::vector<engine::Node*> switchParts =
        nodesNamed(*this, {"soundLabelBg", "soundLabelOpen", "soundLabelClose"});
    for (const char* tag : {kOnKnob, kOffKnob}) {
        // Both knobs get the same areas, since either may be the visible one when the click comes.
        if (Quillmere::ButtonItemSprite* knob = buttonOfTag(tag))
            for (engine::Node* part : switchParts) knob->addTouchArea(part);
    }

    const std::string aboutPage = engine::files::fullPath(constants().text("aboutWebViewUrl", "help_about.html"));
    aboutView_ = HostedWebView(*this, kAboutView);
    aboutView_.load(Quillmere::formatText(constants().text("aboutWebViewFormat", "file:///%1%"), aboutPage));
    // The page is loaded ahead and kept hidden, so the about button only has to uncover it.
    aboutView_.setVisible(false);
    setButtonEnabled(kSmsButton, Quillmere::canSendSMS());
    setButtonEnabled(kMailButton, Quillmere::canSendMail());
    // Without a configured address there is nothing to open, so the button stays in view but
    // disabled.
    setButtonEnabled(kPortalButton, !portalAddress().empty());

    const bool soundOn = Quillmere::AudioManager::sharedAudioManager()->getSoundEnable();
    // Exactly one knob starts visible. flipKnob relies on this, as it hides the pressed one and
    // shows the other without asking for the sound's state.
    setButtonVisible(kOnKnob, soundOn);
    setButtonVisible(kOffKnob, !soundOn);
    return true;
}

void GameSetDialog::show(const Handler& handler) {
    Dialog::show(handler);
    for (engine::Node* node : frame_) fadeUp(node, kFadeInTime);
    for (engine::Node* node : settingsPage_) fadeUp(node, kFadeInTime);
    for (engine::Node* node : switchLabels_) fadeUp(node, kLabelFadeInTime);

    // Read before the dialog is put below the window; afterwards it would be the starting point,
    // and the slide would go nowhere.
    const engine::Point home = position();
    setPosition(0, -kWindowHeight);
    slideTo(this, home);
}

void GameSetDialog::close() {
    Dialog::close();
    // This also drops an about page that is still to come.
    stopAllActions();
    // The shell draws this view, so it cannot fade or slide with the dialog and has to go before
    // they begin.
    aboutView_.close();
    fadeAway(backLayer(), kCloseTime);
    for (engine::Node* node : frame_) fadeAway(node, kCloseTime);
    for (engine::Node* node : settingsPage_) fadeAway(node, kCloseTime);
    for (engine::Node* node : switchLabels_) node->setVisible(false);
    slideTo(this, {-kWindowWidth, 0}, kLeaveTime);
}

float GameSetDialog::getDelayCloseTime() const {
    // The length of the fades, not the 0.6 seconds of the slide, which by then has only faded or
    // hidden parts left to carry off.
    return kCloseTime;
}

void GameSetDialog::onExit() {
    aboutView_.close();
    Dialog::onExit();
}

void GameSetDialog::onButtonPressed(const std::string& tag, Quillmere::ButtonItemSprite* button) {
    if (tag == kOnKnob) {
        onSoundSwitchOnButtonDown();
    } else if (tag == kOffKnob) {
        onSoundSwitchOffButtonDown();
    } else if (tag == kSmsButton) {
        Quillmere::sendSMS(localized("mailSmsContent"));
    } else if (tag == kMailButton) {
        Quillmere::sendMail(localized("mailTitle"), localized("mailSmsContent"));
    } else if (tag == kAboutButton) {
        onAboutUsButtonDown();
    } else if (tag == kPortalButton) {
        Quillmere::openURL(portalAddress(), kPortalView);
    }
    // No branch above returns, so the base class hears of each press, handled here or not.
    Dialog::onButtonPressed(tag, button);
}

void GameSetDialog::onSoundSwitchOnButtonDown() {
    // The visible knob stands for the present state, so pressing the "on" knob turns the sound
    // off.
    Quillmere::setSoundState(Quillmere::kSoundOff);
    flipKnob(onKnob_, offKnob_);
}

void GameSetDialog::onSoundSwitchOffButtonDown() {
    // Must come before the sound is played, or that would be silent as well.
    Quillmere::setSoundState(Quillmere::kSoundOn);
    // The button's own sound came while all was still silent.
    playButtonSound();
    flipKnob(offKnob_, onKnob_);
}

void GameSetDialog::onAboutUsButtonDown() {
    // The first press gets false and goes on; later ones get true and return, so the delayed
    // opening is queued only once.
    if (std::exchange(aboutOpened_, true)) return;
    // Runs as an action of the dialog, which is what lets close cancel it.
    runAction(engine::sequence(engine::delay(kAboutDelay), engine::call([this] { initAboutVisible(); })));
}

void GameSetDialog::initAboutVisible() {
    aboutView_.setVisible(true);
    for (engine::Node* node : settingsPage_) node->setVisible(false);
    for (engine::Node* node : switchLabels_) node->setVisible(false);
}

}  // namespace Mahjong
