#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "desktop/settings_file.h"
#include "engine/host/browser.h"
#include "shell/shell.h"

namespace desktop {

class ShellViews;

/// The shell of a desktop, installed for as long as it lives. What a desktop has no use for (advertising, usage
/// events, carriers) is simply no method of it.
class DesktopShell : public shell::IShell {
public:
    /// `openInBrowser` gets only http and https addresses, only on the player's click, and answers how to learn whether
    /// it worked.
    DesktopShell(Settings settings, std::function<engine::HandoverCheck(const std::string& address)> openInBrowser);
    DesktopShell(const DesktopShell&) = delete;
    ~DesktopShell() override;

    std::optional<shell::Value> call(const shell::Method& method, const shell::Arguments& arguments) override;

private:
    using Handler = std::function<std::optional<shell::Value>(const shell::Arguments&)>;

    /// Adds a method, whose signature is that of the lambda.
    template <class Lambda>
    void define(const std::string& name, Lambda lambda);
    void defineIndicatorMethods();
    void defineDialogMethods();
    void defineWebMethods();
    void defineTextMethods();
    void defineDeviceMethods();

    std::string setting(std::string_view key) const;

    Settings settings_;
    std::unique_ptr<ShellViews> views_;
    std::map<std::string, Handler> methods_;
};

}  // namespace desktop
