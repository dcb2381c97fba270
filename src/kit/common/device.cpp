/*
 * Answers device questions through calls to the shell by name, and passes the waiting indicator
 * and the clock on to the framework.
 */
#include "kit/common/device.h"

#include "framework/bridge/device.h"
#include "framework/bridge/progress.h"
#include "shell/shell.h"

namespace xyr::common {

bool isWIFIEnabled() {
    return shell::call<int>("isWIFIEnabled") == 1;
}
bool is3GEnabled() {
    return shell::call<int>("is3GEnabled") == 1;
}

std::string getUniqueID() {
    return shell::call<std::string>("getUniqueID").value_or("");
}
std::string getIdentification() {
    return getUniqueID();
}

std::string encryptionString(const std::string& text) {
    return shell::call<std::string>("returnStringDESEncrypt", text).value_or("");
}

void createWaitingIndicator(const std::string& text) {
    Quillmere::progressShowWithStatus(text);
}
void destoryWaitingIndicator() {
    Quillmere::progressDismissWithDismiss();
}

void getDataTime(std::tm& time) {
    constexpr int kFirstYear = 1900;
    const auto now = static_cast<std::time_t>(Quillmere::retrunTimeIntervalSinceReferenceDate());
    localtime_r(&now, &time);
    // localtime_r counts months from 0 and years from 1900, so 0 and 125 become 1 and 2025. The
    // adjusted result no longer suits mktime.
    time.tm_mon += 1;
    time.tm_year += kFirstYear;
}

}  // namespace xyr::common
