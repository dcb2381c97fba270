/*
 * Carries the outcome of the shell's views to the framework object that waits for it. Both ways
 * out of creating a player end in the same callback, with false when no profile was made.
 */
#include "app/framework_natives.h"

#include "framework/bridge/message_box.h"
#include "framework/bridge/shell_views.h"
#include "framework/bridge/single_user.h"
#include "framework/runtime/async_call.h"

namespace natives {

void goToHomeScene() {
    Quillmere::CharactersCreateCallback::getMe().finish(false);
}

void createSingleUser(int ok, const std::string& roleName, int sex) {
    const bool created = ok == 1;
    if (created) Quillmere::createSingleUser(roleName, sex);
    Quillmere::CharactersCreateCallback::getMe().finish(created);
}

void returnMessageBoxWithCompletion(const std::string& button) {
    // The closure copies the title, since the caller's string may be gone by the time it runs.
    Quillmere::callFunctionAsync([button] { Quillmere::jniMessageBoxHelper::getMessageBoxeHelper().notify(button); });
}

void setSoundState(int state) {
    Quillmere::setSoundState(state);
}

}  // namespace natives
