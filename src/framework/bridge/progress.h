#pragma once

#include <string>

/// The shell's waiting indicator. A call with an empty text does nothing.
namespace Quillmere {

void progressShowWithStatus(const std::string& text);
/// The form that keeps touches away from the game.
void progressShowWithStatusmaskType(const std::string& text);
void progressSetStatus(const std::string& text);
void progressDismissWithSuccess(const std::string& text);
void progressDismissWithError(const std::string& text);
void progressDismissWithSuccessAfterDelay(const std::string& text, double seconds);
void progressDismissWithErrorAfterDelay(const std::string& text, double seconds);
void progressDismissWithDismiss();

}  // namespace Quillmere
