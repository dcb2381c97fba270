#pragma once

#include <string>

/// The shell's answers to the framework, from any thread. Completions run on the engine's thread, in a later frame.
namespace natives {

/// The create-user or loading view was left without a new player.
void goToHomeScene();
/// The create-user view has finished. With an `ok` of 1 the new profile is written at once.
void createSingleUser(int ok, const std::string& roleName, int sex);
/// The title of the button that was pressed in the message box on show.
void returnMessageBoxWithCompletion(const std::string& button);
/// 0 switches sound on and any other value off, at once and in the profile.
void setSoundState(int state);

}  // namespace natives
