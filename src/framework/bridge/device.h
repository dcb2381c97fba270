#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/geometry.h"

/// Facts about the device and the distribution. What the shell does not answer is false or empty; a text ends at the
/// first zero byte of the shell's answer.
namespace Quillmere {

inline constexpr int kDeviceHighResolutionPhone = 0;
inline constexpr int kDevicePad = 1;
inline constexpr int kDeviceAndroid = 2;

// Fixed in this build, whichever shell hosts it.
constexpr int getDeviceType() {
    return kDeviceAndroid;
}
constexpr bool returnDeviceIsPad() {
    return getDeviceType() == kDevicePad;
}
constexpr float getScreenScale() {
    return 1;
}
constexpr engine::Rect getScreenBounds() {
    return {{}, engine::kDesignSize};
}
/// Every path is taken on trust; a file that is not there shows when it is read.
constexpr bool fileExistsAtPath(std::string_view /*path*/) {
    return true;
}
/// The key of a layer's texture list.
constexpr std::string_view getTextureNameInJson() {
    return "textures";
}
constexpr bool isShowTapjoyAD() {
    return false;
}
constexpr bool isShowZarloAd() {
    return false;
}

/// Whole seconds since 1970.
double retrunTimeIntervalSinceReferenceDate();

bool canSendSMS();
bool canSendMail();
// Whether the SIM card is that carrier's.
bool isKQCard();
bool isVBCard();
bool isZRCard();
std::string getMobileNum();
std::string getMobileIMSI();

std::string getPackageName();
/// "xyran" when the shell does not answer.
std::string getChannelName();

/// A value of the online-configuration service; empty when it has none.
std::string getUMengOnlineParam(const std::string& key);
/// The mini-game's server: the online parameter, or else the setting. Empty when there is neither.
std::string getZarloServerAddr();
/// 0 when the online parameter is not a port.
std::uint16_t getZarloServerPort();

}  // namespace Quillmere
