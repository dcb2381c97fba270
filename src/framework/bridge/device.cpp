#include "framework/bridge/device.h"

#include "engine/clock.h"
#include "framework/config/text_parsing.h"
#include "shell/settings.h"
#include "shell/shell.h"

namespace Quillmere {
namespace {

using shell::Bytes;

constexpr std::uint16_t kDefaultZarloPort = 7777;
/// What the online-configuration service answers for a parameter without a value.
constexpr std::string_view kNoOnlineValue = "00";

bool askWhether(std::string_view method) {
    return shell::call<int>(method).value_or(0) > 0;
}

std::string askText(std::string_view method, const std::string& fallback = {}) {
    return shell::call<Bytes>(method).value_or(Bytes{fallback}).upToZero();
}

}  // namespace

double retrunTimeIntervalSinceReferenceDate() {
    return static_cast<double>(engine::Clock::wallSeconds());
}

bool canSendSMS() {
    return askWhether("canSendSMS");
}
bool canSendMail() {
    return askWhether("canSendMail");
}
bool isKQCard() {
    return askWhether("isKQCard");
}
bool isVBCard() {
    return askWhether("isVBCard");
}
bool isZRCard() {
    return askWhether("isZRCard");
}
std::string getMobileNum() {
    return askText("getMobileNum");
}
std::string getMobileIMSI() {
    return askText("getMobileIMSI");
}
std::string getPackageName() {
    return askText("getPackageName");
}
std::string getChannelName() {
    return askText("getChannel", "xyran");
}

std::string getUMengOnlineParam(const std::string& key) {
    if (key.empty()) return {};
    const std::string value = shell::call<Bytes>("getUMengOnlineParam", key).value_or(Bytes()).upToZero();
    return value == kNoOnlineValue ? "" : value;
}

std::string getZarloServerAddr() {
    const std::string address = getUMengOnlineParam("zarloServer_addr");
    return address.empty() ? shell::setting(shell::settings::kMiniGameAddress) : address;
}

std::uint16_t getZarloServerPort() {
    const std::string port = getUMengOnlineParam("zarloServer_port");
    return port.empty() ? kDefaultZarloPort : parseLeadingNumber<std::uint16_t>(port);
}

}  // namespace Quillmere
