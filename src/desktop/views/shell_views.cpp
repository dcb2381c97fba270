/*
 * Owns the shell's views and connects them with the game and the browser. Forms replace one
 * another through showForm, messages queue up in messageBoxes_, and web panels are kept by name. A
 * submitted registration is held back so that a refusal can bring it up again. A watch runs every
 * frame to hide the panels of a scene that has gone and to follow the addresses handed to a
 * browser.
 */
#include "desktop/views/shell_views.h"

#include "desktop/views/create_user_form.h"
#include "engine/director.h"
#include "kit/text/string_buffer.h"
#include "shell/web_address.h"

namespace desktop {

using namespace engine;
using xyr::localized;

ShellViews::ShellViews(Browser browser)
    : browser_(std::move(browser)),
      sheet_(loadSheet("resource/textures/shell.png", "resource/textures/shell.plist")),
      indicator_(make<WaitingIndicator>()) {
    setMessageBoxPresenter(
        [this](const std::string& text, const std::string& title) { showPlainMessage(text, title); });
    watch_.everyFrame([this](float) {
        hideWebPanelsOfFormerScene();
        followHandovers();
    });
}

ShellViews::~ShellViews() {
    // The presenter and the callbacks of the open views refer to this object, so both have to go
    // with it.
    setMessageBoxPresenter(nullptr);
    director().overlay().removeAllChildren();
}

void ShellViews::showOutcome(WaitingIndicator::Outcome outcome, const std::string& text, double seconds) {
    indicator_->showOutcome(outcome, text, seconds);
    forgetRegistrationSoon();
}

void ShellViews::hideIndicator() {
    indicator_->close();
    forgetRegistrationSoon();
}

void ShellViews::showNotAvailable() {
    hideIndicator();
    showMessage({.text = localized("shell_notAvailable")});
}

void ShellViews::showDownload(const std::string& address) {
    // An address that isn't http or https is dropped without a message.
    if (!shell::isHttpAddress(address)) return;
    showMessage({.text = localized("shell_download", address),
                 .yesTitle = localized("shell_openInBrowser"),
                 .noTitle = localized("shell_close"),
                 .onAnswer = [this, address](const std::string& button) {
                     // The answer comes as a button title, so it is compared with the same
                     // localized text that named the button.
                     if (button == localized("shell_openInBrowser")) openInBrowser(address);
                 }});
}

void ShellViews::showPlainMessage(const std::string& text, const std::string& title) {
    // Taking the form out of the member means that one message brings it back, once, after the
    // player has answered. Any other message finds null here and is just shown.
    const Ref<Form> refused = std::exchange(submittedRegistration_, nullptr);
    showMessage({.title = title, .text = text, .onAnswer = [this, refused](const std::string&) {
                     if (refused) showForm(refused);
                 }});
}

void ShellViews::forgetRegistrationSoon() {
    // A refusal follows the end of the waiting within the same frame.
    if (submittedRegistration_) forgetRegistration_.once(0, [this] { submittedRegistration_.reset(); });
}

void ShellViews::showForm(const Ref<Form>& form) {
    // A notice keeps to the top of the window, where a form has its title; the player who opens a form has gone on.
    indicator_->closeOutcome();
    if (form_) form_->close();
    // A weak reference, since the overlay keeps an open form alive.
    form_ = form;
    form->open();
}

void ShellViews::showCreateUserForm() {
    showForm(make<CreateUserForm>());
}

void ShellViews::showLoginForm() {
    showForm(make<LoginForm>([this] { showRegistrationForm(); }));
}

void ShellViews::showRegistrationForm() {
    // The form is looked up through form_ when it is submitted. If its own callback held a strong
    // reference to it, it would never be freed.
    showForm(make<RegistrationForm>([this] { showLoginForm(); }, [this] { submittedRegistration_ = form_.lock(); }));
}

void ShellViews::showVerifyPicture(const std::string& picture, int verifyId) {
    // A picture that arrives after the player has moved on to another form is dropped, as the cast
    // then gives null.
    if (auto* form = dynamic_cast<RegistrationForm*>(form_.get())) form->showVerifyPicture(picture, verifyId);
}

WebPanel& ShellViews::createWebPanel(const std::string& name, Rect area) {
    // Closes the old panel first; replacing the map entry alone would only drop a reference to it.
    closeWebPanel(name);
    const Ref<WebPanel>& panel = webPanels_[name] =
        make<WebPanel>(area, [this](const std::string& address) { openInBrowser(address); });
    panel->open();
    return *panel;
}

WebPanel* ShellViews::webPanel(const std::string& name) const {
    const auto panel = webPanels_.find(name);
    return panel == webPanels_.end() ? nullptr : panel->second.get();
}

// If the change of scene were left to the watch, the next frame would hide the panel that is shown
// here.
void ShellViews::setWebPanelVisible(const std::string& name, bool visible) {
    // A scene that shows a panel as it enters is here before the watch has noticed it.
    hideWebPanelsOfFormerScene();
    if (WebPanel* panel = webPanel(name)) panel->setVisible(visible);
}

void ShellViews::closeWebPanel(const std::string& name) {
    if (WebPanel* panel = webPanel(name)) panel->close();
    webPanels_.erase(name);
}

void ShellViews::openInBrowser(const std::string& address) {
    handovers_.push_back(browser_(address));
    // Checks at once, so a failure that is already known is reported without waiting for the next
    // frame.
    followHandovers();
}

void ShellViews::followHandovers() {
    engine::reapOpeners();
    // Pending checks stay for the next frame; a failed or finished one is removed, so each failure
    // is reported once.
    std::erase_if(handovers_, [this](const engine::HandoverCheck& check) {
        const engine::Handover handover = check();
        if (handover == engine::Handover::Failed)
            indicator_->showOutcome(WaitingIndicator::Outcome::Error, localized("shell_noBrowser"));
        return handover != engine::Handover::Pending;
    });
}

void ShellViews::hideWebPanelsOfFormerScene() {
    // A scene may go while one of its dialogs is open, and then nobody closes that dialog's web view.
    Scene* scene = director().runningScene();
    // scene_ is weak and becomes null when its scene is freed, so a new scene at the same address
    // still counts as a change.
    if (scene == scene_.get()) return;
    scene_ = scene;
    // The panels are hidden, not closed, and can still be found by name.
    for (const auto& [name, panel] : webPanels_) panel->setVisible(false);
}

}  // namespace desktop
