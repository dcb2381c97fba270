#include "framework/bridge/message_box.h"

#include <utility>

#include "framework/runtime/async_call.h"
#include "shell/shell.h"

namespace Quillmere {
namespace {

/// The answer with which a shell dismisses a one-button box without pressing its button.
constexpr const char* kDismissedTitle = "no";

bool showInShell(const jniMessageBoxHelper::Box& box) {
    if (!box.hasNoButton) return shell::call("showMessageBoxWithCompletionYes", box.title, box.message, box.yesTitle);
    return shell::call("showMessageBoxWithCompletion", box.title, box.message, box.yesTitle, box.noTitle);
}

}  // namespace

void showMessageBoxWithCompletion(const std::string& title, const std::string& message, const std::string& yesTitle,
                                  const std::string& noTitle, Completion onYes, Completion onNo) {
    jniMessageBoxHelper::getMessageBoxeHelper().enqueue(
        {title, message, yesTitle, noTitle, std::move(onYes), std::move(onNo), true});
}

void showMessageBoxWithCompletion(const std::string& title, const std::string& message, const std::string& yesTitle,
                                  Completion onYes) {
    jniMessageBoxHelper::getMessageBoxeHelper().enqueue(
        {title, message, yesTitle, kDismissedTitle, std::move(onYes), nullptr, false});
}

jniMessageBoxHelper& jniMessageBoxHelper::getMessageBoxeHelper() {
    static jniMessageBoxHelper helper;
    return helper;
}

void jniMessageBoxHelper::enqueue(Box box) {
    if (box.message.empty()) return;
    boxes_.push_back(std::move(box));
    if (boxes_.size() == 1) showFirst();
}

void jniMessageBoxHelper::notify(const std::string& button) {
    if (boxes_.empty()) return;
    Box& box = boxes_.front();
    if (button != box.yesTitle && button != box.noTitle) return;

    callFunctionAsync(std::move(button == box.yesTitle ? box.onYes : box.onNo));
    boxes_.pop_front();
    showFirst();
}

void jniMessageBoxHelper::showFirst() {
    // A box that the shell cannot show will never be answered, and must not hold up the others.
    while (!boxes_.empty() && !showInShell(boxes_.front())) boxes_.pop_front();
}

}  // namespace Quillmere
