#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

/// Views and services that the shell draws or provides. Without the shell's method each does nothing.
namespace Quillmere {

/// Keeps the completion of the create-user or loading view until the shell answers, from whichever thread.
class CharactersCreateCallback {
public:
    using Callback = std::function<void(bool created)>;

    static CharactersCreateCallback& getMe();

    void store(Callback completion);
    /// Posts the stored completion, if there is one, to the next frame and forgets it.
    void finish(bool created);

private:
    std::mutex mutex_;
    Callback completion_;
};

void showCreateUserView(CharactersCreateCallback::Callback completion);
void showTorrelLoading(CharactersCreateCallback::Callback completion);

/// Whether the address is "file://" or "file:///" followed by the full path of the bundled page.
bool isBundledPageAddress(std::string_view url);

// Web views, each known to the shell by its name. An address that is neither http, https nor the bundled page is
// refused: a new view stays blank and an open one keeps its page.
void initWebViewParam(float width, float height, float x, float y, const std::string& url, bool visible,
                      const std::string& name);
void initWebView(const std::string& name);
void setWebViewVisible(bool visible, const std::string& name);
void setWHAndPosition(float width, float height, float x, float y, const std::string& name);
void openURL(const std::string& url, const std::string& name);
void stopActivityAction(const std::string& name);
void onBackbuttonClick(const std::string& name);
void onCloseWebView(const std::string& name);
/// Only for an http or https address.
void showDownLoadView(const std::string& url);

void sendSMS(const std::string& text);
void sendMail(const std::string& title, const std::string& content);
void saveKeyValue(const std::string& key, const std::string& value);

void showMobileCharge();
void paySpecialIndex(int index);
void showMoreGame(bool visible);
void showBanner(bool visible);
void showInsertScreen();
void showtickling();
void showTapjoyAD();
void setTapjoyUserID(const std::string& id);

}  // namespace Quillmere
