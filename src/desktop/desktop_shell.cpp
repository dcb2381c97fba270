/*
 * Answers the game's calls by name from a table of typed lambdas, filled once by the constructor.
 * A call passes from the list of unavailable features to the table, where a wrapper checks the
 * arguments against the lambda's parameters before running it. Most of the lambdas act on the
 * views or read the settings, and the rest convert text or report on the device. What the player
 * answers in a message box comes back through the natives functions.
 */
#include "desktop/desktop_shell.h"

#include <algorithm>

#include "app/framework_natives.h"
#include "desktop/services/device_id.h"
#include "desktop/services/gb2312.h"
#include "desktop/services/password_cipher.h"
#include "desktop/views/shell_views.h"
#include "engine/utf8.h"
#include "platform/types.h"
#include "shell/settings.h"

namespace desktop {
namespace {

using shell::Arguments;
using shell::Bytes;
using shell::Value;
using Text = const std::string&;
using Outcome = WaitingIndicator::Outcome;

/// What the player has asked for and a desktop cannot give: stores, their logins, composers and feedback. Each says so.
constexpr std::string_view kNotAvailable[] = {
    "specialAutoLogin", "enterPlatform",       "showTickLing",         "login",
    "aysnBuy",          "chooseProductByType", "onChooseProductForKV", "onChooseProductConnByType",
    "setStatement",     "setStatementByType",  "paySpecialIndex",      "sendSMS",
    "sendMail",         "showTapjoyAD",
};

// Links the names that the game asks for as meta-data to the settings that hold their values;
// getMetaData answers nothing for other names.
constexpr std::pair<std::string_view, std::string_view> kSettingOfMetaData[] = {
    {"XYRAN_LOGIN", shell::settings::kLoginChannel},
    {"XYRAN_PAY", shell::settings::kPayChannel},
};

/// Calls a function with the arguments, or answers nothing when they are not of its parameters' types.
template <class Result, class... Parameters, std::size_t... Index>
std::optional<Value> apply(const std::function<Result(Parameters...)>& function, const Arguments& arguments,
                           std::index_sequence<Index...>) {
    // The count has to be checked first, because the next line indexes the arguments by parameter
    // position.
    if (arguments.size() != sizeof...(Index)) return std::nullopt;
    // Types must match exactly, without conversion: an int passed for a float parameter is
    // refused. Decaying turns a `const std::string&` parameter into the std::string that the
    // argument holds.
    if (!(std::holds_alternative<std::decay_t<Parameters>>(arguments[Index]) && ...)) return std::nullopt;
    if constexpr (std::is_void_v<Result>) {
        function(std::get<std::decay_t<Parameters>>(arguments[Index])...);
        // An empty value rather than nothing, so the caller can tell a method that ran from one
        // that was refused.
        return Value();
    } else {
        // A function may itself return an empty optional, as getMetaData does; the caller then
        // sees the same as for a missing method.
        return function(std::get<std::decay_t<Parameters>>(arguments[Index])...);
    }
}

// Hides the signature behind one common handler type, so that lambdas of any parameters fit in the
// same map.
template <class Result, class... Parameters>
auto handlerOf(std::function<Result(Parameters...)> function) {
    return [function = std::move(function)](const Arguments& arguments) {
        return apply(function, arguments, std::index_sequence_for<Parameters...>());
    };
}

}  // namespace

DesktopShell::DesktopShell(Settings settings, Browser openInBrowser)
    : settings_(std::move(settings)), views_(std::make_unique<ShellViews>(std::move(openInBrowser))) {
    defineIndicatorMethods();
    defineDialogMethods();
    defineWebMethods();
    defineTextMethods();
    defineDeviceMethods();
    // Comes last, so that the table is complete before a call can arrive through the installed
    // shell.
    shell::install(this);
}

DesktopShell::~DesktopShell() {
    // Runs before the members are destroyed, so the installed pointer does not outlive the views
    // and the table.
    shell::install(nullptr);
}

std::optional<Value> DesktopShell::call(const shell::Method& method, const Arguments& arguments) {
    // Matches by name alone, whatever the class, and comes before the table is searched.
    if (std::ranges::count(kNotAvailable, method.name) > 0) {
        views_->showNotAvailable();
        return std::nullopt;
    }
    const auto handler = methods_.find(method.name);
    if (handler == methods_.end() || method.className != shell::kGlobalMethodClass) return std::nullopt;
    return handler->second(arguments);
}

template <class Lambda>
void DesktopShell::define(const std::string& name, Lambda lambda) {
    // std::function deduces the signature from the lambda, which therefore needs plain parameter
    // types, not `auto`. If a name is defined twice, emplace keeps the first.
    methods_.emplace(name, handlerOf(std::function(std::move(lambda))));
}

std::string DesktopShell::setting(std::string_view key) const {
    // The map's transparent comparison searches by string_view without building a string. A
    // missing key reads as an empty text.
    const auto entry = settings_.find(key);
    return entry == settings_.end() ? std::string() : entry->second;
}

void DesktopShell::defineIndicatorMethods() {
    define("progressShowWithStatus", [this](Text text) { views_->indicator().showWaiting(text, false); });
    define("progressShowWithStatusmaskType", [this](Text text) { views_->indicator().showWaiting(text, true); });
    define("progressSetStatus", [this](Text text) { views_->indicator().setText(text); });
    define("progressDismissWithDismiss", [this] { views_->hideIndicator(); });
    for (const auto& [name, outcome] : {std::pair<std::string, Outcome>{"progressDismissWithSuccess", Outcome::Success},
                                        {"progressDismissWithError", Outcome::Error}}) {
        // The outcome is copied into the lambda, since the loop variable is gone when the game
        // calls the method.
        const auto show = [this, outcome = outcome](Text text, double seconds) {
            views_->showOutcome(outcome, text, seconds);
        };
        define(name, [show](Text text) { show(text, WaitingIndicator::kUsualSeconds); });
        // Gives for example "progressDismissWithSuccessAfterDelay", which takes the seconds as a
        // second argument; the plain name uses the usual time.
        define(name + "AfterDelay", show);
    }
}

void DesktopShell::defineDialogMethods() {
    const auto ask = [this](Text title, Text text, Text yes, Text no) {
        // The pressed button's title goes to the natives function, which hands it on to the
        // engine's thread.
        views_->showMessage({title, text, yes, no, natives::returnMessageBoxWithCompletion});
    };
    define("showMessageBoxWithCompletion", ask);
    // An empty title stands for the absent second button.
    define("showMessageBoxWithCompletionYes", [ask](Text title, Text text, Text yes) { ask(title, text, yes, ""); });
    define("showCreateUserView", [this] { views_->showCreateUserForm(); });
    // There is no carrier's game platform to load.
    define("showTorrelLoading", [] { natives::goToHomeScene(); });
    // One kind of login has a form here; the others are answered with the notice that they are not
    // available.
    define("showLoginDailog", [this](int kind) {
        if (kind != static_cast<int>(ELoginType::Veloran)) return views_->showNotAvailable();
        views_->hideIndicator();
        views_->showLoginForm();
    });
    define("updateVerify",
           [this](const Bytes& picture, int verifyId) { views_->showVerifyPicture(picture.data, verifyId); });
    define("showDownLoadView", [this](Text address) { views_->showDownload(address); });
}

void DesktopShell::defineWebMethods() {
    define("initWebViewParam",
           [this](float width, float height, float x, float y, int visible, const Bytes& address, const Bytes& name) {
               // The game sends the size before the position, while the area takes the position
               // first. The panel has to be created before the last line can find it by name.
               views_->createWebPanel(name.data, {{x, y}, {width, height}}).load(address.data);
               views_->setWebPanelVisible(name.data, visible != 0);
           });
    define("setWHAndPosition", [this](float width, float height, float x, float y, const Bytes& name) {
        // A name without a panel is ignored, here and in openURL.
        if (WebPanel* panel = views_->webPanel(name.data)) panel->setArea({{x, y}, {width, height}});
    });
    define("openURL", [this](const Bytes& address, const Bytes& name) {
        if (WebPanel* panel = views_->webPanel(name.data)) panel->load(address.data);
    });
    const auto setVisible = [this](int visible, const Bytes& name) {
        views_->setWebPanelVisible(name.data, visible != 0);
    };
    define("setWebViewVisible", setVisible);
    define("showWebView", [setVisible](const Bytes& name) { setVisible(1, name); });
    // Going back closes the panel just as the close button does.
    const auto close = [this](const Bytes& name) { views_->closeWebPanel(name.data); };
    define("onCloseWebView", close);
    define("onBackWebViewBT", close);
}

void DesktopShell::defineTextMethods() {
    define("convertStringFromGB2312ToUTF8", [](const Bytes& text) { return Bytes{gb2312ToUtf8(text.data)}; });
    define("convertStringFromUTF8ToGB2312", [](const Bytes& text) { return Bytes{utf8ToGb2312(text.data)}; });
    // Counts characters, not bytes: a Chinese character of three UTF-8 bytes counts as 1.
    define("retStringToLength",
           [](const Bytes& text) { return static_cast<int>(engine::decodeUtf8(text.data).size()); });
    define("substringToIndex", [](const Bytes& text, int length) {
        // Cuts between characters, so no UTF-8 sequence is split. Without the lower bound, a
        // length of -1 would turn into a huge unsigned number and return the whole text instead of
        // none. A length past the end returns the whole text.
        return Bytes{engine::encodeUtf8(engine::decodeUtf8(text.data).substr(0, std::max(0, length)))};
    });
    define("returnStringDESEncrypt", [this](Text password) {
        const std::string key = setting(shell::settings::kPasswordCipherKey);
        // Without a vector of its own the cipher takes the key for both. If the key is not set
        // either, the result is empty, since an empty key is not one block long.
        return encryptPassword(password, key, settings_.contains(kPasswordCipherIv) ? setting(kPasswordCipherIv) : key);
    });
}

void DesktopShell::defineDeviceMethods() {
    define(std::string(shell::kGetSettingMethod), [this](Text key) { return setting(key); });
    // Without a platform to talk to, a network is of no use to the game.
    define("isWIFIEnabled", [this] { return setting(shell::settings::kPlatformAddress).empty() ? 0 : 1; });
    define("getUniqueID", [] { return loadOrCreateDeviceId(); });
    define("getPackageName", [this] { return Bytes{setting(kPackageName)}; });
    // The name is appended to the prefix, so "zarloServer_port" is looked up as
    // "onlineParameters.zarloServer_port".
    define("getUMengOnlineParam", [this](Text name) { return Bytes{setting(kOnlineParameterPrefix + name)}; });
    // A channel that the settings leave out is not in the manifest, so the game takes its own.
    define("getMetaData", [this](Text name) {
        const auto row = std::ranges::find(kSettingOfMetaData, name, [](const auto& entry) { return entry.first; });
        const std::string value = row == std::end(kSettingOfMetaData) ? "" : setting(row->second);
        // An unknown name and an unset channel both end as an empty value, and so as no answer.
        return value.empty() ? std::nullopt : std::optional(Bytes{value});
    });
    // Without the method, the game takes its own channel.
    if (const std::string channel = setting(shell::settings::kChannelName); !channel.empty()) {
        // The channel is read once, while the shell is being constructed, because it decides
        // whether the method exists at all.
        define("getChannel", [channel] { return Bytes{channel}; });
    }
}

}  // namespace desktop
