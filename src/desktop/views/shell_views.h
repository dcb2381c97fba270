#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desktop/views/account_forms.h"
#include "desktop/views/message_box.h"
#include "desktop/views/waiting_indicator.h"
#include "desktop/views/web_panel.h"
#include "engine/host/browser.h"

namespace desktop {

/// Hands an http or https address to a browser, and answers how to learn whether that worked.
using Browser = std::function<engine::HandoverCheck(const std::string& address)>;

/// Everything that the desktop shell has on the screen.
class ShellViews {
public:
    explicit ShellViews(Browser browser);
    ShellViews(const ShellViews&) = delete;
    ~ShellViews();

    WaitingIndicator& indicator() { return *indicator_; }
    void showOutcome(WaitingIndicator::Outcome outcome, const std::string& text, double seconds);
    void hideIndicator();

    void showMessage(Message message) { messageBoxes_.show(std::move(message)); }
    void showNotAvailable();
    void showDownload(const std::string& address);

    void showCreateUserForm();
    void showLoginForm();
    void showVerifyPicture(const std::string& picture, int verifyId);

    /// Replaces the panel of that name, if there is one.
    WebPanel& createWebPanel(const std::string& name, engine::Rect area);
    /// Null when there is none.
    WebPanel* webPanel(const std::string& name) const;
    /// A panel shows until the running scene goes, at the longest.
    void setWebPanelVisible(const std::string& name, bool visible);
    void closeWebPanel(const std::string& name);

private:
    void showForm(const engine::Ref<Form>& form);
    void showRegistrationForm();
    void showPlainMessage(const std::string& text, const std::string& title);
    void forgetRegistrationSoon();
    void openInBrowser(const std::string& address);
    void hideWebPanelsOfFormerScene();
    void followHandovers();

    Browser browser_;
    engine::Ref<engine::Sheet> sheet_;
    engine::Ref<WaitingIndicator> indicator_;
    MessageBoxes messageBoxes_;
    engine::Weak<Form> form_;
    /// Off the screen while the platform considers it; it comes back as it was if the platform refuses.
    engine::Ref<Form> submittedRegistration_;
    engine::Timer forgetRegistration_;
    std::map<std::string, engine::Ref<WebPanel>> webPanels_;
    std::vector<engine::HandoverCheck> handovers_;
    engine::Weak<engine::Node> scene_;
    engine::Timer watch_;
};

}  // namespace desktop
