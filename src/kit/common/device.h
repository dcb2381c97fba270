#pragma once

#include <ctime>
#include <string>

/// Device and network facts. What the shell does not answer is false or empty.
namespace xyr::common {

/// The device kind in the account platform's numbering, which is not that of `Quillmere::getDeviceType`.
constexpr int getDeviceType() {
    return 1;
}
constexpr int getDeviceDetailType() {
    return 1;
}
constexpr int getBatteryLevel() {
    return 0;
}

bool isWIFIEnabled();
bool is3GEnabled();
inline bool hasNetwork() {
    return isWIFIEnabled() || is3GEnabled();
}

std::string getUniqueID();
std::string getIdentification();

/// The shell's encryption of a password; empty when it has no cipher or no key.
std::string encryptionString(const std::string& text);

void createWaitingIndicator(const std::string& text);
void destoryWaitingIndicator();
/// No shell has a system dialog: this shows nothing.
inline void popSystemDialog(const std::string& /*title*/, const std::string& /*text*/) {}

/// The local time, with the month counted from 1 and the full year.
void getDataTime(std::tm& time);

}  // namespace xyr::common
