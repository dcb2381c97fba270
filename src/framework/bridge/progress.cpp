#include "framework/bridge/progress.h"

#include "shell/shell.h"

namespace Quillmere {
namespace {

void showText(std::string_view method, const std::string& text, auto... seconds) {
    if (!text.empty()) shell::call(method, text, seconds...);
}

}  // namespace

void progressShowWithStatus(const std::string& text) {
    showText("progressShowWithStatus", text);
}
void progressShowWithStatusmaskType(const std::string& text) {
    showText("progressShowWithStatusmaskType", text);
}
void progressSetStatus(const std::string& text) {
    showText("progressSetStatus", text);
}
void progressDismissWithSuccess(const std::string& text) {
    showText("progressDismissWithSuccess", text);
}
void progressDismissWithError(const std::string& text) {
    showText("progressDismissWithError", text);
}

void progressDismissWithSuccessAfterDelay(const std::string& text, double seconds) {
    showText("progressDismissWithSuccessAfterDelay", text, seconds);
}

void progressDismissWithErrorAfterDelay(const std::string& text, double seconds) {
    showText("progressDismissWithErrorAfterDelay", text, seconds);
}

void progressDismissWithDismiss() {
    shell::call("progressDismissWithDismiss");
}

}  // namespace Quillmere
