/*
 * Keeps one random identifier per set of user defaults: a stored one is returned as it is,
 * otherwise one is drawn and stored.
 */
#include "desktop/services/device_id.h"

#include <array>
#include <string_view>

#include <openssl/rand.h>

#include "engine/user_defaults.h"

namespace desktop {
namespace {

constexpr char kKey[] = "desktop.deviceId";
constexpr std::string_view kDigits = "0123456789abcdef";
constexpr int kDigitCount = 32;

}  // namespace

std::string loadOrCreateDeviceId() {
    std::string id = engine::userDefaults().getString(kKey);
    std::array<unsigned char, kDigitCount> random{};
    // If no random bytes can be had, the empty id is returned unsaved, and the next call tries
    // again.
    if (!id.empty() || RAND_bytes(random.data(), random.size()) != 1) return id;
    // 256 is a multiple of 16, so each digit is equally likely; byte 171 gives 11, 'b'.
    for (const unsigned char byte : random) id += kDigits[byte % kDigits.size()];
    engine::userDefaults().setString(kKey, id);
    return id;
}

}  // namespace desktop
