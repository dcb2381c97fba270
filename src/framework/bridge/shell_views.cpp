#include "framework/bridge/shell_views.h"

#include <utility>

#include "engine/files.h"
#include "framework/runtime/async_call.h"
#include "shell/shell.h"
#include "shell/web_address.h"

namespace Quillmere {
namespace {

using shell::Bytes;

/// The kind under which the shell's login dialog is the carrier's charge dialog.
constexpr int kMobileChargeDialog = 6;

bool mayLoad(const std::string& url) {
    return url.empty() || shell::isHttpAddress(url) || isBundledPageAddress(url);
}

}  // namespace

CharactersCreateCallback& CharactersCreateCallback::getMe() {
    static CharactersCreateCallback me;
    return me;
}

void CharactersCreateCallback::store(Callback completion) {
    const std::scoped_lock lock(mutex_);
    completion_ = std::move(completion);
}

void CharactersCreateCallback::finish(bool created) {
    const std::scoped_lock lock(mutex_);
    if (!completion_) return;
    callFunctionAsync([completion = std::exchange(completion_, nullptr), created] { completion(created); });
}

void showCreateUserView(CharactersCreateCallback::Callback completion) {
    CharactersCreateCallback::getMe().store(std::move(completion));
    shell::call("showCreateUserView");
}

void showTorrelLoading(CharactersCreateCallback::Callback completion) {
    CharactersCreateCallback::getMe().store(std::move(completion));
    shell::call("showTorrelLoading");
}

bool isBundledPageAddress(std::string_view url) {
    constexpr std::string_view kFileScheme = "file://";
    if (!url.starts_with(kFileScheme)) return false;
    url.remove_prefix(kFileScheme.size());
    // "file:///" followed by a full path has one slash too many.
    if (url.starts_with("//")) url.remove_prefix(1);
    return url == engine::files::fullPath(shell::kBundledPage);
}

void initWebViewParam(float width, float height, float x, float y, const std::string& url, bool visible,
                      const std::string& name) {
    shell::call("initWebViewParam", width, height, x, y, int{visible}, Bytes{mayLoad(url) ? url : ""}, Bytes{name});
}

void initWebView(const std::string& name) {
    shell::call("showWebView", Bytes{name});
}

void setWebViewVisible(bool visible, const std::string& name) {
    shell::call("setWebViewVisible", int{visible}, Bytes{name});
}

void setWHAndPosition(float width, float height, float x, float y, const std::string& name) {
    shell::call("setWHAndPosition", width, height, x, y, Bytes{name});
}

void openURL(const std::string& url, const std::string& name) {
    if (mayLoad(url)) shell::call("openURL", Bytes{url}, Bytes{name});
}

void stopActivityAction(const std::string& name) {
    shell::call("stopActivityAction", Bytes{name});
}
void onBackbuttonClick(const std::string& name) {
    shell::call("onBackWebViewBT", Bytes{name});
}
void onCloseWebView(const std::string& name) {
    shell::call("onCloseWebView", Bytes{name});
}

void showDownLoadView(const std::string& url) {
    if (shell::isHttpAddress(url)) shell::call("showDownLoadView", url);
}

void sendSMS(const std::string& text) {
    shell::call("sendSMS", Bytes{text});
}

void sendMail(const std::string& title, const std::string& content) {
    shell::call("sendMail", Bytes{title}, Bytes{content});
}

void saveKeyValue(const std::string& key, const std::string& value) {
    shell::call("saveKeyValue", key, value);
}

void showMobileCharge() {
    shell::call("showLoginDailog", kMobileChargeDialog);
}
void paySpecialIndex(int index) {
    shell::call("paySpecialIndex", index);
}
void showMoreGame(bool visible) {
    shell::call("showMoreGame", int{visible});
}
void showBanner(bool visible) {
    shell::call("showBanner", int{visible});
}
void showInsertScreen() {
    shell::call("showInsertScreen");
}
void showtickling() {
    shell::call("showTickLing");
}
void showTapjoyAD() {
    shell::call("showTapjoyAD");
}

void setTapjoyUserID(const std::string& id) {
    if (!id.empty()) shell::call("setTapjoyUserID", id);
}

}  // namespace Quillmere
